// Mud pumps and cement pump on the reference rig (120 SPM mud pumps, a
// 100 SPM cement pump), and the SCR-lamp routine of the same step.
#include <gtest/gtest.h>

#include <cmath>

#include "core/FrontEndRecords.h"
#include "core/SimulationVariables.h"
#include "machines/PumpsMain.h"
#include "mudsystem/MudSystemModule.h"
#include "network/CManifolds.h"
#include "support/ReferenceRig.h"
#include "support/StateFixture.h"

namespace {

constexpr double GalPerStroke = 1.6472;  // 0.04 x 41.18

class PumpsTest : public TestSupport::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ReferenceRig::Load();
    CManifolds::Pathfinding_Init();
    PumpsMain::Pump1_Init();
    data.Equipments.Drilling.AssignmentSwitch = 1;
  }
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) PumpsMain::Pump1_Step();
  }
  static PumpType& Pump(int p) { return data.State.Pumps.Pump(p); }
  // One step at the console's starting throttle (-1) arms the latch; then the
  // throttle goes to `throttle`.
  static void ArmAndSet(double& throttleField, double throttle) {
    Steps(1);
    throttleField = throttle;
  }
  auto& Console() { return data.Equipments.Drilling; }
};

TEST_F(PumpsTest, MudPump1RampsToFullSpeedAndOpensItsValve) {
  Console().MP1CPSwitch = -1;
  ArmAndSet(Console().MP1Throttle, 965.0);
  Steps(50);
  // 50 steps of 19.3 in single precision fall just short of 965.
  EXPECT_NEAR(Pump(1).Command, 964.9996f, 2e-4f);
  EXPECT_LT(Pump(1).Command, 965.0f);
  Steps(1);
  EXPECT_EQ(Pump(1).Command, 965.0f);
  // 965 is the 120 SPM maximum; 120 x 1.6472 = 197.664 gpm.
  EXPECT_NEAR(Pump(1).Flow, 120.0 * GalPerStroke, 1e-3);
  // 965 / (965 / 120) is a hair under 120 in single precision; the sound
  // level truncates it.
  EXPECT_NEAR(Pump(1).SpmInteger, 120, 1);
  EXPECT_EQ(Pump(1).Running, 1);
  EXPECT_TRUE(CManifolds::IsValveOpen(16));
  EXPECT_NEAR(data.Equipments.DataDisplay.MP1SPMGauge, 120.0, 1e-4);
  EXPECT_NEAR(data.Equipments.DrillingWatch.SPM1, 120.0, 1e-4);
  EXPECT_EQ(Console().MP1BLWR, 1);
  EXPECT_EQ(CSounds::Sounds.MP1, Pump(1).SpmInteger);
  EXPECT_EQ(CSounds::Sounds.BlowerMP1, -1);
  EXPECT_FALSE(CManifolds::IsValveOpen(17));
  EXPECT_FALSE(CManifolds::IsValveOpen(18));
}

TEST_F(PumpsTest, CementPumpAndMudPump2AddUpInTheTotals) {
  Console().MP1CPSwitch = 1;  // the MP1/CP throttle drives the cement pump
  Console().MP2Switch = true;
  Steps(1);
  Console().MP1Throttle = 965.0;
  Console().MP2Throttle = 965.0;
  Steps(51);
  // Cement pump: 100 SPM x 1.6472 = 164.72 gpm; mud pump 2: 197.664 gpm.
  EXPECT_NEAR(Pump(3).Flow, 164.72, 1e-3);
  EXPECT_NEAR(Pump(2).Flow, 197.664, 1e-3);
  EXPECT_EQ(Pump(1).Flow, 0.0f);
  EXPECT_NEAR(data.State.Pumps.TotalFlow, 164.72 + 197.664, 2e-3);
  EXPECT_NEAR(data.State.Pumps.TotalSpm, 220.0, 1e-3);
  EXPECT_TRUE(CManifolds::IsValveOpen(17));
  EXPECT_TRUE(CManifolds::IsValveOpen(18));
  EXPECT_FALSE(CManifolds::IsValveOpen(16));
  // The MP1 gauge shows the cement pump while the switch selects it.
  EXPECT_NEAR(data.Equipments.DataDisplay.MP1SPMGauge, 100.0, 1e-4);
  EXPECT_NEAR(data.Equipments.DrillingWatch.SPM1, 100.0, 1e-4);
  EXPECT_NEAR(data.Equipments.DrillingWatch.SPM2, 120.0, 1e-4);
  EXPECT_NEAR(CSounds::Sounds.MP3, 100, 1);

  // 772 of 965 is 80 % of the cement pump's maximum: 80 SPM, 131.776 gpm.
  Console().MP1Throttle = 772.0;
  Steps(11);
  EXPECT_NEAR(Pump(3).Flow, 80.0 * GalPerStroke, 1e-3);
  EXPECT_NEAR(data.State.Pumps.TotalSpm, 200.0, 1e-3);
}

