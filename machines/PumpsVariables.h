// State stretch: pump totals and the three pump records (mud pumps 1 and 2,
// cement pump).
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

struct PumpType {
  std::int32_t AssignmentSwitch = 0;  // copy of the console's (mud pumps only)
  std::int32_t PumpSwitch = 0;        // console switch; -1 selects a mud pump, 1 the cement pump
  std::int32_t ThrottleZeroLatch = 0;
  // Malfunction effect flags, 1 while the malfunction is active, else 0.
  std::int32_t PowerFail = 0;         // the pump cannot run
  std::int32_t BlowPopOffValve = 0;   // discharge pressure taken as zero
  std::int32_t StrokesGaugeFail = 0;  // strokes gauge reads 0 (mud pumps only)
  Logical FailureWarning;             // copy of the pump's failure warning
  float Throttle = 0.0f;              // console throttle, 0..965
  float CommandRate = 0.0f;           // per second
  float MechanicalEfficiency = 0.0f;
  float SpmDivisor = 0.0f;            // 965 / Maximum; 0 for an absent pump
  float Pressure = 0.0f;              // load pressure, psi
  float MaxPressure = 0.0f;           // psi; constant hydraulic power above it
  float Command = 0.0f;               // rate-limited command; 965 is Maximum strokes/min
  float ThrottleCommand = 0.0f;       // target of the rate limit
  float PreviousCommand = 0.0f;
  float Maximum = 0.0f;               // strokes/min; a pump with none is absent
  float Flow = 0.0f;                  // delivered flow, gpm
  float StrokeFactor = 0.0f;
  float Dt = 0.0f;                    // s
  std::int32_t Lamp = 0;              // blower lamp
  std::int32_t Running = 0;           // 1 while Flow > 0
  std::int32_t SpmInteger = 0;        // for the pump sound
  Logical BlowerSound;
};

struct PumpsStateType {
  float TotalFlow = 0.0f;          // gpm
  float TotalSpm = 0.0f;           // strokes/min
  float CumulativeStrokes = 0.0f;  // kept by the mud system
  Array1<PumpType, 3> Pump;        // 1 mud pump 1, 2 mud pump 2, 3 cement pump
};
