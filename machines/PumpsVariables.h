// State stretch: pump totals and the three pump records (mud pumps 1 and 2,
// cement pump).
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

struct PumpType {
  // Malfunction effect flags, 1 while the malfunction is active, else 0.
  std::int32_t PowerFail = 0;         // the pump cannot run
  std::int32_t BlowPopOffValve = 0;   // discharge pressure taken as zero
  std::int32_t StrokesGaugeFail = 0;  // strokes gauge reads 0 (mud pumps only)

  float Flow = 0.0f;  // delivered flow, gpm
};

struct PumpsStateType {
  float CumulativeStrokes = 0.0f;  // strokes counted by the mud system
  Array1<PumpType, 3> Pump;
};
