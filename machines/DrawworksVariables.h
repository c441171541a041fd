// State stretch: drawworks and block.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

struct DrawworksStateType {
  // Malfunction effect flags, 1 while the malfunction is active, else 0.
  std::int32_t HoistingProblems_MotorFail = 0;        // drawworks motor failure
  std::int32_t HoistingProblems_ClutchEngage = 0;     // not read by the drawworks
  std::int32_t HoistingProblems_ClutchDisengage = 0;  // not read by the drawworks

  // Block motion handed to the drill-string model.
  std::int32_t BlockDirection = 0;      // +1 up, -1 down, 0 still
  float InitialHookHeight = 0.0f;       // ft
  float HookHeight = 0.0f;              // ft
  float HookHeightOutput = 0.0f;        // ft
};
