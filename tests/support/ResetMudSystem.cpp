// Module variables of the surface mud system and the hydraulics' module
// values it sets, reset with `data`.
#include "hydraulics/pressure/KickVariablesModule.h"
#include "hydraulics/transport/MudSystemVariablesModule.h"
#include "mudsystem/MudSystemModule.h"
#include "support/StateFixture.h"

namespace {
const bool registered = TestSupport::RegisterReset([] {
  using namespace MudSystemModule;
#define TORVIK_MUD_CONDITION_RESET(n) Condition##n = false;
  TORVIK_MUD_CONDITIONS(TORVIK_MUD_CONDITION_RESET)
#undef TORVIK_MUD_CONDITION_RESET
#define TORVIK_MUD_VARIABLE_RESET(type, name, init) name = type{init};
  TORVIK_MUD_VARIABLES(TORVIK_MUD_VARIABLE_RESET)
#undef TORVIK_MUD_VARIABLE_RESET
  KickVariablesModule::KickVariables = {};
  MudSystemVariables::IMud = 0;
});
}  // namespace
