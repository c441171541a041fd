// Rotary table on the reference rig: ramp, engagement with the string,
// torque from inertia and string load, malfunctions and gauges.
#include <gtest/gtest.h>

#include <cmath>

#include "core/FrontEndRecords.h"
#include "machines/MachineTest.h"
#include "support/FrontEndStandIn.h"

namespace MachineTests {
namespace {

constexpr double FtLbfPerNm = 0.73756215;
constexpr double TableInertia = 46.522682;  // kg m2
// 0.0421401 x 10,494.76 lb ft2: the reference string's 0.125 (OD^2 + ID^2) W
// summed over bit, sub, collars, heavy-weight and drill pipe.
constexpr double StringInertia = 442.25;
// A 6-per-step command ramp through gear 4.825: 6 / 4.825 rpm per 0.1 s,
// that is 1.30221 rad/s2.
constexpr double RampAcceleration = 6.0 / 4.825 * 3.14159265 / 30.0 / 0.1;

class RotaryTableTest : public MachineTest {
 protected:
  static void Steps(int n) { Run(n, RotaryTableMain::RotaryTable_Step); }
  static RotaryTableStateType& Table() { return data.State.RotaryTable; }
  // Forward at `throttle`, after one step at zero to arm the latch.
  static void Start(double throttle) {
    Console().RTSwitch = 1;
    Console().RTThrottle = 0.0;
    Steps(1);
    Console().RTThrottle = throttle;
  }
};

TEST_F(RotaryTableTest, FullThrottleReachesTheSpeedCapOnStep161) {
  Start(965.0);
  Steps(160);
  EXPECT_NEAR(Table().Rpm, 960.0 / 4.825, 1e-3);  // 160 x 6 of command
  Steps(1);
  // 965 / 4.825 = 200, the cap.
  EXPECT_NEAR(Table().Rpm, 200.0, 1e-3);
  EXPECT_NEAR(data.State.RotaryTable.StringRpm, 200.0f, 1e-3f);
  EXPECT_NEAR(data.Equipments.DataDisplay.RotaryRPMGauge, 200.0, 1e-3);
  EXPECT_NEAR(data.Equipments.DrillingWatch.RPM, 200.0, 1e-3);
  EXPECT_EQ(Console().RTBLWR, 1);
  EXPECT_EQ(CSounds::Sounds.BlowerRT, -1);
  EXPECT_NEAR(CSounds::Sounds.RT, 200, 1);
  Steps(20);
  EXPECT_LE(Table().Rpm, 200.0);
}

TEST_F(RotaryTableTest, ForwardWaitsForAZeroThrottleAndReverseDoesNot) {
  Console().RTSwitch = 1;
  Console().RTThrottle = 965.0;
  Steps(20);
  EXPECT_EQ(Table().Rpm, 0.0);
  EXPECT_EQ(Console().RTBLWR, 1);  // assigned and switched: the blower runs

  Console().RTSwitch = -1;
  Steps(10);
  EXPECT_NEAR(Table().Command, 60.0f, 1e-3f);
}

TEST_F(RotaryTableTest, RampTorqueAcceleratesTableAndString) {
  // Mode 1: top drive free, nothing in the elevator, the table turns the string.
  Start(965.0);
  Steps(20);
  EXPECT_EQ(Table().EngagementMode, RotaryEngagementMode::TopDriveRigTurnsString);
  EXPECT_NEAR(Table().StringInertia, StringInertia, 0.01);
  // (46.522682 + 442.25) x 1.30221 x 0.73756215 = 469.4 ft lbf.
  EXPECT_NEAR(Table().Torque, (TableInertia + StringInertia) * RampAcceleration * FtLbfPerNm, 0.1);
  EXPECT_NEAR(Table().Torque, 469.4, 0.1);
  EXPECT_NEAR(data.Equipments.DrillingWatch.Torque, Table().Torque, 1e-9);
}

TEST_F(RotaryTableTest, TurningFreeOnlyTheTableIsAccelerated) {
  struct Case {
    const char* name;
    void (*rig)();
    std::int32_t mode;
  };
  const Case cases[] = {
      {"top-drive rig, stem made up, slips not set",
       [] { Signals().TdsConnectionModes = TdsConnectionModesEnum::MadeUp; },
       RotaryEngagementMode::TopDriveRigTurnsFree},
      {"kelly rig, bushing out, no slips",
       [] { data.Configuration.Hoisting.DriveTypeAbrasiveness = CHoistingVariables::Kelly_DriveType; },
       RotaryEngagementMode::KellyRigTurnsFree},
  };
  for (const Case& c : cases) {
    LoadRig();
    c.rig();
    data.State.TorqueDrag.StringTorqueOutput = 1000.0;  // the string is not on the table
    Start(965.0);
    Steps(20);
    EXPECT_EQ(Table().EngagementMode, c.mode) << c.name;
    EXPECT_GT(Table().Rpm, 20.0) << c.name;
    EXPECT_EQ(Table().StringRpm, 0.0f) << c.name;
    // 46.522682 x 1.30221 x 0.73756215 = 44.7 ft lbf.
    EXPECT_NEAR(Table().Torque, TableInertia * RampAcceleration * FtLbfPerNm, 0.05) << c.name;
    EXPECT_NEAR(Table().Torque, 44.7, 0.05) << c.name;
  }
}

TEST_F(RotaryTableTest, AtSteadySpeedTheGaugeShowsTheStringTorqueUpToTheCap) {
  Start(965.0);
  Steps(170);
  data.State.TorqueDrag.StringTorqueOutput = 1000.0;
  Steps(1);
  // 1000 ft lbf x 12 x 0.112984 N m per in lbf x 0.73756215 = 1000 ft lbf.
  EXPECT_NEAR(Table().Torque, 1000.0, 0.1);
  EXPECT_NEAR(data.Equipments.DataDisplay.RotaryTorqueGauge, 1000.0, 0.1);
  data.State.TorqueDrag.StringTorqueOutput = 2000.0;
  Steps(1);
  EXPECT_EQ(Table().Torque, 1500.0);
}

TEST_F(RotaryTableTest, OneCasePerEngagementMode) {
  using namespace RotaryEngagementMode;
  struct Case {
    const char* name;
    void (*rig)();
    std::int32_t mode;
    bool stringTurns;
    bool tableTurns;
  };
  const Case cases[] = {
      {"top drive free, elevator empty", [] {}, TopDriveRigTurnsString, true, true},
      {"string in the elevator, slips released",
       [] {
         Signals().TdsElevatorModes = TdsElevatorModesEnum::String;
         Signals().Slips = SlipsEnum::Released;
       },
       TopDriveRigTurnsFree, false, true},
      {"top-drive rig, slips set",
       [] {
         Signals().TdsConnectionModes = TdsConnectionModesEnum::MadeUp;
         Signals().Slips = SlipsEnum::Set;
       },
       TopDriveRigSlipsSet, false, false},
      {"kelly bushing in the table",
       [] {
         data.Configuration.Hoisting.DriveTypeAbrasiveness = CHoistingVariables::Kelly_DriveType;
         TestSupport::FrontEnd::SetFacts({.IsKellyBushingSetInTable = true});
       },
       KellyRigTurnsString, true, true},
      {"kelly rig, slips set",
       [] {
         data.Configuration.Hoisting.DriveTypeAbrasiveness = CHoistingVariables::Kelly_DriveType;
         Signals().Slips = SlipsEnum::Set;
       },
       KellyRigTurnsString, true, true},
      {"kelly rig, bushing out, slips not set",
       [] { data.Configuration.Hoisting.DriveTypeAbrasiveness = CHoistingVariables::Kelly_DriveType; },
       KellyRigTurnsFree, false, true},
  };
  for (const Case& c : cases) {
    LoadRig();
    c.rig();
    Start(965.0);
    Steps(30);
    EXPECT_EQ(Table().EngagementMode, c.mode) << c.name;
    EXPECT_EQ(Table().StringRpm > 0.0f, c.stringTurns) << c.name;
    EXPECT_EQ(Table().Rpm > 0.0, c.tableTurns) << c.name;
    EXPECT_EQ(Table().StringInertia > 0.0f, c.stringTurns) << c.name;
  }

  // A drive type of neither kind keeps the last engagement.
  LoadRig();
  Start(965.0);
  Steps(5);
  data.Configuration.Hoisting.DriveTypeAbrasiveness = 2;
  Signals().Slips = SlipsEnum::Set;
  Steps(5);
  EXPECT_EQ(Table().EngagementMode, TopDriveRigTurnsString);
}

TEST_F(RotaryTableTest, SlipsSetOnATopDriveRigStopTheTableAtOnce) {
  Start(965.0);
  Steps(100);
  ASSERT_GT(Table().Rpm, 100.0);
  Signals().TdsConnectionModes = TdsConnectionModesEnum::MadeUp;
  Signals().Slips = SlipsEnum::Set;
  Steps(1);
  EXPECT_EQ(Table().Rpm, 0.0);
  EXPECT_EQ(Table().StringRpm, 0.0f);
  EXPECT_EQ(Table().Torque, 0.0);
}

TEST_F(RotaryTableTest, MotorFailureCoastsThePoweredTable) {
  Start(965.0);
  Steps(100);
  const float command = Table().Command;
  data.State.RotaryTable.RotaryProblems_MotorFail = 1;
  Steps(10);
  // 60 per second: 6 of command per step.
  EXPECT_NEAR(command - Table().Command, 60.0f, 1e-3f);
  EXPECT_EQ(Console().RTBLWR, 1);
  EXPECT_EQ(CSounds::Sounds.BlowerRT, -1);
  Steps(200);
  EXPECT_EQ(Table().Rpm, 0.0);
}

TEST_F(RotaryTableTest, GaugeMalfunctionsBlankTheirGauges) {
  Start(965.0);
  Steps(170);
  data.State.TorqueDrag.StringTorqueOutput = 1000.0;
  data.State.RotaryTable.GaugesProblems_RotaryRpm = 1;
  data.State.RotaryTable.GaugesProblems_RotaryTorque = 1;
  Steps(1);
  EXPECT_NEAR(Table().Rpm, 200.0, 1e-3);
  EXPECT_NEAR(Table().Torque, 1000.0, 0.1);
  EXPECT_EQ(data.Equipments.DataDisplay.RotaryRPMGauge, 0.0);
  EXPECT_EQ(data.Equipments.DataDisplay.RotaryTorqueGauge, 0.0);
  EXPECT_EQ(data.Equipments.DrillingWatch.Torque, 0.0);
}

TEST_F(RotaryTableTest, AThrottleBelowZeroLeavesTheTableAtRest) {
  // Forward at -965 would turn table and string backwards past the speed
  // cap; below its scale the throttle commands rest.
  Start(-965.0);
  Steps(200);
  EXPECT_EQ(Table().Command, 0.0f);
  EXPECT_EQ(Table().Rpm, 0.0);
  EXPECT_EQ(Table().StringRpm, 0.0f);
  EXPECT_EQ(Table().Torque, 0.0);
}

TEST_F(RotaryTableTest, SwitchedOffTheTableCoastsAndTheLatchMustBeReArmed) {
  Start(965.0);
  Steps(170);
  Console().RTSwitch = 0;
  Steps(10);
  EXPECT_NEAR(Table().Command, 905.0f, 1e-3f);
  EXPECT_EQ(Console().RTBLWR, 0);
  Console().RTSwitch = 1;
  Steps(10);
  EXPECT_NEAR(Table().Command, 845.0f, 1e-3f);  // still coasting: the throttle never came back to 0
}

}  // namespace
}  // namespace MachineTests
