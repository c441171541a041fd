// Choke manifold panel: valve handles (shown only), the two manual chokes,
// the hydraulic chokes' closing and the washout marks. The manual chokes take
// the places of handles 3 and 6.
#pragma once

#include <cstdint>

#include "consoles/PanelFields.h"
#include "core/CoreTypes.h"

#define TORVIK_CHOKE_MANIFOLD_FIELDS(X)                \
  X(Logical, ChokeManifoldValve1, false)               \
  X(Logical, ChokeManifoldValve2, false)               \
  X(double, LeftManualChoke, 0.0)                      \
  X(Logical, ChokeManifoldValve4, false)               \
  X(Logical, ChokeManifoldValve5, false)               \
  X(double, RightManualChoke, 0.0)                     \
  X(Logical, ChokeManifoldValve7, false)               \
  X(Logical, ChokeManifoldValve8, false)               \
  X(Logical, ChokeManifoldValve9, false)               \
  X(Logical, ChokeManifoldValve10, false)              \
  X(Logical, ChokeManifoldValve11, false)              \
  X(Logical, ChokeManifoldValve12, false)              \
  X(Logical, ChokeManifoldValve13, false)              \
  X(std::int32_t, HydraulicChock1, 0)                  \
  X(std::int32_t, HydraulicChock2, 0)                  \
  X(Logical, HyChock1OnProblem, false)                 \
  X(Logical, HyChock2OnProblem, false)                 \
  X(Logical, LeftManChokeOnProblem, false)             \
  X(Logical, RightManChokeOnProblem, false)

namespace CChokeManifoldVariables {
struct ChokeManifoldType {
  TORVIK_CHOKE_MANIFOLD_FIELDS(TORVIK_PANEL_FIELD_DECLARE)
};
}  // namespace CChokeManifoldVariables

using CChokeManifoldVariables::ChokeManifoldType;
