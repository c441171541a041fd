// Returns side of the step: the annulus outflow into the bell nipple and the
// choke line, the flow-line returns to the tanks, the bell nipple draining
// into the hole and pump flow routed through valve 2 back to the tanks.
#include "mudsystem/MudSystemModule.h"

namespace MudSystemModule {

void ReturnsToTanks() {}

}  // namespace MudSystemModule
