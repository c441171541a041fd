#include "network/CManifolds.h"

namespace CManifolds {

ManifoldType Manifold;

void ChangeValve(std::int32_t id, Logical value) {
  if (id < 1 || id > 128) return;
  ElementType& e = Manifold.Elements(id);
  if (e.IsOpen.word == value.word) return;
  e.IsOpen = value;
  Manifold.ValvesChanged = true;
}

void Pathfinding_Init() {
  for (ElementType& e : Manifold.Elements) e.IsOpen = false;
  Manifold.PathsChanged = false;
}

}  // namespace CManifolds
