#include <gtest/gtest.h>

#include "core/SimulationVariables.h"
#include "network/CManifolds.h"
#include "network/NetworkTestHelpers.h"
#include "support/StateFixture.h"

using namespace NetworkTest;
using CManifolds::Manifold;

namespace {

class NetworkSetup : public TestSupport::StateTest {};

void ExpectStartUpGraph() {
  std::int32_t links = 0;
  for (const CManifolds::SuccessorRow& row : CManifolds::SuccessorTable) {
    Numbers expected;
    for (std::int32_t s : row.Successors)
      if (s != 0) expected.push_back(s);
    links += static_cast<std::int32_t>(expected.size());
    EXPECT_EQ(Successors(row.Element), expected) << "element " << row.Element;
  }
  EXPECT_EQ(links, 217);
}

TEST_F(NetworkSetup, InitBuildsTheStartUpLayout) {
  CManifolds::Pathfinding_Init();

  ExpectStartUpGraph();
  for (std::int32_t k = 1; k <= 128; ++k) {
    const auto& e = Manifold.Elements(k);
    EXPECT_EQ(e.Id, k);
    const std::int32_t kind = k <= 70 ? 0 : k <= 90 ? 4 : 1;
    EXPECT_EQ(e.Kind, kind) << k;
    EXPECT_EQ(e.IsSource().IsTrue(), k >= 71 && k <= 90) << k;
    if (k > 70) {
      EXPECT_EQ(e.IsOpen.word, -1) << k;
    }
  }
  EXPECT_EQ(OpenValves(), (Numbers{56, 57, 60}));
  EXPECT_TRUE(Manifold.ValvesChanged.IsTrue());
  EXPECT_FALSE(Manifold.PathsChanged.IsTrue());
  EXPECT_FALSE(Manifold.OpenPaths.IsAllocated());
  EXPECT_TRUE(Manifold.SafetyValveInstalled_KellyMode.IsTrue());
  EXPECT_TRUE(Manifold.SafetyValveOpen.IsTrue());
  EXPECT_FALSE(Manifold.IbopInstalled.IsTrue());
  EXPECT_FALSE(Manifold.TopDriveIbopInstalled.IsTrue());
  EXPECT_FALSE(Manifold.KellyCockInstalled.IsTrue());
  EXPECT_FALSE(Manifold.FloatValveInstalled.IsTrue());
  const auto& lamps = data.Equipments.Drilling;
  EXPECT_EQ(lamps.IRSafetyValveLed, 1);
  EXPECT_EQ(lamps.OpenSafetyValveLed, 1);
  EXPECT_EQ(lamps.CloseSafetyValveLed, 0);
  EXPECT_EQ(lamps.IRIBopLed, 0);
}

// Rows whose order steers the search, and the elements that are unlinked at
// start-up (string fittings away, gauges and spare numbers).
TEST_F(NetworkSetup, SuccessorOrderAndUnlinkedElements) {
  CManifolds::Pathfinding_Init();
  EXPECT_EQ(Successors(92), (Numbers{6, 7, 2}));
  EXPECT_EQ(Successors(93), (Numbers{3, 7, 8}));
  EXPECT_EQ(Successors(63), (Numbers{112, 34}));
  EXPECT_EQ(Successors(126), (Numbers{128, 68}));
  EXPECT_EQ(Successors(127), (Numbers{56, 78}));
  EXPECT_EQ(Successors(14), (Numbers{78, 97}));

  const Numbers noOutlet = {54, 55, 57, 70, 75, 76, 78, 85, 86, 87, 88, 89, 90, 105};
  for (std::int32_t k : noOutlet) EXPECT_EQ(Manifold.Elements(k).Length(), 0) << k;
  const Numbers neverReached = {54, 55, 57, 70, 72, 74, 81, 86, 87, 88, 89, 90, 105};
  for (std::int32_t k = 1; k <= 128; ++k)
    for (std::int32_t target : neverReached)
      EXPECT_FALSE(Manifold.Elements(k).IsConnectedTo(target).IsTrue()) << k << " lists " << target;
}

TEST_F(NetworkSetup, InitLeavesTheOpenPathsAndOtherFittingFlagsAlone) {
  CPath::Path kept;
  kept.Add(71);
  kept.Add(20);
  kept.Add(82);
  Manifold.OpenPaths.Add(kept);
  Manifold.PathsChanged = true;
  Manifold.KellyCockInstalled = true;
  Manifold.SafetyValveInstalled_TripMode = true;

  CManifolds::Pathfinding_Init();

  EXPECT_FALSE(Manifold.PathsChanged.IsTrue());
  ASSERT_EQ(Manifold.OpenPaths.Length(), 1);
  EXPECT_EQ(Items(Manifold.OpenPaths(1).Items), (Numbers{71, 20, 82}));
  EXPECT_TRUE(Manifold.KellyCockInstalled.IsTrue());
  EXPECT_TRUE(Manifold.SafetyValveInstalled_TripMode.IsTrue());
}

TEST_F(NetworkSetup, FirstStepFindsTheOverflowToTheOpenEnd) {
  CManifolds::Pathfinding_Init();
  CManifolds::Pathfinding_Step();

  EXPECT_EQ(OpenPaths(), (std::vector<Numbers>{{80, 60, 78}}));
  EXPECT_FALSE(Manifold.ValvesChanged.IsTrue());
  EXPECT_TRUE(Manifold.PathsChanged.IsTrue());
  EXPECT_EQ(Manifold.TraverseStack.Length(), 0);

  TestSupport::BeginCaptureStdout();
  CManifolds::DisplayOpenPathsWrite();
  const std::string out = TestSupport::EndCaptureStdout();
  const std::string text = "(80<=>78) : 80, 60, 78, ";
  EXPECT_EQ(out, " " + text + std::string(512 - text.size(), ' ') + "\n");
}

// Whatever the rig floor did, a new start-up gives the same network back.
TEST_F(NetworkSetup, SecondInitRestoresTheLayout) {
  CManifolds::Pathfinding_Init();
  for (std::int32_t v : {1, 9, 13, 16, 20, 41, 42, 48, 50, 68}) CManifolds::ChangeValve(v, true);
  CManifolds::InstallIbop();
  CManifolds::InstallTopDriveIbop();
  CManifolds::InstallSafetyValve_TripMode();
  CManifolds::InstallKellyCock();
  CManifolds::RemoveKellyCock();
  CManifolds::InstallFloatValve();
  CManifolds::RemoveFloatValve();
  CManifolds::ToggleFillupHead(true);
  CManifolds::ToggleMudBox(true);
  CManifolds::KellyConnected();
  CManifolds::RemoveSafetyValve_KellyMode();
  CManifolds::CloseSafetyValve_TripMode();
  CManifolds::Pathfinding_Step();

  CManifolds::Pathfinding_Init();

  ExpectStartUpGraph();
  EXPECT_EQ(OpenValves(), (Numbers{56, 57, 60}));
  EXPECT_TRUE(Manifold.ValvesChanged.IsTrue());
  EXPECT_FALSE(Manifold.PathsChanged.IsTrue());
  CManifolds::Pathfinding_Step();
  EXPECT_EQ(OpenPaths(), (std::vector<Numbers>{{80, 60, 78}}));
}

TEST(ArrangementOperations, LinksStayUniqueAndOrdered) {
  CArrangement::Arrangement e;
  e.Init(7);
  EXPECT_EQ(e.Length(), 0);
  for (std::int32_t id : {92, 93, 92, 101}) e.AdjacentTo(id);
  EXPECT_EQ(Items(e.Adjacents), (Numbers{92, 93, 101}));
  e.RemoveAdjacent(50);
  EXPECT_EQ(Items(e.Adjacents), (Numbers{92, 93, 101}));
  e.RemoveAdjacent(93);
  EXPECT_EQ(Items(e.Adjacents), (Numbers{92, 101}));
  EXPECT_TRUE(e.IsConnectedTo(101).IsTrue());
  EXPECT_FALSE(e.IsConnectedTo(93).IsTrue());
  e.AdjacentTo(93);
  EXPECT_EQ(Items(e.Adjacents), (Numbers{92, 101, 93}));
  e.Init(7);
  EXPECT_EQ(e.Length(), 0);
  EXPECT_FALSE(e.IsOpen.IsTrue());
}

}  // namespace
