// Hook: the travelling-block height shown to the front-end and the snapshot
// height the hook can be returned to.
#pragma once

#include "consoles/PanelFields.h"

#define TORVIK_HOOK_FIELDS(X)                          \
  X(float, HookHeight_S, 0.0f)                         \
  X(float, HookHeight, 0.0f)

namespace CHookVariables {
struct HookType {
  TORVIK_HOOK_FIELDS(TORVIK_PANEL_FIELD_DECLARE)
};
}  // namespace CHookVariables

using CHookVariables::HookType;