TEST_F(PumpsTest, SwitchedOffThePumpCoastsAndClosesItsValveAtZeroFlow) {
  Console().MP1CPSwitch = -1;
  ArmAndSet(Console().MP1Throttle, 965.0);
  Steps(51);
  Console().MP1CPSwitch = 0;
  float previous = Pump(1).Command;
  int steps = 0;
  while (Pump(1).Flow > 0.0f && steps < 100) {
    Steps(1);
    ++steps;
    if (Pump(1).Flow > 0.0f) {
      // Coasting at 193 per second, the valve stays open and the lamp dark.
      EXPECT_NEAR(previous - Pump(1).Command, 19.3f, 1e-3f) << "step " << steps;
      EXPECT_TRUE(CManifolds::IsValveOpen(16)) << "step " << steps;
      EXPECT_EQ(Console().MP1BLWR, 0);
    }
    previous = Pump(1).Command;
  }
  // 965 / 19.3 = 50 steps, and as on the way up single precision leaves a
  // few ten-thousandths for a 51st.
  EXPECT_GE(steps, 50);
  EXPECT_LE(steps, 51);
  EXPECT_EQ(Pump(1).Running, 0);
  EXPECT_FALSE(CManifolds::IsValveOpen(16));
}

TEST_F(PumpsTest, AboveMaximumPressureThePumpHoldsItsHydraulicPower) {
  Console().MP1CPSwitch = -1;
  MudSystemModule::PumpPressure1 = 7500.0;
  ArmAndSet(Console().MP1Throttle, 965.0);
  // Each step ramps by 19.3 and then scales by 6000 / 7500 = 0.8.
  float c = 0.0f;
  for (int i = 1; i <= 20; ++i) {
    Steps(1);
    c = 0.8f * (c + 19.3f);
    ASSERT_NEAR(Pump(1).Command, c, 1e-3f) << "step " << i;
  }
  Steps(200);
  // Fixed point c = 0.8 (c + 19.3): 77.2, that is 77.2 x 120 / 965 = 9.6 SPM.
  EXPECT_NEAR(Pump(1).Command, 77.2f, 1e-3f);
  EXPECT_NEAR(Pump(1).Flow, 9.6 * GalPerStroke, 1e-3);
  EXPECT_EQ(Pump(1).SpmInteger, 9);
}

TEST_F(PumpsTest, PowerLimitNeedsNoEfficiencyAndABlownPopOffRemovesIt) {
  Console().MP1CPSwitch = -1;
  MudSystemModule::PumpPressure1 = 7500.0;
  ArmAndSet(Console().MP1Throttle, 965.0);
  Steps(300);
  const float withEfficiency = Pump(1).Flow;

  // The configured efficiency plays no part in the limit: efficiency 0
  // (the record's initial value) gives the same finite flow.
  TestSupport::ResetAll();
  ReferenceRig::Load();
  data.Configuration.Pumps.MudPump1MechanicalEfficiency = 0.0;
  PumpsMain::Pump1_Init();
  data.Equipments.Drilling.AssignmentSwitch = 1;
  Console().MP1CPSwitch = -1;
  MudSystemModule::PumpPressure1 = 7500.0;
  ArmAndSet(Console().MP1Throttle, 965.0);
  Steps(300);
  EXPECT_TRUE(std::isfinite(Pump(1).Flow));
  EXPECT_EQ(Pump(1).Flow, withEfficiency);
  EXPECT_NEAR(Pump(1).Flow, 9.6 * GalPerStroke, 1e-3);

  // A blown pop-off valve leaves no pressure to limit against.
  Pump(1).BlowPopOffValve = 1;
  Steps(60);
  EXPECT_EQ(Pump(1).Pressure, 0.0f);
  EXPECT_NEAR(Pump(1).Flow, 120.0 * GalPerStroke, 1e-3);
}

TEST_F(PumpsTest, APumpWithoutMaximumIsAbsent) {
  data.Configuration.Pumps.MudPump1Maximum = 0.0;
  PumpsMain::Pump1_Init();
  Console().MP1CPSwitch = -1;
  MudSystemModule::PumpPressure1 = 7500.0;
  ArmAndSet(Console().MP1Throttle, 965.0);
  Steps(60);
  EXPECT_EQ(Pump(1).Flow, 0.0f);
  EXPECT_EQ(Pump(1).Running, 0);
  EXPECT_EQ(Pump(1).SpmInteger, 0);
  EXPECT_FALSE(CManifolds::IsValveOpen(16));
  EXPECT_EQ(data.Equipments.DataDisplay.MP1SPMGauge, 0.0);
  EXPECT_EQ(data.Equipments.DrillingWatch.SPM1, 0.0);
  EXPECT_EQ(data.State.Pumps.TotalFlow, 0.0f);
  EXPECT_EQ(data.State.Pumps.TotalSpm, 0.0f);
}

TEST_F(PumpsTest, AThrottleBelowItsScaleDeliversNoFlow) {
  // The console starts at -1: a pump switched on before the throttle moves
  // runs at zero, never backwards.
  Console().MP1CPSwitch = -1;
  Steps(5);
  EXPECT_EQ(Pump(1).ThrottleZeroLatch, 1);
  EXPECT_EQ(Pump(1).Command, 0.0f);
  EXPECT_EQ(Pump(1).Flow, 0.0f);
  EXPECT_EQ(data.State.Pumps.TotalSpm, 0.0f);
}

