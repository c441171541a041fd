// State stretch: drawworks and block.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

struct DrawworksStateType {
  // Malfunction effect flags, 1 while the malfunction is active, else 0.
  std::int32_t HoistingProblems_MotorFail = 0;        // drawworks motor failure
  std::int32_t HoistingProblems_ClutchEngage = 0;     // not read by the drawworks
  std::int32_t HoistingProblems_ClutchDisengage = 0;  // not read by the drawworks
};
