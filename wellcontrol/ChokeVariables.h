// State stretch: hydraulic choke panel model.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

struct ChokeStateType {};