TEST_F(PumpsTest, NothingRunsUntilTheThrottleHasBeenAtZero) {
  Console().MP1CPSwitch = -1;
  Console().MP1Throttle = 965.0;
  Steps(20);
  EXPECT_EQ(Pump(1).Flow, 0.0f);
  EXPECT_EQ(Console().MP1BLWR, 1);  // selected and healthy: the blower runs
  Console().MP1Throttle = 0.0;
  Steps(1);
  Console().MP1Throttle = 965.0;
  Steps(10);
  EXPECT_GT(Pump(1).Flow, 0.0f);
}

TEST_F(PumpsTest, AFailedPumpStaysOffWithItsLampDark) {
  struct Case {
    const char* name;
    void (*fail)();
  };
  const Case cases[] = {
      {"failure warning", [] { data.Warnings.Pump1Failure = true; }},
      {"power fail", [] { data.State.Pumps.Pump(1).PowerFail = 1; }},
  };
  for (const Case& c : cases) {
    TestSupport::ResetAll();
    ReferenceRig::Load();
    PumpsMain::Pump1_Init();
    Console().AssignmentSwitch = 1;
    Console().MP1CPSwitch = -1;
    c.fail();
    ArmAndSet(Console().MP1Throttle, 965.0);
    Steps(20);
    EXPECT_EQ(Pump(1).Flow, 0.0f) << c.name;
    EXPECT_EQ(Console().MP1BLWR, 0) << c.name;
    EXPECT_EQ(CSounds::Sounds.BlowerMP1, -1) << c.name;  // selected: its blower still sounds
  }
}

TEST_F(PumpsTest, SwitchingFromMudPump1ToTheCementPumpWaitsForAZeroThrottle) {
  Console().MP1CPSwitch = -1;
  ArmAndSet(Console().MP1Throttle, 965.0);
  Steps(51);
  Console().MP1CPSwitch = 1;
  Steps(10);
  // Mud pump 1 coasts: 965 - 10 x 19.3; the cement pump waits.
  EXPECT_NEAR(Pump(1).Command, 772.0f, 1e-3f);
  EXPECT_EQ(Pump(3).Command, 0.0f);
  Console().MP1Throttle = 0.0;
  Steps(1);
  Console().MP1Throttle = 965.0;
  Steps(51);
  EXPECT_NEAR(Pump(3).Flow, 164.72, 1e-3);
  EXPECT_EQ(Pump(1).Flow, 0.0f);
}

TEST_F(PumpsTest, StrokeGaugeMalfunctionBlanksTheMudPumpGaugeOnly) {
  Console().MP1CPSwitch = -1;
  Console().MP2Switch = true;
  Pump(1).StrokesGaugeFail = 1;
  Pump(2).StrokesGaugeFail = 1;
  Steps(1);
  Console().MP1Throttle = 965.0;
  Console().MP2Throttle = 965.0;
  Steps(51);
  EXPECT_NEAR(Pump(1).Flow, 197.664, 1e-3);
  EXPECT_NEAR(Pump(2).Flow, 197.664, 1e-3);
  EXPECT_EQ(data.Equipments.DataDisplay.MP1SPMGauge, 0.0);
  EXPECT_EQ(data.Equipments.DrillingWatch.SPM1, 0.0);
  EXPECT_EQ(data.Equipments.DataDisplay.MP2SPMGauge, 0.0);
  EXPECT_EQ(data.Equipments.DrillingWatch.SPM2, 0.0);

  // The cement pump's reading on the MP1 gauge has no malfunction factor.
  Console().MP1CPSwitch = 1;
  Console().MP1Throttle = 0.0;
  Steps(1);
  Console().MP1Throttle = 965.0;
  Steps(51);
  EXPECT_NEAR(data.Equipments.DataDisplay.MP1SPMGauge, 100.0, 1e-4);
  EXPECT_NEAR(data.Equipments.DrillingWatch.SPM1, 100.0, 1e-4);
}

TEST_F(PumpsTest, MudPump2SwitchIsOnWhateverWordTheFrontEndWrites) {
  Console().MP2Switch = Logical::FromWord(1);
  ArmAndSet(Console().MP2Throttle, 965.0);
  Steps(51);
  EXPECT_NEAR(Pump(2).Flow, 197.664, 1e-3);
}

TEST_F(PumpsTest, TorqueLimitGaugeFollowsItsKnob) {
  Console().RTTorqueLimitKnob = 10.0;
  Steps(1);
  EXPECT_EQ(Console().RTTorqueLimitGauge, 7000.0);
  Console().RTTorqueLimitKnob = 5.0;
  Steps(1);
  EXPECT_EQ(Console().RTTorqueLimitGauge, 3500.0);
  data.State.RotaryTable.GaugesProblems_TorqueLimit = 1;
  Steps(1);
  EXPECT_EQ(Console().RTTorqueLimitGauge, 0.0);
}

}  // namespace
