// The six BOP functions through the tick: pressure waits, refused levers,
// stroke times, the annular's opening rules, the network after strokes,
// leaks and zero strokes. Charge pumps failed: the bottles alone drive.
#include <gtest/gtest.h>

#include <cmath>

#include "support/BopFunctionFixture.h"
#include "support/BopSupport.h"
#include "support/StateFixture.h"
#include "wellcontrol/BopMain.h"

namespace {

using BOP::Close;
using BOP::Open;
using CEquipmentsConstants::LedOff;
using CEquipmentsConstants::LedOn;

class BopFunctionsTest : public BopSupport::BopFunctionTest {
 protected:
  BopStateType& b = data.State.BOP;
  BopControlPanelType& panel = data.Equipments.BopControl;
  // Bottles on the curve at a pressure; with the pumps failed they stay there.
  static void BottlesAt(float psi) {
    data.State.BOP.AccumulatorVolume = BOP::BottleVolume(psi);
    data.State.BOP.AccumulatorPressure = psi;
  }
  // Ticks from the start of a stroke (counted) to its end.
  int StrokeTicks(std::int32_t record, int side) {
    Lever(record) = side;
    for (int i = 0; i < 100 && Group(record).Done == 1; ++i) Tick();
    Lever(record) = 0.0;
    return 1 + TickUntilAtRest(record);
  }
};

TEST_F(BopFunctionsTest, AnOpenHeldWithoutPressureWaitsAndStartsAsAnOpen) {
  BopSupport::BopFunctionTest::Stroke(BOP::UpperRamsRecord, Close);
  BottlesAt(1150.0f);  // below the 1200-psi minimum
  Hold(BOP::UpperRamsRecord, Open, 26);
  // The lamp answers the lever, the rams wait.
  EXPECT_EQ(panel.UpperRamsOpenLED, LedOn);
  EXPECT_EQ(panel.UpperRamsCloseLED, LedOff);
  EXPECT_EQ(b.UpperRams.Done, 1);
  EXPECT_EQ(Record(BOP::UpperRamsRecord).Accepted, 1);
  EXPECT_EQ(Record(BOP::UpperRamsRecord).AcceptedDirection, Open);
  Lever(BOP::UpperRamsRecord) = 0.0;
  Tick(10);
  EXPECT_EQ(b.UpperRams.Done, 1);
  // Fixed fault: the waiting command used to start as a close once the pressure came back.
  BottlesAt(3000.0f);
  Tick();
  EXPECT_EQ(b.UpperRams.Done, 0);
  EXPECT_TRUE(b.UpperRams.Opening.IsTrue());
  EXPECT_FALSE(b.UpperRams.Closing.IsTrue());
}

TEST_F(BopFunctionsTest, LineCommandsAreNotCountedWithoutPressure) {
  BottlesAt(1150.0f);
  Hold(BOP::ChokeLineRecord, Open, 40);
  EXPECT_EQ(b.ChokeLine.Done, 1);
  EXPECT_EQ(Record(BOP::ChokeLineRecord).HoldCounter, 0);
  EXPECT_EQ(panel.ChokeLineOpenLED, LedOff);
  BottlesAt(3000.0f);
  Hold(BOP::ChokeLineRecord, Open, 25);
  EXPECT_EQ(b.ChokeLine.Done, 1);
  Tick();
  EXPECT_EQ(b.ChokeLine.Done, 0);
}

struct Refusal {
  const char* name;
  std::int32_t record;
  void (*apply)();
};

TEST_F(BopFunctionsTest, AFailedFunctionLostRigAirOrTheAirMasterValveRefuseTheLever) {
  const Refusal cases[] = {
      {"upper fail", BOP::UpperRamsRecord, [] { data.State.BOP.BopProblems_UpperRamFail = 1; }},
      {"lower fail", BOP::LowerRamsRecord, [] { data.State.BOP.BopProblems_LowerRamFail = 1; }},
      {"middle fail", BOP::MiddleRamsRecord, [] { data.State.BOP.BopProblems_MiddleRamFail = 1; }},
      {"annular fail", BOP::AnnularRecord, [] { data.State.BOP.BopProblems_AnnularFail = 1; }},
      {"rig air, rams", BOP::UpperRamsRecord, [] { data.State.BOP.OtherProblems_RigAir = 1; }},
      {"rig air, line", BOP::KillLineRecord, [] { data.State.BOP.OtherProblems_RigAir = 1; }},
      {"air master, line", BOP::ChokeLineRecord, [] { data.Equipments.BopControl.AirMasterValve = 0.0; }},
      {"air master, annular", BOP::AnnularRecord, [] { data.Equipments.BopControl.AirMasterValve = -1.0; }},
  };
  for (const Refusal& c : cases) {
    TearDown();
    SetUp();
    const bool line = c.record == BOP::ChokeLineRecord || c.record == BOP::KillLineRecord;
    const int side = line ? Open : Close;
    c.apply();
    Hold(c.record, side, 60);
    EXPECT_EQ(Group(c.record).Done, 1) << c.name;
    EXPECT_EQ(Record(c.record).HoldCounter, 0) << c.name;
    EXPECT_EQ(Record(c.record).Accepted, 0) << c.name;

    // A stroke already running goes on to its end.
    TearDown();
    SetUp();
    Hold(c.record, side, 26);
    ASSERT_EQ(Group(c.record).Done, 0) << c.name;
    c.apply();
    Tick(400);
    EXPECT_EQ(Group(c.record).Done, 1) << c.name;
    EXPECT_EQ(Group(c.record).Gap, line ? 8.6f : 5.0f) << c.name;
  }
}

TEST_F(BopFunctionsTest, PipeRamStrokeTimesFollowTheBottlesFlow) {
  // 5.8 gal at about 45.7 gpm: 77 solves, two of them in the start step, so
  // the stroke spans 76 ticks (7.6 s); the 5.45-gal open about 72 solves.
  for (std::int32_t record : {BOP::UpperRamsRecord, BOP::LowerRamsRecord}) {
    const int closeSolves = StrokeTicks(record, Close) + 1;
    EXPECT_NEAR(closeSolves, 77, 2) << record;
    EXPECT_EQ(Group(record).Gap, 5.0f);
    const int openSolves = StrokeTicks(record, Open) + 1;
    EXPECT_NEAR(openSolves, 72, 2) << record;
    EXPECT_EQ(Group(record).Gap, 13.625f);
  }
}

TEST_F(BopFunctionsTest, BlindRamsStrokeOnThePipeAndPauseEachStepOfTheStroke) {
  auto& pauses = TestSupport::SleepRecord::Pauses();
  pauses.clear();
  Tick();  // the first step after start-up readies them
  EXPECT_EQ(pauses.size(), 1u);
  Tick(10);  // at rest and ready
  EXPECT_EQ(pauses.size(), 1u);
  pauses.clear();
  const int ticks = StrokeTicks(BOP::MiddleRamsRecord, Close);
  // 1500-psi manifold: stopped on the 5-in pipe, 7.343 gal at 45.4 gpm.
  EXPECT_NEAR(b.MiddleRams.TravelVolume, 7.343f, 1e-3f);
  EXPECT_NEAR(ticks, 97, 3);
  EXPECT_EQ(b.MiddleRams.Gap, 5.0f);
  EXPECT_TRUE(ValveOpen(50));
  EXPECT_TRUE(ValveOpen(69));
  EXPECT_EQ(pauses.size(), std::size_t(ticks));
  for (std::int64_t ms : pauses) EXPECT_EQ(ms, 100);
  pauses.clear();
  Tick(5);
  EXPECT_TRUE(pauses.empty());
}

TEST_F(BopFunctionsTest, ChokeLineOpensItsValveAtTheStartAndShutsItAtTheEndOfAClose) {
  ASSERT_FALSE(ValveOpen(47));
  Hold(BOP::ChokeLineRecord, Open, 26);
  // The first open after start-up has the whole 1.5 gal from 5 to 8.6 in.
  EXPECT_EQ(b.ChokeLine.Done, 0);
  EXPECT_TRUE(ValveOpen(47));
  EXPECT_EQ(panel.ChokeLineOpenLED, LedOn);
  EXPECT_EQ(panel.ChokeLineCloseLED, LedOff);
  EXPECT_NEAR(b.ChokeLine.TravelVolume, 1.5f, 1e-4f);
  EXPECT_EQ(b.ChokeLine.CommandMemo, -1.0f);  // the lever's side
  Lever(BOP::ChokeLineRecord) = 0.0;
  const int ticks = 1 + TickUntilAtRest(BOP::ChokeLineRecord);
  EXPECT_NEAR(ticks, 20, 2);  // 1.5 gal at about 45.7 gpm
  EXPECT_EQ(b.ChokeLine.Gap, 8.6f);
  EXPECT_EQ(panel.ChokeLineOpenLED, LedOn);
  EXPECT_EQ(b.ChokeLine.OpenLamp, LedOn);
  EXPECT_TRUE(ValveOpen(47));

  StrokeTicks(BOP::ChokeLineRecord, Close);
  EXPECT_EQ(b.ChokeLine.Gap, 5.0f);
  EXPECT_FALSE(ValveOpen(47));
  EXPECT_EQ(panel.ChokeLineCloseLED, LedOn);
}

TEST_F(BopFunctionsTest, KillLineSolvesTwiceInItsStartStep) {
  Hold(BOP::KillLineRecord, Open, 26);
  ASSERT_EQ(b.KillLine.Done, 0);
  EXPECT_TRUE(ValveOpen(46));
  // 1.5 gal over two solves of about 45.7 gpm: 2 x 0.0762 gal delivered.
  EXPECT_NEAR(Record(BOP::KillLineRecord).DeliveredVolume, 2.0f * 45.7f * 0.1f / 60.0f, 0.01f);
}

TEST_F(BopFunctionsTest, ALineReversesFromItsPresentGapButNeverRestartsOnItsOwnSide) {
  data.Configuration.BopStack.ChokeOpen = 15.0;  // a slow valve: about 200 steps to open
  Hold(BOP::ChokeLineRecord, Open, 26);
  ASSERT_EQ(b.ChokeLine.Done, 0);
  const float travel = b.ChokeLine.TravelVolume;
  Tick(25);  // the next completion on the open side lapses
  EXPECT_EQ(b.ChokeLine.TravelVolume, travel);
  EXPECT_EQ(b.ChokeLine.CommandMemo, -1.0f);
  Hold(BOP::ChokeLineRecord, Close, 25);
  ASSERT_TRUE(b.ChokeLine.Opening.IsTrue());
  const float gap = b.ChokeLine.Gap;
  Tick();
  EXPECT_TRUE(b.ChokeLine.Closing.IsTrue());
  EXPECT_EQ(b.ChokeLine.Done, 0);
  EXPECT_EQ(b.ChokeLine.CommandMemo, 1.0f);
  // One step's travel on the close piston, 1.5 x 231 / 1.8 = 192.5 in2:
  // 0.076 gal x 462 / 192.5 = 0.18 in; the travel is the gap above 5 in.
  EXPECT_NEAR(b.ChokeLine.Gap, gap - 0.18f, 0.03f);
  EXPECT_NEAR(b.ChokeLine.TravelVolume, 192.5f * (gap - 5.0f) / 462.0f, 0.01f);
  Lever(BOP::ChokeLineRecord) = 0.0;
  TickUntilAtRest(BOP::ChokeLineRecord);
  EXPECT_FALSE(ValveOpen(47));
}

TEST_F(BopFunctionsTest, AnnularClosesInAbout202Solves) {
  const int solves = StrokeTicks(BOP::AnnularRecord, Close) + 1;
  EXPECT_NEAR(solves, 202, 6);
  EXPECT_EQ(b.Annular.Gap, 5.0f);
  EXPECT_FALSE(ValveOpen(52));
  EXPECT_EQ(b.AnnularDragFactor, 100.0);  // back at rest
}

TEST_F(BopFunctionsTest, AnnularDragFactorIsTheRestValueAtRestAndFollowsTheGapMoving) {
  Tick();
  EXPECT_EQ(b.AnnularDragFactor, 100.0);
  Hold(BOP::AnnularRecord, Close, 40);
  ASSERT_EQ(b.Annular.Done, 0);
  const float gap = b.Annular.Gap;
  Tick();
  EXPECT_NEAR(b.AnnularDragFactor, 448.0 - 19.7 * double(gap), 1e-3);
}

struct AnnularOpenCase {
  const char* name;
  bool pipe;            // 5-in body, else nothing in the hole
  float belowBop;       // psi below the BOP (gauge 6)
  double output;        // regulator setting, psi
  bool starts;
};

TEST_F(BopFunctionsTest, AnnularOpensFromRestAgainstTheWellOnlyWithEnoughRegulatorPressure) {
  // The chart's row minimum is 50 psi for 5-in pipe, 1150 with no pipe.
  const AnnularOpenCase cases[] = {
      {"5-in pipe, 1500 at the BOP, 1500", true, 1500.0f, 1500.0, true},
      {"no pipe, 500 at the BOP, 1000", false, 500.0f, 1000.0, false},
      {"no pipe, 500 at the BOP, 1200", false, 500.0f, 1200.0, true},
      {"no pipe, 100 at the BOP, 1000", false, 100.0f, 1000.0, true},
  };
  for (const AnnularOpenCase& c : cases) {
    TearDown();
    SetUp();
    if (!c.pipe) BopSupport::StringEmpty();
    BopSupport::BopFunctionTest::Stroke(BOP::AnnularRecord, Close);
    ASSERT_EQ(b.Annular.CloseLamp, LedOn) << c.name;
    // Fixed fault: the casing gauge (2) reads 0 when not connected; the well's
    // pressure at the stack is the one below it.
    data.State.FluidFlow.PressureGauges(2) = 0.0f;
    data.State.FluidFlow.PressureGauges(6) = c.belowBop;
    panel.AnnularRegulatorSetControl = c.output;
    Hold(BOP::AnnularRecord, Open, 26);
    EXPECT_EQ(b.Annular.Done, c.starts ? 0 : 1) << c.name;
    EXPECT_EQ(panel.AnnularOpenLED, LedOn) << c.name;
    EXPECT_EQ(Record(BOP::AnnularRecord).Accepted, c.starts ? 0 : 1) << c.name;
  }
  // The waiting open goes once the regulator gives the chart's 1150 psi.
  TearDown();
  SetUp();
  BopSupport::StringEmpty();
  BopSupport::BopFunctionTest::Stroke(BOP::AnnularRecord, Close);
  data.State.FluidFlow.PressureGauges(6) = 500.0f;
  panel.AnnularRegulatorSetControl = 1000.0;
  Hold(BOP::AnnularRecord, Open, 26);
  Lever(BOP::AnnularRecord) = 0.0;
  Tick(5);
  ASSERT_EQ(b.Annular.Done, 1);
  panel.AnnularRegulatorSetControl = 1200.0;
  Tick();
  EXPECT_EQ(b.Annular.Done, 0);
  EXPECT_TRUE(b.Annular.Opening.IsTrue());
}

TEST_F(BopFunctionsTest, AnnularWithoutRegulatorPressureSwitchesItsLampsButDoesNotMove) {
  panel.AnnularRegulatorSetControl = 360.0;
  Hold(BOP::AnnularRecord, Close, 26);
  EXPECT_EQ(panel.AnnularCloseLED, LedOn);
  EXPECT_EQ(Record(BOP::AnnularRecord).Accepted, 1);
  EXPECT_EQ(b.Annular.Done, 1);
}

TEST_F(BopFunctionsTest, AnnularStrokeSizesWithNothingInTheHole) {
  BopSupport::StringEmpty();
  Hold(BOP::AnnularRecord, Close, 26);
  // 17.98 x 231 / ((13.625 - 5) / 2) = 963.1 in2 over 13.625 - 5 in: 17.98 gal.
  EXPECT_NEAR(b.Annular.TravelVolume, 17.98f, 1e-3f);
  Lever(BOP::AnnularRecord) = 0.0;
  TickUntilAtRest(BOP::AnnularRecord);
  EXPECT_EQ(b.Annular.Gap, 5.0f);  // its smallest opening: it never shuts an empty hole
  EXPECT_TRUE(ValveOpen(52));
  Hold(BOP::AnnularRecord, Open, 26);
  // Open from rest: 14.16 x 231 / ((13.625 - 5) / 2) = 758.5 in2 over the
  // whole 13.625 in: 22.37 gal, 1.58 times the open volume, from a gap of 0.
  EXPECT_NEAR(b.Annular.PistonArea, 758.5f, 0.05f);
  EXPECT_NEAR(b.Annular.TravelVolume, 22.37f, 5e-3f);
  EXPECT_LT(b.Annular.Gap, 0.5f);
}

TEST_F(BopFunctionsTest, NetworkAfterFinishedStrokes) {
  struct Case {
    const char* name;
    void (*string)();
    std::int32_t record;
    int valve;
    bool openAfterClose;
  };
  const Case cases[] = {
      {"upper rams on the body", BopSupport::StringBody5In, BOP::UpperRamsRecord, 51, false},
      {"upper rams on a tool joint", BopSupport::StringToolJointAtUpperRams, BOP::UpperRamsRecord, 51, true},
      {"upper rams, empty stack", BopSupport::StringEmpty, BOP::UpperRamsRecord, 51, true},
      {"lower rams on the body", BopSupport::StringBody5In, BOP::LowerRamsRecord, 49, false},
      {"lower rams on a tool joint",
       [] {
         BopSupport::StringBody5In();
         data.State.TorqueDrag.LowerRamsPipeOd = 6.5 / 12.0;
         data.State.TorqueDrag.BopCanSeal(4) = 0;
       },
       BOP::LowerRamsRecord, 49, true},
      {"lower rams, empty stack", BopSupport::StringEmpty, BOP::LowerRamsRecord, 49, true},
      {"blind rams at 1500 psi on the body", BopSupport::StringBody5In, BOP::MiddleRamsRecord, 50, true},
      {"blind rams, empty stack", BopSupport::StringEmpty, BOP::MiddleRamsRecord, 50, false},
      {"annular on the body", BopSupport::StringBody5In, BOP::AnnularRecord, 52, false},
      {"annular on a tool joint",
       [] {
         BopSupport::StringBody5In();
         data.State.TorqueDrag.AnnularPipeOd = 6.5 / 12.0;
       },
       BOP::AnnularRecord, 52, false},
      {"annular, empty stack", BopSupport::StringEmpty, BOP::AnnularRecord, 52, true},
      {"choke line", BopSupport::StringBody5In, BOP::ChokeLineRecord, 47, false},
      {"kill line", BopSupport::StringBody5In, BOP::KillLineRecord, 46, false},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    c.string();
    const bool line = c.record == BOP::ChokeLineRecord || c.record == BOP::KillLineRecord;
    if (line) BopSupport::BopFunctionTest::Stroke(c.record, Open);
    BopSupport::BopFunctionTest::Stroke(c.record, Close);
    EXPECT_EQ(ValveOpen(c.valve), c.openAfterClose) << c.name;
    if (c.valve == 50) {
      EXPECT_EQ(ValveOpen(69), c.openAfterClose) << c.name;
    }
    BopSupport::BopFunctionTest::Stroke(c.record, Open);
    EXPECT_TRUE(ValveOpen(c.valve)) << c.name;
  }
}

TEST_F(BopFunctionsTest, TheFirstTickPutsTheStackValvesWhereTheLampsAre) {
  Tick();
  for (int v : {49, 50, 51, 52, 69}) EXPECT_TRUE(ValveOpen(v)) << v;
  for (int v : {46, 47}) EXPECT_FALSE(ValveOpen(v)) << v;
  // A valve moved directly after that first step stays where it was put.
  CManifolds::ChangeValve(47, true);
  Tick(3);
  EXPECT_TRUE(ValveOpen(47));
}

TEST_F(BopFunctionsTest, ALeakingRamDrawsFiveGallonsAMinuteAtRest) {
  b.BopProblems_AccumulatorPumpFail = 0;
  b.BopProblems_UpperRamLeak = 1;
  BottlesAt(2990.0f);
  b.ElectricPumpOn = 1;
  for (int i = 0; i < 50 && !Record(BOP::UpperRamsRecord).LeakFlow.IsTrue(); ++i) Tick();
  ASSERT_TRUE(Record(BOP::UpperRamsRecord).LeakFlow.IsTrue());
  b.BopProblems_AccumulatorPumpFail = 1;
  Tick();
  for (int i = 0; i < 5; ++i) {
    const float before = b.AccumulatorVolume;
    Tick();
    EXPECT_NEAR(before - b.AccumulatorVolume, 5.0f * 0.1f / 60.0f, 1e-5f);
  }
  EXPECT_EQ(b.UpperRams.Done, 1);
}

TEST_F(BopFunctionsTest, ALeakingFunctionAtTheBottleLimitStillTakesItsLever) {
  // With a leak the pumps hold the bottles at 3000 psi (10 gpm in, 5 gpm
  // out), and every limit step leaves the leaking function not ready: its
  // lever must still close it on the 26th step of holding.
  struct Case {
    std::int32_t record;
    std::int32_t BopStateType::*leak;
  };
  const Case cases[] = {{BOP::UpperRamsRecord, &BopStateType::BopProblems_UpperRamLeak},
                        {BOP::LowerRamsRecord, &BopStateType::BopProblems_LowerRamLeak},
                        {BOP::MiddleRamsRecord, &BopStateType::BopProblems_MiddleRamLeak},
                        {BOP::AnnularRecord, &BopStateType::BopProblems_AnnularLeak}};
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    b.BopProblems_AccumulatorPumpFail = 0;
    b.*c.leak = 1;
    BottlesAt(2990.0f);
    b.ElectricPumpOn = 1;
    Tick(20);
    ASSERT_TRUE(Record(c.record).LeakFlow.IsTrue()) << c.record;
    Hold(c.record, Close, 25);
    EXPECT_EQ(Group(c.record).Done, 1) << c.record;
    Tick();
    EXPECT_EQ(Group(c.record).Done, 0) << c.record;
    EXPECT_TRUE(Group(c.record).Closing.IsTrue()) << c.record;
    EXPECT_EQ(BOP::Parts(c.record).CloseLed, LedOn) << c.record;
  }
}

