// Valve network stand-in: element open states and the change flags. The
// network modules replace it with the full graph and path finder.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

namespace CManifolds {

struct ElementType {
  Logical IsOpen;
};

struct ManifoldType {
  Array1<ElementType, 128> Elements;
  Logical ValvesChanged;
  Logical PathsChanged;
};

extern ManifoldType Manifold;

// Stores the open word of valve id and marks the network changed, unless the
// valve already holds that word.
void ChangeValve(std::int32_t id, Logical value);
void Pathfinding_Init();

}  // namespace CManifolds
