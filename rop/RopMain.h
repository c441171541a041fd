// The drilling-rate model: rate of penetration, bit torque and tooth wear,
// run by the well geometry at the start of every torque-and-drag step.
#pragma once

namespace RopMain {
// No work of its own: the rate runs inside the torque-and-drag step.
void Rop_Step();
}  // namespace RopMain

void ROP_MainCalculation();
void JetImpactForce();