TEST_F(BopFunctionsTest, ZeroStrokesEndAtTheirFirstSolve) {
  // Fixed fault: a zero volume, or an open from rest with the pipe at the bore,
  // gave a piston area of 0 or below to divide by.
  data.Configuration.BopStack.UpperRamClose = 0.0;
  Hold(BOP::UpperRamsRecord, Close, 26);
  EXPECT_EQ(b.UpperRams.Done, 1);
  EXPECT_EQ(b.UpperRams.Gap, 5.0f);
  EXPECT_EQ(panel.UpperRamsCloseLED, LedOn);

  data.State.TorqueDrag.AnnularPipeOd = 14.0 / 12.0;  // wider than the 13.625-in bore
  Hold(BOP::AnnularRecord, Close, 26);
  Lever(BOP::AnnularRecord) = 0.0;
  TickUntilAtRest(BOP::AnnularRecord);
  Hold(BOP::AnnularRecord, Open, 26);
  EXPECT_EQ(b.Annular.PistonArea, 0.0f);
  EXPECT_EQ(b.Annular.TravelVolume, 0.0f);
  EXPECT_EQ(b.Annular.Done, 1);
  EXPECT_EQ(b.Annular.Gap, 13.625f);
}

TEST_F(BopFunctionsTest, LeversHeldBeforeTheUnitsStartUpDoNothing) {
  // Without a start-up there is no step time, so no hold ever completes
  // (and counting one overflows nothing).
  TestSupport::ResetAll();
  panel.AirMasterValve = 1.0;
  for (std::int32_t record = 1; record <= BOP::FunctionCount; ++record) Lever(record) = Close;
  for (int i = 0; i < 60; ++i) BopSupport::FunctionSteps();
  for (std::int32_t record = 1; record <= BOP::FunctionCount; ++record) {
    // The lines count only while the bottles could move them.
    const bool line = record == BOP::ChokeLineRecord || record == BOP::KillLineRecord;
    EXPECT_EQ(Record(record).HoldCounter, line ? 0 : 59) << record;
    EXPECT_EQ(Record(record).Accepted, 0) << record;
    EXPECT_EQ(Group(record).Gap, 0.0f) << record;
  }
}

TEST_F(BopFunctionsTest, FunctionStepsHandTheRegulatorToTheBottles) {
  EXPECT_EQ(b.AnnularRegulatorDirect, 1);
  Tick(2);
  EXPECT_EQ(b.AnnularRegulatorDirect, 0);
}

}  // namespace
