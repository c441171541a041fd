// State stretch: drawworks and block.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

struct DrawworksStateType {};
