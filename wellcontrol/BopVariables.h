// State stretch: accumulator unit and the six BOP functions.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

struct BopStateType {
  // Malfunction effect flags, 1 while the malfunction is active, else 0.
  std::int32_t BopProblems_AnnularFail = 0;            // annular ignores commands
  std::int32_t BopProblems_AnnularLeak = 0;            // annular circuit leaks
  std::int32_t BopProblems_UpperRamFail = 0;           // upper pipe rams ignore commands
  std::int32_t BopProblems_UpperRamLeak = 0;           // upper pipe ram circuit leaks
  std::int32_t BopProblems_MiddleRamFail = 0;          // blind/shear rams ignore commands
  std::int32_t BopProblems_MiddleRamLeak = 0;          // blind/shear ram circuit leaks
  std::int32_t BopProblems_LowerRamFail = 0;           // lower pipe rams ignore commands
  std::int32_t BopProblems_LowerRamLeak = 0;           // lower pipe ram circuit leaks
  std::int32_t BopProblems_AccumulatorPumpFail = 0;    // charge pumps deliver nothing
  std::int32_t GaugesProblems_AccumulatorPressure = 0; // accumulator gauge reads 0
  std::int32_t GaugesProblems_ManifoldPressure = 0;    // manifold gauge reads 0
  std::int32_t GaugesProblems_AnnularPressure = 0;     // annular gauge reads 0
  std::int32_t GaugesProblems_RigAirPressure = 0;      // air supply gauge reads 0
  std::int32_t OtherProblems_RigAir = 0;               // rig air lost: no function takes commands

  // Handed to the drill-string model and the well-pressure model.
  std::int32_t AnnularClosedOnString = 0;
  std::int32_t UpperRamsClosedOnString = 0;
  std::int32_t MiddleRamsClosedOnString = 0;
  std::int32_t LowerRamsClosedOnString = 0;
  double AnnularDragFactor = 0.0;
  float MiddleRamsGap = 0.0f;  // in
  float UpperRamsGap = 0.0f;
  float LowerRamsGap = 0.0f;
  float AnnularGap = 0.0f;
  float MinAnnularFlowArea = 0.0f;  // in2
};
