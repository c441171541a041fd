// State stretch: rotary table.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

struct RotaryTableStateType {
  // Malfunction effect flags, 1 while the malfunction is active, else 0.
  std::int32_t RotaryProblems_MotorFail = 0;           // throttle forced to zero
  std::int32_t RotaryProblems_OverideTorqueLimit = 0;  // not read by the rotary table
  std::int32_t GaugesProblems_RotaryRpm = 0;           // rotary rpm gauge reads 0
  std::int32_t GaugesProblems_RotaryTorque = 0;        // rotary torque gauge reads 0
  std::int32_t GaugesProblems_TorqueLimit = 0;         // torque-limit gauge reads 0

  float StringRpm = 0.0f;  // speed the table gives the string, RPM
};
