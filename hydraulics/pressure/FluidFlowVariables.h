// State stretch: well-pressure state of the fluid-flow model.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

struct FluidFlowStateType {};
