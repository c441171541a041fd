// State stretch: hole sections and geometry records of the flow path.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

struct FlowGeometryStateType {};
