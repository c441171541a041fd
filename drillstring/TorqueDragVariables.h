// State stretch: drill-string components, forces, hook load and weight on bit.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

struct TorqueDragStateType {
  // Malfunction effect flag, 1 while active: the displayed hook load reads 0.
  std::int32_t GaugesProblems_WeightIndicator = 0;
};
