// Raising and clearing the warning flags. An activation stores true only when
// the flag's lowest bit is clear; a deactivation stores false only when it is
// set. Clearing the pop-off warning of mud pump 1 or 2 also closes that pump's
// pop-off valve (65, 66); the cement pump's clearer touches no valve.
#pragma once

#include "core/WarningsVariables.h"

namespace CWarnings {

#define TORVIK_WARNING_ROUTINES(name) \
  void Activate_##name();             \
  void Deactivate_##name();
TORVIK_WARNING_FLAGS(TORVIK_WARNING_ROUTINES)
#undef TORVIK_WARNING_ROUTINES

}  // namespace CWarnings
