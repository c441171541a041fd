#include "rop/RopMain.h"

namespace RopMain {
void Rop_Step() {}
}  // namespace RopMain

// Until the rate model runs, the rate stays as it is set.
void ROP_MainCalculation() {}
void JetImpactForce() {}
