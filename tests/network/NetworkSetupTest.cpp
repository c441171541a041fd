/*
 * Checks the network that Pathfinding_Init lays out (successor lists, element kinds, valve states,
 * fitting flags and lamps) and the first search made on it. ExpectStartUpGraph compares the live
 * network with a hand-written table, both after a first start-up and after a second one that
 * follows a series of valve and fitting changes. The order of calls matters: Pathfinding_Init only
 * marks the network as changed, and it takes Pathfinding_Step to search it and fill the open
 * paths. The last test works on a single CArrangement element, without the network.
 */
#include <gtest/gtest.h>

#include "core/SimulationVariables.h"
#include "network/CManifolds.h"
#include "network/NetworkTestHelpers.h"
#include "support/StateFixture.h"

using namespace NetworkTest;
using CManifolds::Manifold;

namespace {

class NetworkSetup : public TestSupport::StateTest {};

// The start-up network as the rig is drawn: every element's successors, in
// the order the path finder walks them. Kept apart from the code's own table
// so that a mistyped or reordered row there shows up here.
struct StartUpRow {
  // Numbers start at 1 and are the ones Manifold.Elements takes: 1 to 70 are valves, 71 to 90 end
  // points, 91 to 128 junctions.
  std::int32_t element;
  Numbers successors;
};
// Links are directed, so a two-way connection needs an entry in both rows. Row 6 lists 91 and row
// 91 lists 6, but row 1 lists 91 while row 91 does not list 1, so valve 1 is passed in one
// direction only.
const StartUpRow StartUpGraph[] = {
    {1, {91}}, {2, {92, 117}}, {3, {93, 118}}, {4, {94}},
    {5, {95}}, {6, {91, 92}}, {7, {92, 93}}, {8, {93, 94}},
    {9, {91, 96}}, {10, {94, 98}}, {11, {96, 97}}, {12, {97, 98}},
    {13, {96, 99}}, {14, {78, 97}}, {15, {98, 99}}, {16, {121}},
    {17, {122}}, {18, {123}}, {19, {101, 102}}, {20, {100}},
    {21, {101}}, {22, {102}}, {23, {71}}, {24, {71}},
    {25, {108, 118}}, {26, {109, 117}}, {27, {32, 108}}, {28, {33, 108}},
    {29, {110, 113}}, {30, {34, 109}}, {31, {35, 109}}, {32, {27, 61}},
    {33, {28, 62}}, {34, {30, 63}}, {35, {31, 64}}, {36, {116}},
    {37, {78}}, {38, {71}}, {39, {77}}, {40, {80}},
    {41, {77}}, {42, {71}}, {43, {106}}, {44, {77}},
    {45, {71}}, {46, {104}}, {47, {104, 117}}, {48, {69, 79}},
    {49, {104, 79}}, {50, {51, 104}}, {51, {50, 52}}, {52, {51, 80}},
    {53, {80}}, {54, {}}, {55, {}}, {56, {128, 127}},
    {57, {}}, {58, {78}}, {59, {78}}, {60, {78}},
    {61, {32, 115}}, {62, {33, 114}}, {63, {112, 34}}, {64, {35, 111}},
    {65, {120}}, {66, {120}}, {67, {73}}, {68, {125, 126}},
    {69, {48, 124}}, {70, {}}, {71, {20, 44, 59}}, {72, {21, 23}},
    {73, {22}}, {74, {24}}, {75, {}}, {76, {}},
    {77, {43, 58}}, {78, {}}, {79, {48, 49}}, {80, {52, 107}},
    {81, {53}}, {82, {16}}, {83, {17}}, {84, {18}},
    {85, {}}, {86, {}}, {87, {}}, {88, {}},
    {89, {}}, {90, {}}, {91, {6, 9, 75}}, {92, {6, 7, 2}},
    {93, {3, 7, 8}}, {94, {8, 10, 95}}, {95, {76, 94}}, {96, {9, 11, 13}},
    {97, {11, 12, 14}}, {98, {10, 12, 15}}, {99, {13, 15, 125}}, {100, {82, 101}},
    {101, {19, 83, 100}}, {102, {19, 84}}, {103, {124}}, {104, {46, 47, 49, 50}},
    {105, {}}, {106, {40, 45}}, {107, {41, 119}}, {108, {25, 27, 28, 110}},
    {109, {26, 30, 31, 110}}, {110, {29, 85, 108, 109}}, {111, {37, 64, 112}}, {112, {63, 111, 113}},
    {113, {29, 112, 114}}, {114, {62, 113, 115}}, {115, {36, 61, 114}}, {116, {38, 39}},
    {117, {2, 26, 47}}, {118, {3, 25, 46}}, {119, {42, 60, 107}}, {120, {71}},
    {121, {1, 65}}, {122, {4, 66}}, {123, {5, 67}}, {124, {69, 103}},
    {125, {68, 99}}, {126, {128, 68}}, {127, {56, 78}}, {128, {56, 126}},
};

// A failed ASSERT returns from this helper only; the calling test carries on with its own checks.
void ExpectStartUpGraph() {
  std::int32_t k = 0;
  std::int32_t links = 0;
  for (const StartUpRow& row : StartUpGraph) {
    // k advances inside the check, so the helper stops at the first table row that is missing,
    // doubled or out of sequence.
    ASSERT_EQ(row.element, ++k) << "rows must run 1 to 128";
    links += static_cast<std::int32_t>(row.successors.size());
    EXPECT_EQ(Successors(row.element), row.successors) << "element " << row.element;
  }
  ASSERT_EQ(k, CManifolds::ElementCount);
  // The pair 6 and 91 adds two to this total, one for each direction. The total also catches a
  // link missing from both the table and the network, which the comparison row by row would let
  // pass.
  EXPECT_EQ(links, 217);
}

TEST_F(NetworkSetup, InitBuildsTheStartUpLayout) {
  CManifolds::Pathfinding_Init();

  ExpectStartUpGraph();
  for (std::int32_t k = 1; k <= 128; ++k) {
    const auto& e = Manifold.Elements(k);
    EXPECT_EQ(e.Id, k);
    // The kind follows from the number range: 70 gives 0, 71 and 90 give 4, and 91 gives 1.
    const std::int32_t kind = k <= 70 ? 0 : k <= 90 ? 4 : 1;
    EXPECT_EQ(e.Kind, kind) << k;
    EXPECT_EQ(e.IsSource().IsTrue(), k >= 71 && k <= 90) << k;
    if (k > 70) {
      // End points and junctions are not valves; they carry the open word -1 from the start.
      EXPECT_EQ(e.IsOpen.word, -1) << k;
    }
  }
  EXPECT_EQ(OpenValves(), (Numbers{56, 57, 60}));
  // A fresh layout counts as a change, which is what makes the next Pathfinding_Step search. No
  // search has run yet, so the path list is still unallocated.
  EXPECT_TRUE(Manifold.ValvesChanged.IsTrue());
  EXPECT_FALSE(Manifold.PathsChanged.IsTrue());
  EXPECT_FALSE(Manifold.OpenPaths.IsAllocated());
  EXPECT_TRUE(Manifold.SafetyValveInstalled_KellyMode.IsTrue());
  EXPECT_TRUE(Manifold.SafetyValveOpen.IsTrue());
  EXPECT_FALSE(Manifold.IbopInstalled.IsTrue());
  EXPECT_FALSE(Manifold.TopDriveIbopInstalled.IsTrue());
  // Init leaves this flag as it finds it, so it was already false before the call.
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
  // Order is part of the expectation. The finder keeps the first of equally long routes, so the
  // same links in another order could give other paths for the same open valves.
  EXPECT_EQ(Successors(92), (Numbers{6, 7, 2}));
  EXPECT_EQ(Successors(93), (Numbers{3, 7, 8}));
  EXPECT_EQ(Successors(63), (Numbers{112, 34}));
  EXPECT_EQ(Successors(126), (Numbers{128, 68}));
  EXPECT_EQ(Successors(127), (Numbers{56, 78}));
  EXPECT_EQ(Successors(14), (Numbers{78, 97}));

  // Having no outlet and never being listed are separate conditions. At start-up 75, 76, 78 and 85
  // can end a path but not begin one, 72, 74 and 81 can begin one but not end it, and the ten
  // numbers found in both lists are cut off entirely.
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

  // A path stored earlier outlives Init; it stays in the list until the next search rebuilds it.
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

  // The route runs 80, 107, 119, 60, 78, and the junctions 107 and 119 are left out of the stored
  // path. Valve 60 is open at start-up, while 41 and 42, which branch off at the same junctions,
  // are shut.
  EXPECT_EQ(OpenPaths(), (std::vector<Numbers>{{80, 60, 78}}));
  EXPECT_FALSE(Manifold.ValvesChanged.IsTrue());
  EXPECT_TRUE(Manifold.PathsChanged.IsTrue());
  EXPECT_EQ(Manifold.TraverseStack.Length(), 0);

  TestSupport::BeginCaptureStdout();
  CManifolds::DisplayOpenPathsWrite();
  const std::string out = TestSupport::EndCaptureStdout();
  const std::string text = "(80<=>78) : 80, 60, 78, ";
  // The text is 24 characters long, so 488 blanks fill it up to 512; the leading space and the
  // newline come on top of that.
  EXPECT_EQ(out, " " + text + std::string(512 - text.size(), ' ') + "\n");
}

// Whatever the rig floor did, a new start-up gives the same network back.
TEST_F(NetworkSetup, SecondInitRestoresTheLayout) {
  CManifolds::Pathfinding_Init();
  // Opening 41 and 42 also shuts 60, so the second Init has to reopen a valve as well as shut the
  // others.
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
  // The second 92 is ignored and does not move the first one, which leaves 92, 93, 101.
  for (std::int32_t id : {92, 93, 92, 101}) e.AdjacentTo(id);
  EXPECT_EQ(Items(e.Adjacents), (Numbers{92, 93, 101}));
  e.RemoveAdjacent(50);
  EXPECT_EQ(Items(e.Adjacents), (Numbers{92, 93, 101}));
  e.RemoveAdjacent(93);
  EXPECT_EQ(Items(e.Adjacents), (Numbers{92, 101}));
  EXPECT_TRUE(e.IsConnectedTo(101).IsTrue());
  EXPECT_FALSE(e.IsConnectedTo(93).IsTrue());
  // A link that is removed and added again goes to the end of the list, not back to its old place.
  e.AdjacentTo(93);
  EXPECT_EQ(Items(e.Adjacents), (Numbers{92, 101, 93}));
  e.Init(7);
  EXPECT_EQ(e.Length(), 0);
  EXPECT_FALSE(e.IsOpen.IsTrue());
}

}  // namespace
