// Reading the network in tests: successor lists and open paths as plain
// vectors, so expectations read like the rig's line-ups.
#pragma once

#include <cstdint>
#include <vector>

#include "network/CManifolds.h"
#include "support/StateFixture.h"

namespace NetworkTest {

using Numbers = std::vector<std::int32_t>;

inline Numbers Items(const DynamicIntegerArrayType& list) {
  return Numbers(list.Array.begin(), list.Array.end());
}

inline Numbers Successors(std::int32_t element) { return Items(CManifolds::Manifold.Elements(element).Adjacents); }

inline std::vector<Numbers> OpenPaths() {
  std::vector<Numbers> paths;
  for (std::int32_t i = 1; i <= CManifolds::Manifold.OpenPaths.Length(); ++i)
    paths.push_back(Items(CManifolds::Manifold.OpenPaths(i).Items));
  return paths;
}

inline Numbers OpenValves() {
  Numbers open;
  for (std::int32_t v = 1; v <= 70; ++v)
    if (CManifolds::Manifold.Elements(v).IsOpen.IsTrue()) open.push_back(v);
  return open;
}

// Opens the listed valves on the start-up layout and searches once.
inline void SearchWith(const Numbers& valves) {
  CManifolds::Pathfinding_Init();
  for (std::int32_t v : valves) CManifolds::ChangeValve(v, true);
  CManifolds::Pathfinding_Step();
}

// The network as start-up lays it out, with the change mark cleared, so a
// test sees exactly what its own operations change.
class FreshNetworkTest : public TestSupport::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    CManifolds::Pathfinding_Init();
    CManifolds::Manifold.ValvesChanged = false;
  }
  static std::int32_t Word(std::int32_t id) { return CManifolds::Manifold.Elements(id).IsOpen.word; }
  static bool Changed() { return CManifolds::Manifold.ValvesChanged.IsTrue(); }
};

}  // namespace NetworkTest
