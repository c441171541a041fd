// Start-up and step of the well hydraulics.
#pragma once

namespace FluidFlowMain {
void FluidFlow_Init();
// One fluid-flow step.
void Fluid_Flow_Solver();
}  // namespace FluidFlowMain
