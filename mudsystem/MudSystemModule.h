// Module variables of the surface mud system.
#pragma once

namespace MudSystemModule {
// Discharge pressure of each pump, psi: mud pumps 1 and 2, cement pump.
extern double PumpPressure1;
extern double PumpPressure2;
extern double PumpPressure3;
}  // namespace MudSystemModule
