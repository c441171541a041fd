// Open-path finder: a depth-first search from every open end point through
// open valves and junctions, keeping one shortest path for each ordered pair
// of end points.
#include "network/CManifolds.h"

namespace CManifolds {

PathChangeHandlers PathChangeHook;

namespace {

void RaisePathChange() {
  if (PathChangeHook.InitialVarsBeforePathsChanges) PathChangeHook.InitialVarsBeforePathsChanges();
  if (PathChangeHook.WhenPathOpen)
    for (std::int32_t i = 1; i <= Manifold.OpenPaths.Length(); ++i) PathChangeHook.WhenPathOpen(Manifold.OpenPaths(i));
  if (PathChangeHook.AfterPathsChanges) PathChangeHook.AfterPathsChanges();
}

}  // namespace

void Pathfinding_Step() {
  if (!Manifold.ValvesChanged.IsTrue()) return;
  Manifold.ValvesChanged = false;
  Traverse();
  RaisePathChange();
}

void Traverse() {
  Manifold.OpenPaths.Empty();
  for (std::int32_t r = FirstEndPoint; r <= LastEndPoint; ++r) {
    if (!Manifold.Elements(r).IsOpen.IsTrue()) continue;
    AddRootNode(r);
    AddChildren(Manifold.Elements(r));
  }
  PostProcess(Manifold.OpenPaths);
  Manifold.PathsChanged = true;
}

// The search stops at the first end point of a route: no path runs through a
// tank or a pump. Elements already on the stack are skipped, so routes have no
// loops and never return to their start.
void AddChildren(const CArrangement::Arrangement& element) {
  CStack::Stack& stack = Manifold.TraverseStack;
  for (std::int32_t k = 1; k <= element.Adjacents.Length(); ++k) {
    const std::int32_t d = element.Adjacents(k);
    if (d < 1 || d > ElementCount) continue;
    const CArrangement::Arrangement& next = Manifold.Elements(d);
    if (!next.IsOpen.IsTrue()) continue;
    if (stack.DoesHave(d).IsTrue()) continue;
    stack.Push(d);
    if (next.IsSource().IsTrue()) {
      AddPath(Manifold.OpenPaths, stack);
      stack.Pop();
    } else {
      AddChildren(next);
    }
  }
  stack.Pop();
}

// The first path found between two end points stays unless a strictly
// shorter one turns up later.
void AddPath(CPath::DynamicPathArrayType& list, const CPath::Path& path) {
  if (path.IsNull().IsTrue() || path.Length() <= 1) return;
  for (std::int32_t i = 1; i <= list.Length(); ++i) {
    CPath::Path& stored = list(i);
    if (stored.First() == path.First() && stored.Last() == path.Last()) {
      if (path.Length() < stored.Length()) {
        stored.MakeNull();
        stored.Copy(path);
      }
      return;
    }
  }
  CPath::Path copy;
  copy.Copy(path);
  list.Add(copy);
}

// Junctions only join lines; the mud system needs the valves and the end
// points. A path of fewer than three numbers passes no valve.
void PostProcess(CPath::DynamicPathArrayType& list) {
  if (!list.IsAllocated()) return;
  std::int32_t e = 1;
  while (e <= list.Length()) {
    list(e).Purge(FirstJunction, LastJunction);
    if (list(e).Length() < 3)
      RemovePath(list, e);
    else
      ++e;
  }
}

void RemovePath(CPath::DynamicPathArrayType& list, std::int32_t i) {
  if (!list.IsAllocated() || i < 1 || i > list.Length()) return;
  list.Remove(i);
}

void AddRootNode(std::int32_t id) { Manifold.TraverseStack.Push(id); }

void DisplayOpenPaths() {
  for (std::int32_t i = 1; i <= Manifold.OpenPaths.Length(); ++i) Manifold.OpenPaths(i).Display();
}

void DisplayOpenPathsWrite() {
  for (std::int32_t i = 1; i <= Manifold.OpenPaths.Length(); ++i) Manifold.OpenPaths(i).DisplayWrite();
}

}  // namespace CManifolds
