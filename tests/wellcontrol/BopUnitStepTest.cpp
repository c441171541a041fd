// The accumulator unit's step: charge pumps, bottle limit, manifold
// regulation, the annular regulator and chart, flow areas and gauges.
#include <gtest/gtest.h>

#include <cmath>

#include "core/FrontEndRecords.h"
#include "core/SimulationVariables.h"
#include "core/Simulator.h"
#include "network/CManifolds.h"
#include "support/BopSupport.h"
#include "support/ReferenceRig.h"
#include "support/StateFixture.h"
#include "wellcontrol/BopFunctions.h"
#include "wellcontrol/BopMain.h"

namespace {

class BopUnitStepTest : public TestSupport::StateTest {
 protected:
  void SetUp() override {
    TestSupport::StateTest::SetUp();
    BopSupport::StartReferenceUnit();
    BopSupport::StringBody5In();
  }
  // Bottles drawn down to a pressure on the curve.
  static void DrawTo(float psi) {
    data.State.BOP.AccumulatorVolume = BOP::BottleVolume(psi);
    data.State.BOP.AccumulatorPressure = psi;
  }
  BopStateType& b = data.State.BOP;
};

TEST_F(BopUnitStepTest, PrintsTheStepCountEveryStep) {
  TestSupport::BeginCaptureStdout();
  BOP::BopStack_Step();
  BOP::BopStack_Step();
  EXPECT_EQ(TestSupport::EndCaptureStdout(), " BOP_timeCounter=1\n BOP_timeCounter=2\n");
}

TEST_F(BopUnitStepTest, ElectricPumpAddsItsStepVolumeOnlyWhileOnWorkingAndAllAtRest) {
  DrawTo(2648.0f);  // below its 2700-psi start, above the air pump's 2600
  BopSupport::StepUnit();
  EXPECT_EQ(b.ElectricPumpOn, 1);
  EXPECT_EQ(b.AirPumpOn, 0);
  // 10 gpm x 0.1 s / 60 = 0.016667 gal a step, added in the next step.
  float before = b.AccumulatorVolume;
  BopSupport::StepUnit();
  EXPECT_NEAR(b.AccumulatorVolume - before, 0.016667f, 2e-5f);
  EXPECT_NEAR(b.ElectricPumpStepVolume, 0.016667f, 1e-6f);

  // A function in motion: the bottles are not charged.
  b.UpperRams.Done = 0;
  before = b.AccumulatorVolume;
  BopSupport::StepUnit();
  EXPECT_EQ(b.AccumulatorVolume, before);
  b.UpperRams.Done = 1;

  // Pumps failed: they still switch, but deliver nothing.
  b.BopProblems_AccumulatorPumpFail = 1;
  BopSupport::StepUnit();
  before = b.AccumulatorVolume;
  BopSupport::StepUnit();
  EXPECT_EQ(b.ElectricPumpOn, 1);
  EXPECT_EQ(b.ElectricPumpStepVolume, 0.0f);
  EXPECT_EQ(b.AccumulatorVolume, before);
}

TEST_F(BopUnitStepTest, AirPumpFlowFallsWithTheBottlePressure) {
  // Head (31.8 Q - 725.7) Q + 4154 against the bottles plus its line's
  // losses (the 3.4-bar fitting above all): by hand 1.64, 3.41 and 4.46 gpm.
  const struct {
    float psi, gpm;
  } cases[] = {{3000.0f, 1.64f}, {2000.0f, 3.41f}, {1500.0f, 4.46f}};
  for (const auto& c : cases) {
    b.AirPumpFlowMemo = 7.0f;
    b.AccumulatorPressure = c.psi;
    BOP::airpump_code();
    EXPECT_NEAR(b.AirPumpFlow, c.gpm, 0.05f) << c.psi;
    EXPECT_NEAR(b.AirPumpStepVolume, b.AirPumpFlow * 0.1f / 60.0f, 1e-7f);
  }
}

TEST_F(BopUnitStepTest, AirPumpStartsBelowItsStartAndStopsAboveItsStop) {
  b.AirStartPressure = 2800.0f;
  b.AirStopPressure = 3000.0f;
  DrawTo(2700.0f);
  BopSupport::StepUnit();
  EXPECT_EQ(b.AirPumpOn, 1);
  CSounds::Sounds.KoomeyAirPump = 120;
  DrawTo(3000.5f);
  b.ElectricPumpOn = 0;
  BopSupport::StepUnit();
  EXPECT_EQ(b.AirPumpOn, 0);
  EXPECT_EQ(CSounds::Sounds.KoomeyAirPump, 0);
}

TEST_F(BopUnitStepTest, AirPumpSoundsOnEachCompletedStroke) {
  // 0.029047616 gal a stroke: at 1.64 gpm a stroke every 10.6 steps.
  DrawTo(2500.0f);
  int strokes = 0, steps = 0;
  for (; steps < 200; ++steps) {
    BopSupport::StepUnit();
    if (b.AirPumpOn == 1 && CSounds::Sounds.KoomeyAirPump == 120) ++strokes;
    DrawTo(2500.0f);  // hold the bottles where the pump runs
  }
  const float perStroke = 0.029047616f / (b.AirPumpFlow * 0.1f / 60.0f);
  EXPECT_NEAR(strokes, steps / perStroke, 1.5f);
}

TEST_F(BopUnitStepTest, BottleLimitClampsPressureAndVolumeAndStopsBothPumps) {
  DrawTo(2990.0f);
  b.ElectricPumpOn = 1;
  b.AirPumpOn = 1;
  for (int i = 0; i < 100 && (b.ElectricPumpOn == 1 || b.AirPumpOn == 1); ++i) BopSupport::StepUnit();
  EXPECT_EQ(b.AccumulatorPressure, 3000.0f);
  EXPECT_EQ(b.ElectricPumpOn, 0);
  EXPECT_EQ(b.AirPumpOn, 0);
  EXPECT_NEAR(b.AccumulatorVolume, 80.11f, 0.01f);  // the curve's volume at 3000 psi
  EXPECT_EQ(b.AccumulatorVolume, b.AccumulatorFullVolume);
}

TEST_F(BopUnitStepTest, ALeakKeepsThePumpsRunningButTheBottlesAtTheirLimit) {
  // Fixed fault: the limit used to hold the gauge at 3000 psi while the pumps kept
  // filling the bottles.
  b.BopProblems_UpperRamLeak = 1;
  DrawTo(2990.0f);
  b.ElectricPumpOn = 1;
  BopSupport::StepUnit(36000);
  const float stepVolume = b.ElectricPumpOutput * 0.1f / 60.0f + b.AirPumpStepVolume;
  EXPECT_LE(b.AccumulatorVolume, 80.11f + stepVolume + 0.01f);
  EXPECT_GE(b.AccumulatorVolume, 80.11f - stepVolume - 0.01f);
  EXPECT_NEAR(BOP::BottlePressure(b.AccumulatorVolume), 3000.0f, 5.0f);
  EXPECT_EQ(b.ElectricPumpOn + b.AirPumpOn, 1);  // the electric pump runs on at the limit
  EXPECT_TRUE(b.Functions(BOP::UpperRamsRecord).LeakFlow.IsTrue());
  EXPECT_EQ(b.UpperRams.Ready, 0);
  EXPECT_FALSE(b.Functions(BOP::LowerRamsRecord).LeakFlow.IsTrue());
  EXPECT_EQ(b.ChokeLine.Ready, 1);
}

TEST_F(BopUnitStepTest, ElectricPumpAloneRechargesAStrokesDraw) {
  BopSupport::StepUnit();
  b.BopProblems_AccumulatorPumpFail = 1;
  BopSupport::StartStroke(BOP::UpperRamsRecord, BOP::Close);
  BopSupport::StrokeToEnd(BOP::UpperRamsRecord);
  const float drawn = b.AccumulatorFullVolume - b.AccumulatorVolume;
  // The 77-call stroke draws a little more than its 5.8 gal: about 5.865.
  EXPECT_GT(drawn, 5.8f);
  EXPECT_NEAR(drawn, 5.865f, 0.03f);
  b.BopProblems_AccumulatorPumpFail = 0;
  int steps = 0;
  for (; steps < 1000; ++steps) {
    BopSupport::StepUnit();
    EXPECT_EQ(b.AirPumpOn, 0);  // the bottles stay above the air pump's 2600 psi
    if (b.ElectricPumpOn == 0 && steps > 0) break;
  }
  // 5.865 gal / 0.016667 gal a step = 352 steps.
  EXPECT_NEAR(steps, drawn / (10.0f * 0.1f / 60.0f), 2.0f);
}

TEST_F(BopUnitStepTest, ManifoldHoldsItsSettingOrClimbsToTheBottlesOnBypass) {
  BopSupport::StepUnit(5);
  EXPECT_EQ(b.ManifoldPressure, 1500.0f);
  data.Equipments.BopControl.ByePassValve = -1.0;
  // No upstream loss at rest: 1/20 of the way to 3000 each step, then the
  // last 200 psi at once.
  BopSupport::StepUnit();
  EXPECT_EQ(b.BypassState, -1.0f);
  EXPECT_FLOAT_EQ(b.ManifoldPressure, 1575.0f);
  for (int step = 2; step <= 41; ++step) {
    BopSupport::StepUnit();
    // The shear flag reads the manifold of the step before: 3000 - 1500 x
    // 0.95^15 = 2306 psi after the 15th step.
    EXPECT_EQ(b.BelowShearPressure, step >= 16 ? 0 : 1) << step;
    if (step < 41) {
      EXPECT_NEAR(b.ManifoldPressure, 3000.0f - 1500.0f * std::pow(0.95f, float(step)), 0.05f) << step;
    }
  }
  EXPECT_EQ(b.ManifoldPressure, 3000.0f);
  EXPECT_EQ(data.Equipments.BopControl.ManifoldPressureGauge, 3000.0);
}

struct ChartCase {
  double pipeFeet;
  float closePressure;  // the row minimum, or 1150 with no pipe
};

TEST_F(BopUnitStepTest, AnnularChartPicksItsRowInSinglePrecision) {
  const ChartCase cases[] = {
      {1.99 / 12.0, 77.0f},   // 1.99 in: first row, compared as a 4-byte real
      {2.0 / 12.0, 73.15f},   // second row
      {5.0 / 12.0, 50.0f},    // 3.5 < d <= 5
      {12.0 / 12.0, 50.0f},   // above 10 in: the previous step's row
      {0.0, 1150.0f},         // no string
  };
  for (const ChartCase& c : cases) {
    data.State.TorqueDrag.AnnularPipeOd = c.pipeFeet;
    BopSupport::StepUnit();
    EXPECT_FLOAT_EQ(b.AnnularClosePressure, c.closePressure) << c.pipeFeet * 12.0;
  }
}

TEST_F(BopUnitStepTest, RegulatorFollowsItsSettingOrTheBottles) {
  data.Equipments.BopControl.AnnularRegulatorSetControl = 2000.0;
  BopSupport::StepUnit();
  EXPECT_EQ(b.AnnularRegulatorOutput, 1700.0);  // direct, capped
  b.AnnularRegulatorDirect = 0;
  DrawTo(1200.0f);
  b.BopProblems_AccumulatorPumpFail = 1;
  BopSupport::StepUnit();
  EXPECT_FLOAT_EQ(float(b.AnnularRegulatorOutput), 1200.0f);
}

TEST_F(BopUnitStepTest, ToolJointEnteringAClosedAnnularRaisesTheRegulator) {
  b.AnnularClosedOnString = 1;
  data.State.TorqueDrag.AnnularToolJointFraction = 0.0;
  BopSupport::StepUnit();  // closed on plain pipe: armed
  data.State.TorqueDrag.AnnularToolJointFraction = 0.25;
  for (int i = 0; i < 3; ++i) {
    BopSupport::StepUnit();
    EXPECT_DOUBLE_EQ(b.AnnularRegulatorOutput, 1500.0 + 200.0 * 0.25);
  }
  // Closed with the tool joint already in the window: nothing added.
  b.AnnularClosedOnString = 0;
  BopSupport::StepUnit();
  b.AnnularClosedOnString = 1;
  BopSupport::StepUnit();
  EXPECT_DOUBLE_EQ(b.AnnularRegulatorOutput, 1500.0);
}

TEST_F(BopUnitStepTest, RegulatorSettingReachesTheGaugeNineStepsLater) {
  BopSupport::StepUnit();
  data.Equipments.BopControl.AnnularRegulatorSetControl = 1000.0;
  for (int step = 1; step <= 10; ++step) {
    BopSupport::StepUnit();
    EXPECT_EQ(data.Equipments.BopControl.AnnularPressureGauge, step >= 10 ? 1000.0 : 1500.0) << step;
  }
}

TEST_F(BopUnitStepTest, GaugesReadZeroUnderTheirMalfunctions) {
  b.GaugesProblems_AccumulatorPressure = 1;
  b.GaugesProblems_ManifoldPressure = 1;
  b.GaugesProblems_RigAirPressure = 1;
  BopSupport::StepUnit();
  const auto& panel = data.Equipments.BopControl;
  EXPECT_EQ(panel.AccumulatorPressureGauge, 0.0);
  EXPECT_EQ(panel.ManifoldPressureGauge, 0.0);
  EXPECT_EQ(panel.AirSupplyPressureGauge, 0.0);
  b.GaugesProblems_RigAirPressure = 0;
  BopSupport::StepUnit();
  EXPECT_EQ(panel.AirSupplyPressureGauge, 120.0);
  b.OtherProblems_RigAir = 1;
  BopSupport::StepUnit();
  EXPECT_EQ(panel.AirSupplyPressureGauge, 0.0);
}

TEST_F(BopUnitStepTest, FlowAreasNeverFallBelowZero) {
  // 0.7853982 (gap^2 - od^2): 5-in pipe in the open 13.625-in bore.
  BopSupport::StepUnit();
  EXPECT_NEAR(b.UpperRamsFlowArea, 0.7853982f * (13.625f * 13.625f - 25.0f), 1e-3f);
  // Closed on the pipe: 0; a 6.5-in tool joint facing a 5-in gap: 0, not negative.
  b.UpperRamsGap = 5.0f;
  BopSupport::StepUnit();
  EXPECT_EQ(b.UpperRamsFlowArea, 0.0f);
  EXPECT_EQ(b.MinAnnularFlowArea, 0.0f);
  data.State.TorqueDrag.UpperRamsPipeOd = 6.5 / 12.0;
  BopSupport::StepUnit();
  EXPECT_EQ(b.UpperRamsFlowArea, 0.0f);
  EXPECT_EQ(b.MinAnnularFlowArea, 0.0f);
  EXPECT_GT(b.AnnularFlowArea, 0.0f);
}

TEST_F(BopUnitStepTest, FirstStepAfterTheModuleInitsReopensTheStack) {
  // Path finding, the last init, lays the network out afresh after the BOP
  // start-up: the first unit step puts the stack valves where its lamps are.
  TestSupport::ResetAll();
  ReferenceRig::Load();
  BopSupport::PanelLineUp();
  Simulator::Init_Modules();
  BopSupport::StepUnit();
  for (int v : {49, 50, 51, 52, 69}) EXPECT_TRUE(CManifolds::IsValveOpen(v).IsTrue()) << v;
  for (int v : {46, 47}) EXPECT_FALSE(CManifolds::IsValveOpen(v).IsTrue()) << v;
}

}  // namespace
