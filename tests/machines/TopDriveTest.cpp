// Top drive on the reference rig: drilling ramp and torque, the spin and
// torque modes of making up and breaking out, and the coast-down.
#include <gtest/gtest.h>

#include "consoles/CTopDrivePanelVariables.h"
#include "machines/MachineTest.h"

namespace MachineTests {
namespace {

using namespace CTopDrivePanelVariables;
using namespace TdsConnectionModesEnum;

constexpr double FtLbfPerNm = 0.73756215;
constexpr double DriveInertia = 46.522682;       // kg m2
constexpr double StringInertiaTenth = 44.225;    // one tenth of 442.25 kg m2
// 19.3 of command per step through gear 4.825: 4 rpm per 0.1 s = 4.18879 rad/s2.
constexpr double RampAcceleration = 4.0 * 3.14159265 / 30.0 / 0.1;

class TopDriveTest : public MachineTest {
 protected:
  static void Steps(int n) { Run(n, TopDriveMain::TopDrive_Step); }
  static TopDriveStateType& Drive() { return data.State.TopDrive; }
  static auto& Panel() { return data.Equipments.TopDrivePanel; }
  static void Set(std::int32_t power, std::int32_t mode, float knob, std::int32_t connection) {
    Panel().TopDriveTdsPowerState = power;
    Panel().TopDriveDrillTorqueState = mode;
    Panel().RpmKnob = knob;
    Signals().TdsConnectionModes = connection;
  }
};

TEST_F(TopDriveTest, DrillingWithTheStemMadeUpReaches200Rpm) {
  Set(TdsPower_Fwd, TdsMu_Drill, 250.0f, MadeUp);
  Steps(10);
  // (46.522682 + 44.225) x 4.18879 x 0.73756215 = 280.4 ft lbf with no load.
  EXPECT_NEAR(Drive().GaugeTorque, (DriveInertia + StringInertiaTenth) * RampAcceleration * FtLbfPerNm, 0.1);
  EXPECT_NEAR(Drive().GaugeTorque, 280.4, 0.1);
  Steps(40);
  EXPECT_NEAR(Drive().Rpm, 200.0f, 1e-3f);  // 964.9996 of command after 50 steps
  Steps(1);
  EXPECT_EQ(Drive().MotorCommand, 965.0f);
  EXPECT_NEAR(Drive().Rpm, 200.0f, 1e-4f);
  EXPECT_NEAR(Panel().TopDriveRpmGauge, 200.0f, 1e-4f);
  EXPECT_EQ(Panel().TopDriveTdsPowerLed, 1);
  EXPECT_TRUE(Drive().PowerOn);
  EXPECT_EQ(Drive().DirectionFlag, -1);

  // A heavy string load shows at most the cap.
  data.State.TorqueDrag.StringTorqueOutput = 5000.0;
  Steps(1);
  EXPECT_EQ(Panel().TopDriveTorqueGauge, 1500.0f);
  data.State.TorqueDrag.StringTorqueOutput = 1000.0;
  Steps(1);
  EXPECT_NEAR(Panel().TopDriveTorqueGauge, 1000.0f, 0.1f);
}

TEST_F(TopDriveTest, AKnobBelowZeroLeavesTheDriveAtRest) {
  // Drilling at knob -500 would turn the string backwards at 400 rpm, past
  // the 200 rpm cap; below its scale the knob commands rest.
  Set(TdsPower_Fwd, TdsMu_Drill, -500.0f, MadeUp);
  Steps(60);
  EXPECT_EQ(Drive().MotorCommand, 0.0f);
  EXPECT_EQ(Drive().Rpm, 0.0f);
  EXPECT_EQ(Panel().TopDriveRpmGauge, 0.0f);
  EXPECT_EQ(Panel().TopDriveTorqueGauge, 0.0f);
}

TEST_F(TopDriveTest, OnlyAMadeUpStemInDrillModeTurnsTheString) {
  Set(TdsPower_Fwd, TdsMu_Drill, 300.0f, Free);
  Steps(70);
  // The stem turns in the air: its gauge shows the uncapped motor speed,
  // 300 / 250 x 965 / 4.825 = 240 rpm, past the 200 rpm cap.
  EXPECT_EQ(Drive().Rpm, 0.0f);
  EXPECT_NEAR(Drive().GaugeRpm, 240.0f, 1e-3f);
  EXPECT_EQ(Drive().GaugeTorque, 0.0f);
  EXPECT_EQ(Drive().StringInertia, 0.0f);
}

TEST_F(TopDriveTest, SolverTableForwardAndReverse) {
  struct Case {
    const char* name;
    std::int32_t mode;
    float knob;
    float torqueKnob;
    std::int32_t connection;
    std::int32_t fault;
    float rpmForward, torqueForward, rpmReverse, torqueReverse;
  };
  const Case cases[] = {
      {"torque mode, knob up", TdsMu_Torq, 100.0f, 5.0f, MadeUp, 1, 0, 0, 0, 0},
      // Make-up torque max(1000, knob / 10 x 60000); break-out 2000.
      {"make-up / break-out", TdsMu_Torq, 0.0f, 5.0f, MadeUp, 0, 0, 30000, 0, 2000},
      {"make-up at a low limit", TdsMu_Torq, 0.0f, 0.1f, MadeUp, 0, 0, 1000, 0, 2000},
      {"torque mode, spun in", TdsMu_Torq, 0.0f, 5.0f, SpunIn, 0, 0, 1000, 0, 1000},
      {"spin, free", TdsMu_Spine, 0.0f, 0.0f, Free, 0, 30, 0, 30, 0},
      {"spin, spun in", TdsMu_Spine, 0.0f, 0.0f, SpunIn, 0, 0, 1000, 30, 1000},
      {"spin, made up", TdsMu_Spine, 0.0f, 0.0f, MadeUp, 0, 0, 0, 0, 0},
      {"drill, spun in, knob down", TdsMu_Drill, 0.0f, 0.0f, SpunIn, 0, 0, 0, 0, 0},
      {"drill, spun in, knob up", TdsMu_Drill, 100.0f, 0.0f, SpunIn, 1, 0, 0, 0, 0},
      {"mode switch in no position", 7, 100.0f, 0.0f, MadeUp, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    for (std::int32_t power : {TdsPower_Fwd, TdsPower_Rev}) {
      LoadRig();
      Set(power, c.mode, c.knob, c.connection);
      Panel().TopDriveTorqueLimitKnob = c.torqueKnob;
      Steps(5);
      const bool forward = power == TdsPower_Fwd;
      const char* way = forward ? " forward" : " reverse";
      EXPECT_EQ(Panel().TopDriveOperationFaultLed, c.fault) << c.name << way;
      EXPECT_EQ(Panel().TopDriveRpmGauge, forward ? c.rpmForward : c.rpmReverse) << c.name << way;
      EXPECT_EQ(Panel().TopDriveTorqueGauge, forward ? c.torqueForward : c.torqueReverse) << c.name << way;
      EXPECT_EQ(Drive().Rpm, 0.0f) << c.name << way;
      EXPECT_EQ(Drive().DirectionFlag, forward ? -1 : 1) << c.name << way;
    }
  }
}

TEST_F(TopDriveTest, TorqueModeWithTheStemFreeOnlyClearsTheFaultLamp) {
  Set(TdsPower_Fwd, TdsMu_Torq, 100.0f, Free);
  Steps(2);
  EXPECT_EQ(Panel().TopDriveOperationFaultLed, 1);
  Set(TdsPower_Off, TdsMu_Torq, 0.0f, Free);
  Steps(3);  // coasted down and stopped: the direction is forgotten
  EXPECT_EQ(Drive().DirectionFlag, 0);
  Set(TdsPower_Rev, TdsMu_Spine, 0.0f, Free);
  Steps(1);  // spin, free, reverse: 30 rpm, direction reverse
  Set(TdsPower_Rev, TdsMu_Torq, 0.0f, Free);
  Steps(3);
  EXPECT_EQ(Panel().TopDriveOperationFaultLed, 0);
  EXPECT_EQ(Panel().TopDriveRpmGauge, 30.0f);  // left as it was
  EXPECT_EQ(Drive().DirectionFlag, 1);
}

TEST_F(TopDriveTest, SpinningOutAfterAReverseBreakOutShows30Rpm) {
  Set(TdsPower_Rev, TdsMu_Torq, 0.0f, MadeUp);
  Steps(3);
  EXPECT_EQ(Panel().TopDriveTorqueGauge, 2000.0f);
  EXPECT_EQ(Drive().DirectionFlag, 1);
  Set(TdsPower_Rev, TdsMu_Spine, 0.0f, SpunIn);
  Steps(3);
  EXPECT_EQ(Panel().TopDriveRpmGauge, 30.0f);
  EXPECT_EQ(Panel().TopDriveTorqueGauge, 1000.0f);
}

TEST_F(TopDriveTest, SwitchedOffAtFullSpeedItCoastsInItsDirectionThenStops) {
  Set(TdsPower_Fwd, TdsMu_Drill, 250.0f, MadeUp);
  Steps(60);
  Panel().TopDriveTdsPowerState = TdsPower_Off;
  float previous = Drive().MotorCommand;
  int coasting = 0;
  for (int i = 0; i < 40 && Drive().MotorCommand > 0.0f; ++i) {
    Steps(1);
    if (Drive().MotorCommand == 0.0f) break;
    ++coasting;
    // Twice the command rate: 386 per second, 38.6 per step.
    EXPECT_NEAR(previous - Drive().MotorCommand, 38.6f, 1e-3f);
    EXPECT_EQ(Drive().DirectionFlag, -1);
    EXPECT_NEAR(Drive().Rpm, Drive().MotorCommand / 4.825f, 1e-3f);
    EXPECT_EQ(Panel().TopDriveTdsPowerLed, 0);
    EXPECT_FALSE(Drive().PowerOn);
    previous = Drive().MotorCommand;
  }
  // 965 / 38.6 = 25 steps; the drive stops once a step's fall would reach 0.
  EXPECT_GE(coasting, 23);
  EXPECT_LE(coasting, 25);
  EXPECT_EQ(Drive().Rpm, 0.0f);
  EXPECT_EQ(Drive().GaugeRpm, 0.0f);
  EXPECT_EQ(Drive().GaugeTorque, 0.0f);
  EXPECT_EQ(Drive().DirectionFlag, 0);
  EXPECT_EQ(Panel().TopDriveRpmGauge, 0.0f);
}

TEST_F(TopDriveTest, APowerSwitchInNoKnownPositionLightsThePowerLampOnly) {
  Set(TdsPower_Fwd, TdsMu_Drill, 250.0f, MadeUp);
  Steps(60);
  Panel().TopDriveTdsPowerState = 2;
  Steps(40);  // coasts down as if switched off
  EXPECT_TRUE(Drive().PowerOn);
  EXPECT_EQ(Panel().TopDriveTdsPowerLed, 1);
  EXPECT_EQ(Drive().MotorCommand, 0.0f);
  EXPECT_EQ(Drive().Rpm, 0.0f);
  EXPECT_EQ(Drive().DirectionFlag, 0);
}

TEST_F(TopDriveTest, StopLogsAndStartDoesNothing) {
  Set(TdsPower_Fwd, TdsMu_Drill, 250.0f, MadeUp);
  Steps(5);
  const TopDriveStateType before = Drive();
  TopDriveMain::TopDrive_Start();
  TopDriveMain::TopDrive_Stop();
  EXPECT_EQ(Drive().MotorCommand, before.MotorCommand);
  EXPECT_EQ(Drive().Rpm, before.Rpm);
}

}  // namespace
}  // namespace MachineTests
