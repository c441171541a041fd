// The hydraulic choke panel: the air pump's flow, the piston, the flow
// areas and closures, the washout and plug malfunctions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/CLinkage.h"
#include "core/FrontEndRecords.h"
#include "core/SimulationVariables.h"
#include "network/CManifolds.h"
#include "support/ReferenceRig.h"
#include "support/StateFixture.h"
#include "wellcontrol/ChokeControlMain.h"

namespace {

// Full area of one choke, 1.921875 in2 = 0.01334635 ft2.
constexpr float FullFt2 = 0.01334635f;

class ChokePanelTest : public TestSupport::StateTest {
 protected:
  void SetUp() override {
    TestSupport::StateTest::SetUp();
    ReferenceRig::Load();
    CManifolds::Pathfinding_Init();
    ChokeControlMain::ChokeControl_Init();
    data.State.Choke.FullChokeArea = 1.921875f;
    // Choke 1 selected and rig air on: words 1, as the panel compares them.
    panel.ChokeSelectorSwitch = Logical::FromWord(1);
    panel.ChokePanelRigAirSwitch = Logical::FromWord(1);
    panel.ChokeRateControlKnob = 10.0;
  }
  static void Step(int count = 1) {
    for (int i = 0; i < count; ++i) ChokeControlMain::ChokeControl_Step();
  }
  ChokeStateType& c = data.State.Choke;
  ChokeControlPanelType& panel = data.Equipments.ChokeControl;
  HydraulicChokeState& choke1 = data.State.Choke.HydraulicChokes(1);
  HydraulicChokeState& choke2 = data.State.Choke.HydraulicChokes(2);
  const std::int32_t& closure1 = data.Equipments.ChokeManifold.HydraulicChock1;
};

TEST_F(ChokePanelTest, FullRateClosesChoke1InAboutFourSeconds) {
  panel.ChokeControlLever = 1.0;
  // Head 0.1354 w^4 - 2.066 w^3 - 21.09 w^2 - 51.36 w + 5935 against 4950
  // psi balances the line's losses at 4.656 gpm; the search, walking down
  // in 0.005-gpm steps from its 5-gpm start, stops at its 5 % tolerance near
  // 4.67.
  // 0.0077833 gal a step moves the 50.27-cm2 piston 3785.41 x 0.0077833 /
  // 50.265 = 0.5862 cm.
  Step();
  EXPECT_NEAR(c.AirPumpFlow, 4.67f, 0.01f);
  EXPECT_NEAR(choke1.PistonPosition, 0.5862f, 0.002f);
  EXPECT_EQ(c.ChokePumpSound, 60);  // a pump stroke (0.0065 gal) each step
  for (int step = 2; step <= 41; ++step) {
    Step();
    // Closure 100 - nint(100 x (1 - min(x / 0.91, 1))), x the piston's fraction.
    if (step == 10) { EXPECT_EQ(closure1, 27); }
    if (step == 20) { EXPECT_EQ(closure1, 54); }
    if (step < 38) { EXPECT_LT(closure1, 100) << step; }
    if (step >= 38) { EXPECT_EQ(closure1, 100) << step; }
    if (step < 41) { EXPECT_EQ(c.ChokePumpSound, 60) << step; }
    EXPECT_NEAR(panel.ChokePosition, 10.0 * choke1.ClosedFraction, 1e-6);
  }
  EXPECT_EQ(choke1.PistonPosition, 24.0f);
  EXPECT_EQ(choke1.ClosedFraction, 1.0f);
  EXPECT_EQ(c.ChokePumpSound, 0);  // at the end of its stroke
  EXPECT_EQ(CSounds::Sounds.ChokePump, 0);
  EXPECT_FALSE(CManifolds::IsValveOpen(33).IsTrue());
  EXPECT_EQ(choke1.FlowArea, 0.0f);
  EXPECT_EQ(choke2.FlowArea, FullFt2);
  EXPECT_TRUE(choke1.CloseCommand.IsTrue());
}

TEST_F(ChokePanelTest, TheAirPumpSearchStopsAtItsIterationCap) {
  // A tolerance never met: 500 steps of 0.005 gpm, dithering about the
  // 4.656-gpm balance of head and line losses against 4950 psi.
  c.FlowTolerance = -1.0f;
  panel.ChokeControlLever = 1.0;
  Step();
  EXPECT_NEAR(c.AirPumpFlow, 4.656f, 0.01f);
  EXPECT_GT(choke1.PistonPosition, 0.0f);
}

TEST_F(ChokePanelTest, HalfRateTakesTwiceTheSteps) {
  panel.ChokeControlLever = 1.0;
  panel.ChokeRateControlKnob = 5.0;
  int steps = 0;
  while (choke1.PistonPosition < 24.0f && steps < 200) {
    Step();
    ++steps;
  }
  EXPECT_EQ(steps, 82);  // 24 cm / 0.2931 cm
  // Back open at full rate.
  panel.ChokeRateControlKnob = 10.0;
  panel.ChokeControlLever = -1.0;
  Step(41);
  EXPECT_EQ(choke1.PistonPosition, 0.0f);
  EXPECT_EQ(closure1, 0);
  EXPECT_TRUE(CManifolds::IsValveOpen(33).IsTrue());
}

struct NoMotion {
  const char* name;
  void (*apply)();
};

TEST_F(ChokePanelTest, NoMotionWithoutRateAirOrAWorkingChoke) {
  const NoMotion cases[] = {
      {"rig air off", [] { data.Equipments.ChokeControl.ChokePanelRigAirSwitch = Logical::FromWord(0); }},
      {"rig air true (-1), not the word 1",
       [] { data.Equipments.ChokeControl.ChokePanelRigAirSwitch = Logical(true); }},
      {"choke 1 failed", [] { data.State.Choke.ChokeProblems_HydraulicChoke1Fail = 1; }},
      {"panel air failed", [] { data.State.Choke.ChokeProblems_ChokePanelAirFail = 1; }},
  };
  for (const NoMotion& m : cases) {
    TearDown();
    SetUp();
    m.apply();
    c.ChokeProblems_HydraulicChoke1Washout = 1;
    panel.ChokeControlLever = 1.0;
    Step(100);
    EXPECT_EQ(choke1.PistonPosition, 0.0f) << m.name;
    // The flags act from the first step after they are set; the washout
    // still grows, at the idle 0.5 / 1800 a step.
    EXPECT_NEAR(c.WashoutFraction(1), 100.0f * 0.5f / 1800.0f, 1e-5f) << m.name;
  }
  // Knob 0: the pump runs, so the washout grows at the moving rate, but
  // nothing reaches the piston.
  TearDown();
  SetUp();
  panel.ChokeRateControlKnob = 0.0;
  c.ChokeProblems_HydraulicChoke1Washout = 1;
  panel.ChokeControlLever = 1.0;
  Step(100);
  EXPECT_EQ(choke1.PistonPosition, 0.0f);
  EXPECT_NEAR(c.WashoutFraction(1), 100.0f * 0.5f / 600.0f, 1e-5f);
}

TEST_F(ChokePanelTest, TheSelectorWordPicksTheChokeAndItsGauge) {
  panel.ChokeSelectorSwitch = Logical::FromWord(0);
  panel.ChokeControlLever = 1.0;
  Step(10);
  EXPECT_EQ(panel.Choke2LED, 1);
  EXPECT_EQ(panel.Choke1LED, 0);
  EXPECT_EQ(choke1.PistonPosition, 0.0f);
  EXPECT_NEAR(choke2.PistonPosition, 10 * 0.5862f, 0.02f);
  EXPECT_NEAR(panel.ChokePosition, 10.0 * choke2.ClosedFraction, 1e-6);
  EXPECT_EQ(data.Equipments.ChokeManifold.HydraulicChock2, 27);
  // true stores -1: not the word 1, so choke 2 again.
  panel.ChokeSelectorSwitch = Logical(true);
  Step();
  EXPECT_EQ(panel.Choke2LED, 1);
  panel.ChokeSelectorSwitch = Logical::FromWord(1);
  panel.ChokeControlLever = 0.0;
  Step();
  EXPECT_EQ(panel.Choke1LED, 1);
  EXPECT_EQ(panel.ChokePosition, 0.0);  // choke 1 is open
}

TEST_F(ChokePanelTest, WashoutGrowsToHalfTheFullAreaAndHoldsTheValveOpen) {
  c.ChokeProblems_HydraulicChoke1Washout = 1;
  data.Equipments.ChokeManifold.HyChock1OnProblem = true;  // the callback's mark
  Step(1800);  // 0.5 / 1800 a step idle
  EXPECT_FLOAT_EQ(c.WashoutFraction(1), 0.5f);
  // Fully open with full washout: 1.5 times the full area, closure -50.
  EXPECT_EQ(closure1, -50);
  // Shut with full washout: half the full area, closure 50, valve still open.
  panel.ChokeControlLever = 1.0;
  Step(41);
  EXPECT_EQ(closure1, 50);
  EXPECT_TRUE(CManifolds::IsValveOpen(33).IsTrue());
  // The washout goes the moment the malfunction ends.
  c.ChokeProblems_HydraulicChoke1Washout = 0;
  data.Equipments.ChokeManifold.HyChock1OnProblem = false;
  Step();
  EXPECT_EQ(c.WashoutFraction(1), 0.0f);
  EXPECT_EQ(closure1, 100);
  EXPECT_FALSE(CManifolds::IsValveOpen(33).IsTrue());
}

TEST_F(ChokePanelTest, WashoutGrowsThreeTimesFasterWhileTheChokeMoves) {
  c.ChokeProblems_HydraulicChoke1Washout = 1;
  panel.ChokeControlLever = 1.0;
  Step(300);  // 0.5 / 600 a step while moving
  EXPECT_NEAR(c.WashoutFraction(1), 300.0f * 0.5f / 600.0f, 1e-4f);
}

TEST_F(ChokePanelTest, APlugChangedWhilePluggedRampsOverEighteenHundredSteps) {
  auto& problems = data.Problems.ChokeProblems;
  problems.HydraulicChoke1PlugPercent = 40;
  c.ChokeProblems_HydraulicChoke1Plugged = 1;
  Step();  // the ramp from 0 to 0.4 starts
  EXPECT_NEAR(c.PlugFraction(1), 0.4f / 1800.0f, 1e-6f);
  Step(899);
  EXPECT_NEAR(c.PlugFraction(1), 0.2f, 1e-4f);
  EXPECT_NEAR(choke1.FlowArea, FullFt2 * (1.0f - c.PlugFraction(1)), 1e-8f);
  Step(900);
  EXPECT_NEAR(c.PlugFraction(1), 0.4f, 1e-4f);
  Step(50);
  EXPECT_NEAR(c.PlugFraction(1), 0.4f, 1e-4f);  // the ramp is over
  EXPECT_EQ(closure1, 40);
  // Clearing the plug restores the area at once; the fraction stays.
  c.ChokeProblems_HydraulicChoke1Plugged = 0;
  Step();
  EXPECT_EQ(choke1.FlowArea, FullFt2);
  EXPECT_EQ(closure1, 0);
  EXPECT_NEAR(c.PlugFraction(1), 0.4f, 1e-4f);
}

TEST_F(ChokePanelTest, APlugSetBeforeStartUpActsAtOnce) {
  data.Problems.ChokeProblems.HydraulicChoke2PlugPercent = 30;
  ChokeControlMain::ChokeControl_Init();
  c.ChokeProblems_HydraulicChoke2Plugged = 1;
  Step();
  EXPECT_NEAR(choke2.FlowArea, FullFt2 * 0.7f, 1e-6f);
}

TEST_F(ChokePanelTest, PositionGaugeMalfunctionShowsZero) {
  panel.ChokeControlLever = 1.0;
  Step(10);
  ASSERT_GT(panel.ChokePosition, 0.0);
  c.GaugesProblems_ChokePosition = 1;
  Step();
  EXPECT_EQ(panel.ChokePosition, 0.0);
}

std::vector<std::string> reports;
void RecordReport(const char* message, int32_t length) { reports.emplace_back(message, std::size_t(length)); }

TEST_F(ChokePanelTest, WithoutAFullAreaYetTheChokesUseTheirOwnAndSaySoOnce) {
  reports.clear();
  SubscribeErrorMessage(RecordReport);
  data.State.Choke.FullChokeArea = 0.0f;
  Step(3);
  data.State.Choke.FullChokeArea = std::nanf("");
  Step(3);
  SubscribeErrorMessage(nullptr);
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_EQ(closure1, 0);
  EXPECT_EQ(choke1.FlowArea, FullFt2);
}

TEST_F(ChokePanelTest, DeallocatingFreesTheTablesAndSaysSo) {
  TestSupport::BeginCaptureStdout();
  ChokeModule::deallocate_arrays_choke();
  EXPECT_EQ(TestSupport::EndCaptureStdout(), " deallocateeeeeeeeeeeee\n");
  EXPECT_FALSE(c.ChokePumpPipes.IsAllocated());
  EXPECT_FALSE(c.ChokePumpFittingColumns.PaPerGpm2.IsAllocated());
}

}  // namespace
