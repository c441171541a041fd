// The hydraulic function solver, one stroke at a time through the driver,
// with the charge pumps failed so the flow is the bottles' alone. Expected
// flows are the hand balances of each circuit: available pressure = branch
// pipe and fitting losses + control valve + static head.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/Constants.h"
#include "core/FrontEndRecords.h"
#include "core/SimulationVariables.h"
#include "network/CManifolds.h"
#include "support/BopSupport.h"
#include "support/StateFixture.h"
#include "wellcontrol/BopFunctions.h"
#include "wellcontrol/BopMain.h"

namespace {

using CEquipmentsConstants::LedOff;
using CEquipmentsConstants::LedOn;

class BopSolverTest : public TestSupport::StateTest {
 protected:
  void SetUp() override {
    TestSupport::StateTest::SetUp();
    BopSupport::StartReferenceUnit();
    BopSupport::StringBody5In();
    BopSupport::StepUnit();
    CManifolds::Pathfinding_Init();
    for (int v : {49, 50, 51, 52, 69}) CManifolds::ChangeValve(v, true);
    b.BopProblems_AccumulatorPumpFail = 1;
  }
  void Face(void (*stringCase)()) {
    stringCase();
    BopSupport::StepUnit();
  }
  // First flow of a stroke: the search stops within 2 % above the balance.
  static void ExpectFirstFlow(float flow, float balance) {
    EXPECT_GE(flow, balance * 0.999f);
    EXPECT_LE(flow, balance * 1.02f);
  }
  static bool Open(int valve) { return CManifolds::IsValveOpen(valve).IsTrue(); }
  BopStateType& b = data.State.BOP;
  const BopControlPanelType& panel = data.Equipments.BopControl;
};

TEST_F(BopSolverTest, UpperRamsCloseOnAPipeBodyAtTheRegulatedManifold) {
  BopSupport::StartStroke(BOP::UpperRamsRecord, BOP::Close);
  // Piston 5.8 x 231 / ((13.625 - 5) / 2) = 310.68 in2, travel back to 5.8 gal.
  EXPECT_NEAR(b.UpperRams.PistonArea, 310.68f, 0.01f);
  EXPECT_NEAR(b.UpperRams.TravelVolume, 5.8f, 1e-4f);
  BopSupport::Solve(BOP::UpperRamsRecord);
  // 1200 - 5 Q = branch losses + 7.46 psi static: 45.0 gpm by hand.
  ExpectFirstFlow(b.Functions(2).LastFlow, 45.02f);
  int calls = 1;
  float manifoldMid = 0.0f;
  while (b.UpperRams.Done == 0 && calls < 500) {
    BopSupport::Solve(BOP::UpperRamsRecord);
    ++calls;
    if (calls == 40) manifoldMid = b.ManifoldPressure;
  }
  // 1500 - 5 x 45.7 = 1271 psi while the control valve passes the flow.
  EXPECT_NEAR(manifoldMid, 1271.0f, 3.0f);
  EXPECT_NEAR(b.ManifoldPressure, 1500.0f, 1.0f);
  // 5.8 gal at about 45.7 gpm: the 77th call (7.6 s).
  EXPECT_NEAR(calls, 77, 2);
  EXPECT_EQ(b.UpperRams.Gap, 5.0f);
  EXPECT_EQ(b.UpperRamsGap, 5.0f);
  EXPECT_EQ(panel.UpperRamsCloseLED, LedOn);
  EXPECT_EQ(panel.UpperRamsOpenLED, LedOff);
  EXPECT_EQ(b.UpperRams.CloseLamp, LedOn);
  EXPECT_EQ(b.UpperRams.OpenLamp, LedOff);
  EXPECT_FALSE(Open(51));
  EXPECT_EQ(b.UpperRamsClosedOnString, 1);
  EXPECT_TRUE(CUnityOutputs::UnityOutputs.BlowoutFromAnnular.IsTrue());
}

TEST_F(BopSolverTest, UpperRamsOnAToolJointStopAtItAndLeaveTheWellOpen) {
  Face(BopSupport::StringToolJointAtUpperRams);
  BopSupport::StartStroke(BOP::UpperRamsRecord, BOP::Close);
  // 310.68 x (13.625 - 6.5) / 462.
  EXPECT_NEAR(b.UpperRams.TravelVolume, 4.791f, 1e-3f);
  BopSupport::StrokeToEnd(BOP::UpperRamsRecord);
  EXPECT_EQ(b.UpperRams.Gap, 6.5f);
  EXPECT_TRUE(Open(51));
  EXPECT_EQ(b.UpperRamsClosedOnString, 0);
  EXPECT_EQ(panel.UpperRamsCloseLED, LedOn);
}

TEST_F(BopSolverTest, OnBypassTheManifoldFollowsTheBottlesAndTheStrokeIsFaster) {
  data.Equipments.BopControl.ByePassValve = -1.0;
  b.BopProblems_AccumulatorPumpFail = 0;
  BopSupport::StepUnit(41);
  ASSERT_EQ(b.ManifoldPressure, 3000.0f);
  b.BopProblems_AccumulatorPumpFail = 1;
  BopSupport::StartStroke(BOP::UpperRamsRecord, BOP::Close);
  BopSupport::Solve(BOP::UpperRamsRecord);
  // Balance 5 Q - 300 + 3000 - supply losses = branch losses + static:
  // 76.17 gpm; the search walks up from 70 in 0.01 steps and stops at its
  // tolerance near 74.2 (2.6 % below).
  const float first = b.Functions(2).LastFlow;
  EXPECT_GT(first, 70.0f);
  EXPECT_LT(first, 76.17f);
  EXPECT_NEAR(first, 74.2f, 0.5f);
  const int calls = 1 + BopSupport::StrokeToEnd(BOP::UpperRamsRecord);
  EXPECT_NEAR(calls, 48, 2);
}

TEST_F(BopSolverTest, AnnularFlowFollowsItsRegulatorAndPackerDemand) {
  // Demand 448 - 19.7 x gap: 179.6 psi open, 349.5 at 5 in. Balances at a
  // 1500-psi regulator 55.3 gpm open and 51.2 at 5 in; at 1000 psi 42.2
  // open and 36.9 at 5 in.
  BopSupport::StartStroke(BOP::AnnularRecord, BOP::Close);
  EXPECT_NEAR(b.Annular.TravelVolume, 17.98f, 1e-3f);
  BopSupport::Solve(BOP::AnnularRecord);
  ExpectFirstFlow(b.Functions(1).LastFlow, 55.30f);
  EXPECT_NEAR(b.AnnularDragFactor, 448.0 - 19.7 * 13.625, 1e-3);
  int calls = 1;
  float lastFlow = 0.0f;
  while (b.Annular.Done == 0 && calls < 1000) {
    lastFlow = b.Functions(1).LastFlow;
    BopSupport::Solve(BOP::AnnularRecord);
    ++calls;
  }
  EXPECT_NEAR(calls, 202, 6);
  EXPECT_NEAR(lastFlow, 51.18f, 51.18f * 0.02f);
  EXPECT_EQ(b.Annular.Gap, 5.0f);
  EXPECT_EQ(b.AnnularGap, 5.0f);
  EXPECT_FALSE(Open(52));
  EXPECT_EQ(b.AnnularClosedOnString, 1);

  // At 1000 psi: the open stroke from 5 in, then a close from the open bore.
  data.Equipments.BopControl.AnnularRegulatorSetControl = 1000.0;
  BopSupport::StepUnit();
  BopSupport::StartStroke(BOP::AnnularRecord, BOP::Open);
  BopSupport::Solve(BOP::AnnularRecord);
  ExpectFirstFlow(b.Functions(1).LastFlow, 36.91f);
  BopSupport::StrokeToEnd(BOP::AnnularRecord);
  EXPECT_EQ(b.Annular.Gap, 13.625f);
  EXPECT_TRUE(Open(52));
  EXPECT_EQ(b.AnnularClosedOnString, 0);
  BopSupport::StepUnit();
  BopSupport::StartStroke(BOP::AnnularRecord, BOP::Close);
  BopSupport::Solve(BOP::AnnularRecord);
  ExpectFirstFlow(b.Functions(1).LastFlow, 42.22f);
}

TEST_F(BopSolverTest, BlindRamsStopOnThePipeBelowShearPressure) {
  ASSERT_EQ(b.BelowShearPressure, 1);
  BopSupport::StartStroke(BOP::MiddleRamsRecord, BOP::Close);
  // Piston 11.6 x 231 / (13.625 / 2) = 393.3 in2; travel to the pipe 7.343 gal.
  EXPECT_NEAR(b.MiddleRams.TravelVolume, 7.343f, 1e-3f);
  BopSupport::StrokeToEnd(BOP::MiddleRamsRecord);
  EXPECT_EQ(b.MiddleRams.Gap, 5.0f);
  EXPECT_EQ(b.MiddleRamsGap, 5.0f);
  EXPECT_TRUE(Open(50));
  EXPECT_TRUE(Open(69));
  EXPECT_EQ(b.MiddleRamsClosedOnString, 0);
}

TEST_F(BopSolverTest, BlindRamsShearOnBypassWithTheDemandRampingAcrossTheCut) {
  b.ManifoldPressure = 2400.0f;
  b.BypassState = -1.0f;
  data.Equipments.BopControl.ByePassValve = -1.0;
  BopSupport::StepUnit();
  ASSERT_EQ(b.BelowShearPressure, 0);
  BopSupport::StartStroke(BOP::MiddleRamsRecord, BOP::Close);
  EXPECT_NEAR(b.MiddleRams.TravelVolume, 11.6f, 1e-3f);
  EXPECT_NEAR(b.ShearWindowStart, 7.343f, 1e-3f);
  EXPECT_NEAR(b.ShearWindowEnd, 11.6f, 1e-3f);
  const BopFunctionRecord& r = b.Functions(BOP::MiddleRamsRecord);
  float highest = 0.0f;
  int calls = 0;
  while (b.MiddleRams.Done == 0 && calls < 1000) {
    BopSupport::Solve(BOP::MiddleRamsRecord);
    ++calls;
    const float w = r.DeliveredVolume;
    // 300 psi to the window, then 300 + 900 x the share of the window passed.
    if (w < 7.343f - 0.1f) {
      EXPECT_EQ(r.PressureDemand, 300.0f) << w;
    }
    highest = std::max(highest, r.PressureDemand);
  }
  EXPECT_GT(highest, 1150.0f);
  EXPECT_LE(highest, 1200.0f);
  EXPECT_EQ(b.MiddleRams.Gap, 0.0f);
  EXPECT_FALSE(Open(50));
  EXPECT_FALSE(Open(69));
  EXPECT_EQ(b.MiddleRamsClosedOnString, 1);
}

TEST_F(BopSolverTest, BlindRamsShutAnEmptyHoleWhateverTheManifold) {
  // Fixed fault: a stale seal flag no longer decides; with nothing facing them the
  // blind rams close to 0 and shut the well.
  Face(BopSupport::StringEmpty);
  ASSERT_EQ(b.BelowShearPressure, 1);
  BopSupport::StartStroke(BOP::MiddleRamsRecord, BOP::Close);
  BopSupport::StrokeToEnd(BOP::MiddleRamsRecord);
  EXPECT_EQ(b.MiddleRams.Gap, 0.0f);
  EXPECT_FALSE(Open(50));
  EXPECT_FALSE(Open(69));
  EXPECT_EQ(b.MiddleRamsClosedOnString, 0);
}

TEST_F(BopSolverTest, PipeRamsAndAnnularLeaveAnEmptyHoleOpen) {
  Face(BopSupport::StringEmpty);  // stale seal flags at 1
  for (int record : {BOP::UpperRamsRecord, BOP::LowerRamsRecord, BOP::AnnularRecord}) {
    BopSupport::StartStroke(record, BOP::Close);
    BopSupport::StrokeToEnd(record);
  }
  for (int v : {49, 51, 52}) EXPECT_TRUE(Open(v)) << v;
  EXPECT_EQ(b.UpperRamsClosedOnString + b.LowerRamsClosedOnString + b.AnnularClosedOnString, 0);
  // The annular's smallest opening is 5 in: it never shuts an empty hole.
  EXPECT_EQ(b.Annular.Gap, 5.0f);
  EXPECT_EQ(b.UpperRams.Gap, 5.0f);
}

TEST_F(BopSolverTest, LinesShutTheirValveAtTheEndOfEveryClose) {
  for (auto [record, valve] : {std::pair{BOP::ChokeLineRecord, 47}, std::pair{BOP::KillLineRecord, 46}}) {
    BopSupport::StartStroke(record, BOP::Open);  // 1.5 gal from 5 to 8.6 in
    EXPECT_TRUE(Open(valve));
    BopSupport::StrokeToEnd(record);
    EXPECT_TRUE(Open(valve));
    BopSupport::StartStroke(record, BOP::Close);
    BopSupport::StrokeToEnd(record);
    EXPECT_FALSE(Open(valve)) << valve;
    EXPECT_EQ(BOP::Parts(record).Group.Gap, 5.0f);
  }
}

TEST_F(BopSolverTest, TwoMovingFunctionsShareThePumpVolumesEqually) {
  b.BopProblems_AccumulatorPumpFail = 0;
  b.ElectricPumpStepVolume = 10.0f * 0.1f / 60.0f;
  b.AirPumpStepVolume = 0.003f;
  BopSupport::StartStroke(BOP::UpperRamsRecord, BOP::Close);
  BopSupport::StartStroke(BOP::LowerRamsRecord, BOP::Close);
  BopSupport::Solve(BOP::UpperRamsRecord);
  BopSupport::Solve(BOP::LowerRamsRecord);
  for (int record : {BOP::UpperRamsRecord, BOP::LowerRamsRecord}) {
    EXPECT_NEAR(b.Functions(record).ElectricPumpShare, 10.0f * 0.1f / 60.0f / 2.0f, 1e-8f);
    EXPECT_NEAR(b.Functions(record).AirPumpShare, 0.0015f, 1e-8f);
  }
}

TEST_F(BopSolverTest, ALeakDrawAtRestAddsNoPumpShareAndRepeatsTheEnd) {
  BopSupport::StartStroke(BOP::UpperRamsRecord, BOP::Close);
  BopSupport::StrokeToEnd(BOP::UpperRamsRecord);
  BopFunctionRecord& r = b.Functions(BOP::UpperRamsRecord);
  r.LeakFlow = true;
  b.ElectricPumpStepVolume = 0.016667f;
  const float shareBefore = r.ElectricPumpShare;
  const float volumeBefore = b.AccumulatorVolume;
  CManifolds::ChangeValve(51, true);
  BopSupport::Solve(BOP::UpperRamsRecord);  // every function at rest
  EXPECT_EQ(r.ElectricPumpShare, shareBefore);
  EXPECT_NEAR(volumeBefore - b.AccumulatorVolume, 5.0f * 0.1f / 60.0f, 1e-5f);  // 5 gpm
  EXPECT_TRUE(std::isfinite(r.DeliveredVolume));
  EXPECT_FALSE(Open(51));  // the end of the close repeated: sealed again
}

TEST_F(BopSolverTest, WithoutAvailablePressureNothingIsDrawn) {
  // Fixed fault: the search used to keep its 70-gpm start when the drive was gone.
  b.AccumulatorPressure = 200.0f;
  b.AccumulatorVolume = 0.1f;
  b.ManifoldPressure = 200.0f;
  BopSupport::StartStroke(BOP::UpperRamsRecord, BOP::Close);
  const float before = b.AccumulatorVolume;
  BopSupport::Solve(BOP::UpperRamsRecord);
  EXPECT_EQ(b.Functions(2).LastFlow, 0.0f);
  EXPECT_EQ(b.AccumulatorVolume, before);
  EXPECT_EQ(b.UpperRams.Done, 0);
  EXPECT_EQ(b.UpperRams.Gap, 13.625f);
}

TEST_F(BopSolverTest, NoDrawTakesTheBottlesBelowEmpty) {
  b.AccumulatorVolume = 0.01f;  // less than one step's draw
  BopSupport::StartStroke(BOP::UpperRamsRecord, BOP::Close);
  BopSupport::Solve(BOP::UpperRamsRecord);
  EXPECT_EQ(b.AccumulatorVolume, 0.0f);
  EXPECT_NEAR(b.Functions(2).BottleVolume, 0.01f, 1e-6f);
}

TEST_F(BopSolverTest, AStrokeWithoutTravelOrPistonEndsAtItsFirstSolve) {
  // Fixed fault: a zero stroke volume used to give a piston area of 0 to divide by.
  data.Configuration.BopStack.UpperRamClose = 0.0;
  BopSupport::StartStroke(BOP::UpperRamsRecord, BOP::Close);
  EXPECT_EQ(b.UpperRams.PistonArea, 0.0f);
  EXPECT_EQ(b.UpperRams.TravelVolume, 0.0f);
  BopSupport::Solve(BOP::UpperRamsRecord);
  EXPECT_EQ(b.UpperRams.Done, 1);
  EXPECT_EQ(b.UpperRams.Gap, 5.0f);
  EXPECT_TRUE(std::isfinite(b.UpperRamsGap));
}

TEST_F(BopSolverTest, AZeroWidthShearWindowKeepsTheRamDemand) {
  b.BelowShearPressure = 0;
  BopSupport::StartStroke(BOP::MiddleRamsRecord, BOP::Close);
  b.ShearWindowStart = b.ShearWindowEnd = 1.0f;
  BopFunctionRecord& r = b.Functions(BOP::MiddleRamsRecord);
  r.DeliveredVolume = 1.0f;
  BopSupport::Solve(BOP::MiddleRamsRecord);
  EXPECT_EQ(r.PressureDemand, 300.0f);
}

TEST_F(BopSolverTest, TheSearchesStopAtTheirIterationCap) {
  // A tolerance never met: the stroke's search walks down from 70 gpm, then
  // dithers about the 45.0-gpm balance until the 500th iteration, and the
  // stroke takes the flow it has there.
  BopSupport::StartStroke(BOP::UpperRamsRecord, BOP::Close);
  b.Functions(2).Tolerance = 1e-9f;
  b.Functions(2).BaseTolerance = -1.0f;  // never relaxes enough
  BopSupport::Solve(BOP::UpperRamsRecord);
  EXPECT_EQ(b.Functions(2).Iterations, 500.0f);
  EXPECT_NEAR(b.Functions(2).LastFlow, 45.02f, 0.2f);
  EXPECT_EQ(b.UpperRams.Done, 0);

  // The air pump's fine search, 0.01 gpm an iteration, stops there too,
  // about its 1.64-gpm balance against 3000 psi.
  b.AirPumpTolerance = -1.0f;
  b.AirPumpFlowMemo = 7.0f;
  b.AccumulatorPressure = 3000.0f;
  BOP::airpump_code();
  EXPECT_NEAR(b.AirPumpFlow, 1.64f, 0.02f);
}

}  // namespace
