// Line-up from the open paths: the rig's line-ups give their path kinds and
// route factors, and the path-change handlers classify single paths.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "mudsystem/MudSystemFixture.h"

namespace {

using namespace MudSystemTest;
using namespace MudSystemModule;

// One rig line-up and what it must yield. The set in kinds is the complete expected answer of
// Kinds(), so a surplus kind fails the case just as a lacking one does; kinds 32 to 34 cannot
// appear in it.
struct LineUpCase {
  const char* name;
  void (*lineUp)();
  std::set<int> kinds;
  std::function<void()> check;
};

class MudSystemLineUpTest : public MudSystemTest::MudSystemTest {};

TEST_F(MudSystemLineUpTest, RigLineUpsGiveTheirKindsAndFactors) {
  // The check lambdas capture nothing and read the module's variables when called, so they see the
  // state after the case's own tick and not the state when this table is built.
  const LineUpCase cases[] = {
      {"normal circulation", LineUps::NormalCirculation, {1, 4, 14, 16, 17, 23, 35, 38, 55},
       [] {
         EXPECT_EQ(A71, 1.0f);
         EXPECT_EQ(E71, 1.0f);
         EXPECT_EQ(J2, 1.0f);
         EXPECT_EQ(JJ2, 1.0f);
         EXPECT_EQ(J12, 1.0f);
         EXPECT_EQ(B71, 1);
         EXPECT_EQ(J3, 1);
         EXPECT_EQ(J9, 1);
         EXPECT_EQ(J4, 0);
         EXPECT_EQ(G82, 1.0f);
         EXPECT_EQ(N82, 1.0f);
         EXPECT_EQ(J14, 1);
         EXPECT_EQ(J19, 1);
         EXPECT_EQ(K82, 1);
         EXPECT_EQ(K79, 1);
         EXPECT_EQ(J16, 2);
         EXPECT_EQ(MP1_NoPath, 0);
         EXPECT_EQ(MP2_NoPath, 1);
         EXPECT_EQ(CP_NoPath, 1);
         for (int a : {Active29, Active32, Active33, Active34, Active35}) EXPECT_EQ(a, 0);
         EXPECT_FALSE(Mud().CasingGaugeConnected.IsTrue());
         for (Logical s : {State1, State2, State3, State4}) EXPECT_FALSE(s.IsTrue());
       }},
      {"choke circulation", LineUps::ChokeLineCirculation, {1, 4, 7, 17, 23, 35, 38, 55, 58},
       [] {
         // Against normal circulation, kinds 14 and 16 give way to 7 and 58, and J9 and J4 swap
         // their values of 1 and 0.
         EXPECT_EQ(Active33, 1);
         for (int a : {Active29, Active32, Active34, Active35}) EXPECT_EQ(a, 0);
         EXPECT_EQ(C71, 1.0f);
         EXPECT_EQ(J4, 1);
         EXPECT_EQ(J9, 0);
         EXPECT_EQ(J20, 1);
         EXPECT_TRUE(Mud().CasingGaugeConnected.IsTrue());
       }},
      {"trip-tank circulation", LineUps::TripTankCirculation, {5, 11, 14, 16},
       [] {
         EXPECT_EQ(B77, 1);
         EXPECT_EQ(D80, 1);
         EXPECT_EQ(J6, 1);
       }},
      {"string top open", LineUps::StringTopOpen, {1, 4, 14, 16, 17, 26, 35},
       [] {
         EXPECT_EQ(DumpPump1, 1.0);
         // Kind 26 stands where normal circulation has 23, 38 and 55, and J14 falls from 1 to 0.
         EXPECT_EQ(J14, 0);
         EXPECT_TRUE(DumpFromTopDrive_Pump1.IsTrue());
       }},
      {"two pumps in parallel", LineUps::TwoPumpsInParallel,
       {1, 4, 14, 16, 17, 23, 24, 35, 36, 38, 40, 41, 43, 55, 56},
       [] {
         EXPECT_TRUE(State2.IsTrue());
         EXPECT_EQ(J14, 2);
         EXPECT_EQ(J16, 3);
         EXPECT_EQ(J17, 3);
         EXPECT_EQ(MP2_NoPath, 0);
       }},
      {"dead head", LineUps::DeadHead, {1, 6, 17},
       [] {
         // Kinds() omits the no-discharge kinds, so the dead head has to be read from these two
         // variables.
         EXPECT_TRUE(Mud().Pump1NoDischargePath.IsTrue());
         EXPECT_EQ(MP1_NoPath, 1);
       }},
      {"fill-up line dump", LineUps::FillUpLineDump, {1, 6, 17, 26, 35},
       [] {
         // Kind 26 also appears with the string top open, so only these flags tell the two dump
         // points apart.
         EXPECT_TRUE(DumpFromFillupHead_Pump1.IsTrue());
         EXPECT_FALSE(DumpFromTopDrive_Pump1.IsTrue());
         EXPECT_EQ(DumpFromFillupHead, 1.0);
       }},
      {"pump down the choke line", LineUps::PumpDownChokeLine, {1, 6, 7, 17, 23, 35, 38, 46, 55, 58},
       [] {
         EXPECT_EQ(G82, 1.0f);
         EXPECT_EQ(Pump1ToCh, 1.0f);
         EXPECT_EQ(M71, 1.0f);
         EXPECT_EQ(J18, 1);
       }},
  };
  for (const LineUpCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework runs SetUp once per test, not per table row, so each case clears the state and
    // starts the rig again; otherwise valves opened by one line-up would leak into the next.
    TestSupport::ResetAll();
    SetUp();
    // This fixture does not override BeforeStep, so the flag is written by hand before the tick.
    Mud().MudListsInitialised = 1;
    c.lineUp();
    Tick();
    EXPECT_EQ(Kinds(), c.kinds);
    c.check();
  }
}

// Single paths handed to the handlers, as the path finder would.
CPath::Path PathOf(std::initializer_list<std::int32_t> numbers) {
  CPath::Path p;
  for (std::int32_t n : numbers) p.Add(n);
  return p;
}

// Runs one path change without the path finder. The handlers start over on each call, so a path
// from an earlier Event does not count in a later one, and paths are handed over in list order,
// which matters for suction and discharge.
void Event(std::initializer_list<CPath::Path> paths) {
  InitialVarsBeforePathsChanges();
  for (const CPath::Path& p : paths) WhenPathOpen(p);
  AfterPathsChanges();
  LineupAndPath();
}

TEST_F(MudSystemLineUpTest, SuctionBeforeDischargeGivesAPumpItsPath) {
  // Element 82 ends the first path and begins the second, which joins suction to discharge for
  // pump 1.
  Event({PathOf({71, 20, 82}), PathOf({82, 16, 1, 9, 13, 68, 56, 48, 79})});
  EXPECT_EQ(Kinds(), (std::set<int>{1, 23, 55}));
  EXPECT_FALSE(Condition32.IsTrue());
  EXPECT_FALSE(Mud().Pump1NoDischargePath.IsTrue());
  EXPECT_EQ(J2, 1.0f);
  EXPECT_EQ(JJ2, 1.0f);
  EXPECT_EQ(J14, 1);
  EXPECT_EQ(J19, 1);

  // A discharge path alone: no suction was seen before it.
  Event({PathOf({82, 16, 1, 9, 13, 68, 56, 48, 79})});
  EXPECT_TRUE(Condition32.IsTrue());
  EXPECT_EQ(MP1_NoPath, 1);
}

TEST_F(MudSystemLineUpTest, PumpTwoOutOfTheKellyIsADump) {
  TestSupport::BeginCaptureStdout();
  // No suction path is handed over, yet the dump is still recognised. The path ends at 78, where
  // those that reach the well end at 79.
  Event({PathOf({83, 17, 4, 8, 7, 6, 9, 13, 68, 56, 78})});
  const std::string out = TestSupport::EndCaptureStdout();
  EXPECT_NE(out.find(" THERE IS DUMP"), std::string::npos);
  EXPECT_EQ(Kinds(), (std::set<int>{27}));
  EXPECT_TRUE(DumpFromKelly_Pump2.IsTrue());
  EXPECT_EQ(DumpFromFillupHead, 0.0);
  EXPECT_EQ(DumpPump2, 1.0);
}

TEST_F(MudSystemLineUpTest, ParallelFlagsNeedAPumpOnePath) {
  // Pump 2 and the cement pump both reach the well; pump 1 reaches nothing.
  Event({PathOf({83, 17, 4, 8, 7, 6, 9, 13, 68, 56, 48, 79}), PathOf({84, 18, 5, 8, 7, 6, 9, 13, 68, 56, 48, 79})});
  EXPECT_FALSE(State4.IsTrue());

  // Replacing the path from 84 by one from 82 raises State2, again without suction paths.
  Event({PathOf({82, 16, 1, 9, 13, 68, 56, 48, 79}), PathOf({83, 17, 4, 8, 7, 6, 9, 13, 68, 56, 48, 79})});
  EXPECT_TRUE(State2.IsTrue());
  EXPECT_FALSE(State1.IsTrue());
}

TEST_F(MudSystemLineUpTest, BellNippleOverflowFollowsTheFlowLineValves) {
  // Cleared first, so that a true value at the end must come from something done in this test.
  CManifolds::Manifold.ValvesChanged = false;
  Event({PathOf({71, 20, 82})});
  EXPECT_TRUE(ValveOpen(60));  // 41 and 42 both shut

  CManifolds::ChangeValve(42, true);  // the network itself closes 60 here
  // Forced open again to give the handler something to close; without this the check below would
  // pass even if it did nothing.
  CManifolds::Manifold.Elements(60).IsOpen = true;
  Event({PathOf({71, 20, 82})});
  EXPECT_FALSE(ValveOpen(60));
  EXPECT_TRUE(CManifolds::Manifold.ValvesChanged.IsTrue());
}

TEST_F(MudSystemLineUpTest, AnEmptyPathIsIgnored) {
  // Filled and then emptied, to cover a path that once held an element as well as one never
  // filled. Elements count from 1.
  CPath::Path empty = PathOf({71});
  empty.Remove(1);
  // The handler is called directly, not through Event, so the checks see its effect before the
  // later stages run.
  InitialVarsBeforePathsChanges();
  WhenPathOpen(CPath::Path{});
  WhenPathOpen(empty);
  EXPECT_TRUE(Kinds().empty());
  EXPECT_EQ(MP1_Q, 0.0f);
}

}  // namespace
