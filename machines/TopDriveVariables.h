// State stretch: top drive.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

struct TopDriveStateType {};
