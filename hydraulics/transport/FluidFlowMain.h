// Start-up of the well hydraulics.
#pragma once

namespace FluidFlowMain {
void FluidFlow_Init();
}
