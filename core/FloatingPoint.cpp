/*
 * Sets the calling thread's SSE control register, so each computing thread needs its own call.
 */
#include "core/FloatingPoint.h"

#include <pmmintrin.h>
#include <xmmintrin.h>

namespace FloatingPoint {
void FlushDenormals() {
  _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON);
  _MM_SET_DENORMALS_ZERO_MODE(_MM_DENORMALS_ZERO_ON);
}
}  // namespace FloatingPoint
