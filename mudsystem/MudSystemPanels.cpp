// Panel side of the step: step counter, standpipe gauges, stroke counters,
// pits and totaliser, flow and fill indicator and the trip-tank display.
#include "mudsystem/MudSystemModule.h"

namespace MudSystemModule {

void StepCounter() {}

void StandPipeGauges() {}

void Panels() {}

}  // namespace MudSystemModule
