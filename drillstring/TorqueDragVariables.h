// State stretch: drill-string components, forces, hook load and weight on bit.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

struct TorqueDragStateType {};
