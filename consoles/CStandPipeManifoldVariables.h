// Standpipe manifold panel: fifteen valve handles (shown only) and the two
// standpipe gauges.
#pragma once

#include <cstdint>

#include "consoles/PanelFields.h"
#include "core/CoreTypes.h"

// The full names become the document keys, so valve 1 is "StandPipeManifoldValve1" here, whereas
// the tank panel's first valve is plain "Valve1".
#define TORVIK_STAND_PIPE_MANIFOLD_FIELDS(X)           \
  X(Logical, StandPipeManifoldValve1, false)           \
  X(Logical, StandPipeManifoldValve2, false)           \
  X(Logical, StandPipeManifoldValve3, false)           \
  X(Logical, StandPipeManifoldValve4, false)           \
  X(Logical, StandPipeManifoldValve5, false)           \
  X(Logical, StandPipeManifoldValve6, false)           \
  X(Logical, StandPipeManifoldValve7, false)           \
  X(Logical, StandPipeManifoldValve8, false)           \
  X(Logical, StandPipeManifoldValve9, false)           \
  X(Logical, StandPipeManifoldValve10, false)          \
  X(Logical, StandPipeManifoldValve11, false)          \
  X(Logical, StandPipeManifoldValve12, false)          \
  X(Logical, StandPipeManifoldValve13, false)          \
  X(Logical, StandPipeManifoldValve14, false)          \
  X(Logical, StandPipeManifoldValve15, false)          \
  X(double, StandPipeGauge1, 0.0)                      \
  X(double, StandPipeGauge2, 0.0)

namespace CStandPipeManifoldVariables {
// The valves are fifteen separate members, not an array, so code cannot reach one by a computed
// index; it has to name the field.
struct StandPipeManifoldType {
  // A new record has the valves false and both gauges at 0.0, and the list order becomes the
  // declaration order.
  TORVIK_STAND_PIPE_MANIFOLD_FIELDS(TORVIK_PANEL_FIELD_DECLARE)
};
}  // namespace CStandPipeManifoldVariables

using CStandPipeManifoldVariables::StandPipeManifoldType;
