#include "core/CWarnings.h"

#include "core/SimulationVariables.h"
#include "network/CManifolds.h"

namespace CWarnings {
namespace {

enum class Flag {
#define TORVIK_WARNING_ENUM(name) name,
  TORVIK_WARNING_FLAGS(TORVIK_WARNING_ENUM)
#undef TORVIK_WARNING_ENUM
};

void Raise(Logical& flag) {
  if (!flag.IsTrue()) flag = true;
}

// True when the flag was set and is now cleared.
bool Clear(Logical& flag) {
  if (!flag.IsTrue()) return false;
  flag = false;
  return true;
}

// What a true-to-false change does besides clearing the flag: the blown
// pop-off valve of mud pump 1 or 2 is closed again.
void Cleared(Flag flag) {
  switch (flag) {
    case Flag::Pump1PopOffValveBlown: CManifolds::ChangeValve(65, false); break;
    case Flag::Pump2PopOffValveBlown: CManifolds::ChangeValve(66, false); break;
    default: break;
  }
}

}  // namespace

#define TORVIK_WARNING_DEFINITIONS(name)                          \
  void Activate_##name() { Raise(data.Warnings.name); }          \
  void Deactivate_##name() {                                     \
    if (Clear(data.Warnings.name)) Cleared(Flag::name);          \
  }
TORVIK_WARNING_FLAGS(TORVIK_WARNING_DEFINITIONS)
#undef TORVIK_WARNING_DEFINITIONS

}  // namespace CWarnings
