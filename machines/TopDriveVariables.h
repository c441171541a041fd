// State stretch: top drive.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

struct TopDriveStateType {
  float Rpm = 0.0f;  // speed the top drive gives the string, RPM
};
