#include "hydraulics/transport/FluidFlowMain.h"

#include "mudsystem/MudSystemStartUp.h"

namespace FluidFlowMain {

void FluidFlow_Init() {
  // The mud column starts in normal circulation.
  NormalCirculation_StartUp();
}

}  // namespace FluidFlowMain
