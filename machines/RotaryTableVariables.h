// State stretch: rotary table.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

struct RotaryTableStateType {};
