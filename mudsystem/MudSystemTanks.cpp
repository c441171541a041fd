// Tank side of the step: dumps, trip-tank transfers, pump suction, the
// active-tank limit and the instructor's copy of the tank values.
#include "mudsystem/MudSystemModule.h"
#include "mudsystem/MudSystemPumpLines.h"

namespace MudSystemModule {

void TankDumps() {}

void TripTankTopUp() {}

void PumpSuction() {}

void ReturnPathAndLimits() { PopOffWarnings(); }

}  // namespace MudSystemModule
