#pragma once

namespace CScaleRange {

// Linear map of value from fromMin..fromMax onto toMin..toMax, in single
// precision. The caller keeps fromMin and fromMax apart.
float ScaleRange(float value, float toMin, float toMax, float fromMin, float fromMax);

}  // namespace CScaleRange
