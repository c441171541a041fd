// State stretches of the mud column and the surface mud system.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"
#include "core/DynamicArrays.h"

struct MudSystemStateType {
  // Malfunction effect flags, 1 while the malfunction is active, else 0: the
  // gauge shows its reading times one minus the flag.
  std::int32_t GaugesProblems_StandPipePressure = 0;  // no reader
  std::int32_t GaugesProblems_TripTank = 0;           // trip tank gauge
  std::int32_t GaugesProblems_PitGainLoss = 0;        // no reader
  std::int32_t GaugesProblems_StandPipe1 = 0;         // standpipe gauge 1
  std::int32_t GaugesProblems_StandPipe2 = 0;         // standpipe gauge 2
  std::int32_t GaugesProblems_DrillPipePressure = 0;  // standpipe pressure sent to the displays
  std::int32_t GaugesProblems_ReturnMudFlow = 0;      // return-flow gauge; no malfunction writes it
  std::int32_t GaugesProblems_MudTankVolume = 0;      // mud-tank volume gauge; no malfunction writes it

  // Written by the mud-column transport for the drilling-rate model.
  float MudDensityAtBit = 0.0f;  // ppg, mud just above the bit
  double StringFlowRate = 0.0;   // gpm down the string this step
  double DeltaVolumeOp = 0.0;    // gal swept by the bit this step
};

// One surface mud-line record; Q (gpm) first.
struct MudLineType {
  float Q = 0.0f;
};
