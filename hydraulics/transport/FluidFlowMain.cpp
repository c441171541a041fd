#include "hydraulics/transport/FluidFlowMain.h"

namespace FluidFlowMain {
// Nothing to start yet: the well hydraulics have no working state.
void FluidFlow_Init() {}
}  // namespace FluidFlowMain
