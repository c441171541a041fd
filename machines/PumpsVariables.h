// State stretch: pump totals and the three pump records (mud pumps 1 and 2,
// cement pump).
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

struct PumpType {};

struct PumpsStateType {
  Array1<PumpType, 3> Pump;
};
