#pragma once

namespace FloatingPoint {
// Denormal results flush to zero and denormal operands count as zero, so the
// hydraulics never crawl through subnormal arithmetic.
void FlushDenormals();
}
