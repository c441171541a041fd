/*
 * Runs the path search on known valve line-ups and compares the complete list of open paths,
 * including its order. Valve changes mark the network, Pathfinding_Step searches only when that
 * mark is set, and the result passes through AddPath and PostProcess, which are also tested alone
 * on hand-made lists. Paths come out grouped by start end point in ascending order, with the
 * junctions removed. The last test records the handlers in PathChangeHook and clears that shared
 * hook again before it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "network/CManifolds.h"
#include "network/NetworkTestHelpers.h"
#include "support/LineUps.h"
#include "support/StateFixture.h"

using namespace NetworkTest;
using CManifolds::Manifold;
using Paths = std::vector<Numbers>;

namespace {

class PathFinder : public TestSupport::StateTest {};

TEST_F(PathFinder, StandpipeManifoldRoutes) {
  struct Case {
    const char* name;
    Numbers valves;
    Paths paths;
  };
  // Within one start end point, paths stand in the order in which their ends were first reached.
  // Junction 91 lists 6 and 9 before 75, so the path to 76 comes before the much shorter one to
  // 75.
  const Case cases[] = {
      {"start-up layout", {}, {{80, 60, 78}}},
      {"pump 1 to gauge 1", {16, 1}, {{80, 60, 78}, {82, 16, 1, 75}}},
      // 13 elements through 6, 7, 8 beat the two 15-element routes through 9.
      {"shortest route kept",
       {16, 1, 6, 7, 8, 9, 10, 11, 12, 13, 15},
       {{80, 60, 78}, {82, 16, 1, 6, 7, 8, 76}, {82, 16, 1, 75}}},
      // Two 15-element routes to gauge 2: the one through 11 and 12 comes first.
      {"first of equals kept",
       {16, 1, 9, 10, 11, 12, 13, 15},
       {{80, 60, 78}, {82, 16, 1, 9, 11, 12, 10, 76}, {82, 16, 1, 75}}},
  };
  for (const Case& c : cases) {
    SearchWith(c.valves);
    EXPECT_EQ(OpenPaths(), c.paths) << c.name;
  }
}

// Each direction is a path of its own: 79 to 80 and 80 to 79 pass the same valves in reverse. The
// position of the entries matters, because the kelly test below edits a copy by index.
const Paths kNormalCirculation = {
    {71, 20, 82},
    {71, 20, 83},
    {79, 48, 69, 56, 68, 13, 9, 75},
    {79, 49, 50, 51, 52, 80},
    {80, 52, 51, 50, 49, 79},
    {80, 42, 71},
    {82, 16, 1, 9, 13, 68, 56, 69, 48, 79},
    {82, 16, 1, 75},
};

TEST_F(PathFinder, NormalCirculation) {
  CManifolds::Pathfinding_Init();
  LineUps::NormalCirculation();
  CManifolds::Pathfinding_Step();
  EXPECT_EQ(OpenPaths(), kNormalCirculation);
  EXPECT_EQ(Manifold.TraverseStack.Length(), 0);

  // Kelly broken out: the string no longer reaches the standpipe, and pump 1
  // discharges through the kelly onto the rig floor.
  CManifolds::KellyDisconnected();
  CManifolds::Pathfinding_Step();
  Paths disconnected = kNormalCirculation;
  // Index 2 is the path from 79 through the string to 75. Once it is erased the later entries move
  // up by one, so index 5 is now the path from 82 to 79, which ends at 78 instead.
  disconnected.erase(disconnected.begin() + 2);
  disconnected[5] = {82, 16, 1, 9, 13, 68, 56, 78};
  EXPECT_EQ(OpenPaths(), disconnected);
}

TEST_F(PathFinder, ChokeLineCirculation) {
  CManifolds::Pathfinding_Init();
  LineUps::ChokeLineCirculation();
  CManifolds::Pathfinding_Step();
  // Both long paths from 79 run through valve 26 to junctions 109 and 110. Junction 110 lists 85
  // before 108, so the short branch to 85 is found before the one that goes on through 28 to 71.
  const Paths expected = {
      {71, 20, 82},
      {71, 20, 83},
      {79, 48, 69, 56, 68, 13, 9, 75},
      {79, 49, 47, 26, 85},
      {79, 49, 47, 26, 28, 33, 62, 36, 38, 71},
      {80, 42, 71},
      {82, 16, 1, 9, 13, 68, 56, 69, 48, 79},
      {82, 16, 1, 75},
  };
  EXPECT_EQ(OpenPaths(), expected);
}

TEST_F(PathFinder, AllValvesOpen) {
  CManifolds::Pathfinding_Init();
  LineUps::AllValvesOpen();
  CManifolds::Pathfinding_Step();
  const Paths paths = OpenPaths();
  EXPECT_EQ(paths.size(), 56u);

  // Whatever the count, every path is end point, valves, end point, with one
  // path per ordered pair and the start end points ascending.
  std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
  for (const Numbers& p : paths) {
    // Three is the least a stored path can hold: two end points with one valve between them.
    ASSERT_GE(p.size(), 3u);
    EXPECT_TRUE(p.front() >= 71 && p.front() <= 90);
    EXPECT_TRUE(p.back() >= 71 && p.back() <= 90);
    EXPECT_NE(p.front(), p.back());
    for (std::size_t i = 1; i + 1 < p.size(); ++i) EXPECT_TRUE(p[i] >= 1 && p[i] <= 70);
    for (const auto& seen : pairs) EXPECT_FALSE(seen.first == p.front() && seen.second == p.back());
    // Equal starts are allowed here, since one end point can reach several others.
    if (!pairs.empty()) {
      EXPECT_LE(pairs.back().first, p.front());
    }
    pairs.emplace_back(p.front(), p.back());
  }
}

TEST_F(PathFinder, SearchesOnlyAfterAChange) {
  SearchWith({16, 1});
  const Paths found = OpenPaths();
  Manifold.PathsChanged = false;
  // A link changed behind the finder's back is not seen until a valve moves.
  CManifolds::Manifold.Elements(91).RemoveAdjacent(75);
  CManifolds::Pathfinding_Step();
  EXPECT_FALSE(Manifold.PathsChanged.IsTrue());
  EXPECT_EQ(OpenPaths(), found);

  // Shutting 60 takes away the path from 80 to 78, and the same search now notices the link from
  // 91 to 75 that was removed above. With both paths gone the list is unallocated rather than
  // allocated with length zero.
  CManifolds::ChangeValve(60, false);
  CManifolds::Pathfinding_Step();
  EXPECT_TRUE(Manifold.PathsChanged.IsTrue());
  EXPECT_FALSE(Manifold.OpenPaths.IsAllocated());
}

TEST_F(PathFinder, TraverseRebuildsWithoutTouchingTheChangeFlag) {
  CManifolds::Pathfinding_Init();
  // Traverse searches without looking at ValvesChanged or clearing it; clearing it is left to
  // Pathfinding_Step.
  CManifolds::Traverse();
  EXPECT_TRUE(Manifold.ValvesChanged.IsTrue());
  EXPECT_TRUE(Manifold.PathsChanged.IsTrue());
  EXPECT_EQ(OpenPaths(), (Paths{{80, 60, 78}}));
}

CPath::Path Make(const Numbers& numbers) {
  CPath::Path p;
  for (std::int32_t n : numbers) p.Add(n);
  return p;
}

TEST(PathListEditing, AddPathKeepsOnePathPerOrderedPair) {
  CPath::DynamicPathArrayType list;
  // A path needs two ends, so a null path and a single number are both turned away and the list is
  // not even allocated.
  CManifolds::AddPath(list, CPath::Path{});
  CManifolds::AddPath(list, Make({71}));
  EXPECT_FALSE(list.IsAllocated());

  // Traced through: 82 to 75 takes place 1, 71 to 82 place 2, 82 to 76 place 3 and 75 to 82 place
  // 4. The last call brings three elements against the four stored for 71 to 82 and overwrites
  // place 2, so the order of the list is kept.
  CManifolds::AddPath(list, Make({82, 121, 1, 91, 75}));
  CManifolds::AddPath(list, Make({71, 20, 100, 82}));
  CManifolds::AddPath(list, Make({82, 121, 1, 91, 76}));
  CManifolds::AddPath(list, Make({82, 16, 121, 1, 75}));  // same length: first stays
  CManifolds::AddPath(list, Make({75, 91, 82}));          // reverse pair is its own
  CManifolds::AddPath(list, Make({71, 100, 82}));         // shorter: replaces in place
  std::vector<Numbers> got;
  for (std::int32_t i = 1; i <= list.Length(); ++i) got.push_back(Items(list(i).Items));
  EXPECT_EQ(got, (Paths{{82, 121, 1, 91, 75}, {71, 100, 82}, {82, 121, 1, 91, 76}, {75, 91, 82}}));

  // PostProcess strips the junctions and then drops what is left with fewer than three elements.
  // AddPath must therefore compare lengths beforehand, while the junctions still count.
  CManifolds::PostProcess(list);
  got.clear();
  for (std::int32_t i = 1; i <= list.Length(); ++i) got.push_back(Items(list(i).Items));
  // 71, 100, 82 and 75, 91, 82 pass no valve once the junctions are gone.
  EXPECT_EQ(got, (Paths{{82, 1, 75}, {82, 1, 76}}));

  // Positions start at 1 and the list holds two paths, so 0, 3 and -1 all miss and are ignored.
  for (std::int32_t outside : {0, 3, -1}) CManifolds::RemovePath(list, outside);
  EXPECT_EQ(list.Length(), 2);
  CManifolds::RemovePath(list, 1);
  ASSERT_EQ(list.Length(), 1);
  EXPECT_EQ(Items(list(1).Items), (Numbers{82, 1, 76}));

  CPath::DynamicPathArrayType none;
  CManifolds::RemovePath(none, 1);
  CManifolds::PostProcess(none);
  EXPECT_FALSE(none.IsAllocated());
}

// The path-change event: handlers recorded here stand in for the mud system.
std::vector<std::string> events;
void Before() { events.push_back("before"); }
void Open(const CPath::Path& p) { events.push_back("open " + std::to_string(p.First()) + "-" + std::to_string(p.Last())); }
void After() { events.push_back("after"); }

TEST_F(PathFinder, PathChangeEventFollowsEverySearchOnce) {
  events.clear();
  // The first handler runs once before the paths, the second once for each path in list order, and
  // the third once at the end.
  CManifolds::PathChangeHook = {Before, Open, After};
  CManifolds::Pathfinding_Init();
  CManifolds::Pathfinding_Step();
  CManifolds::Pathfinding_Step();  // nothing changed: no search, no event
  EXPECT_EQ(events, (std::vector<std::string>{"before", "open 80-78", "after"}));

  events.clear();
  // Two valve changes before one step lead to a single search and a single round of events.
  CManifolds::ChangeValve(16, true);
  CManifolds::ChangeValve(1, true);
  CManifolds::Pathfinding_Step();
  EXPECT_EQ(events, (std::vector<std::string>{"before", "open 80-78", "open 82-75", "after"}));

  events.clear();
  // With both paths shut the first and last handlers still run, so a listener learns that nothing
  // is open any more.
  CManifolds::ChangeValve(60, false);
  CManifolds::ChangeValve(16, false);
  CManifolds::Pathfinding_Step();
  EXPECT_EQ(events, (std::vector<std::string>{"before", "after"}));

  // Without handlers the search still runs.
  CManifolds::PathChangeHook = {};
  CManifolds::ChangeValve(60, true);
  CManifolds::Pathfinding_Step();
  EXPECT_EQ(OpenPaths(), (Paths{{80, 60, 78}}));
}

}  // namespace
