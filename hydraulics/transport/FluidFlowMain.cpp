#include "hydraulics/transport/FluidFlowMain.h"

#include "drillstring/TorqueDrag.h"
#include "mudsystem/MudSystemStartUp.h"

namespace FluidFlowMain {

void FluidFlow_Init() {
  // The mud column starts in normal circulation.
  NormalCirculation_StartUp();
  // The drill string and the well as it sees them, built last.
  TD_StartUp();
  TD_WellReadData();
  TD_WellElementsReadData();
  TD_DrillStemReadData();
  TD_PipePropertiesReadData();
}

// The string is placed and loaded first; the hydraulic mesh follows it.
void Fluid_Flow_Solver() { TD_MainCalculations(); }

}  // namespace FluidFlowMain
