// State stretch: accumulator unit and the six BOP functions.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

struct BopStateType {};
