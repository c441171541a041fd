// State stretch: rate of penetration and bit data.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

struct RopStateType {};
