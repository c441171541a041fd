/*
 * Rescales one number linearly, extrapolating beyond the source range instead of clamping.
 */
#include "core/CScaleRange.h"

namespace CScaleRange {

float ScaleRange(float value, float toMin, float toMax, float fromMin, float fromMax) {
  return toMin + (toMax - toMin) * (value - fromMin) / (fromMax - fromMin);
}

}  // namespace CScaleRange
