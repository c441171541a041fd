#include "mudsystem/MudSystemModule.h"

namespace MudSystemModule {
double PumpPressure1 = 0.0;
double PumpPressure2 = 0.0;
double PumpPressure3 = 0.0;
}  // namespace MudSystemModule
