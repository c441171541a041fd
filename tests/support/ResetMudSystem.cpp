// Module variables of the surface mud system, reset with `data`.
#include "mudsystem/MudSystemModule.h"
#include "support/StateFixture.h"

namespace {
const bool registered = TestSupport::RegisterReset([] {
  MudSystemModule::PumpPressure1 = 0.0;
  MudSystemModule::PumpPressure2 = 0.0;
  MudSystemModule::PumpPressure3 = 0.0;
});
}
