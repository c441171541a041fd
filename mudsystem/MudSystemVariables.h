// State stretches of the mud column and the surface mud system.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"
#include "core/DynamicArrays.h"

struct MudSystemStateType {};

// One surface mud-line record; Q (gpm) first.
struct MudLineType {
  float Q = 0.0f;
};
