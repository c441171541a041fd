// Connection cases: the stick-up changes when the kelly, a single or a
// stand joins or leaves the string, the string follows the hook with the
// slips out, and the string top and string speed flags.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drillstring/DrillStringFixture.h"

namespace {

using DrillStringTest::Element;
using DrillStringTest::MoveHook;
using DrillStringTest::Step;
using ConnectionTest = DrillStringTest::LoadsFixture;

constexpr double StartStickUp = 3.48;
constexpr double Single = 30.0;  // drill-pipe joint of the reference string

auto& TD() { return data.State.TorqueDrag; }
auto& Signals() { return data.State.unitySignals; }
auto& Scenario() { return data.State.OperationScenario; }

void KellyRig(std::int32_t operationCondition) {
  data.Configuration.Hoisting.DriveTypeAbrasiveness = 1;
  Signals().OperationCondition = operationCondition;
}

TEST_F(ConnectionTest, KellyMadeUpAndBrokenOut) {
  KellyRig(0);
  Signals().Slips = 2;
  Step();
  EXPECT_EQ(TD().HookMode, 0);
  EXPECT_EQ(TD().ConnectionCase, 2);

  // Made up to the string: the kelly joins it once.
  Scenario().KellyConnection = 6;
  Step(2);
  EXPECT_EQ(TD().ConnectionCase, 1);
  EXPECT_NEAR(TD().StringAboveFloor, StartStickUp + 41.84, 1e-9);
  EXPECT_EQ(TD().ElementCount, 336);
  EXPECT_EQ(Element(336).ComponentType, 6);
  EXPECT_EQ(TD().StringTopClosed, 1);

  // Slips out: the string top is the hook less 63.28 ft plus the kelly.
  Signals().Slips = 4;
  data.State.Drawworks.HookHeightOutput = 70.0f;
  Step(2);
  EXPECT_NEAR(TD().StringAboveFloor, 70.0 - 21.44, 1e-6);
  MoveHook(0.3, 2);
  EXPECT_NEAR(TD().StringAboveFloor, 70.6 - 21.44, 1e-5);
  EXPECT_NEAR(TD().StringSpeed, 3.0, 1e-3);  // 0.3 ft in 0.1 s
  EXPECT_NEAR(TD().StringSpeed, TD().HookSpeed, 1e-12);

  // Slips set: the string stays and stands still.
  Signals().Slips = 2;
  const double held = TD().StringAboveFloor;
  MoveHook(0.3, 2);
  EXPECT_EQ(TD().StringAboveFloor, held);
  EXPECT_EQ(TD().StringSpeed, 0.0);

  // Made up to a single in the mouse hole (30 ft) and back.
  Scenario().KellyConnection = 7;
  Step();
  EXPECT_EQ(TD().ConnectionCase, 3);
  EXPECT_NEAR(TD().StringAboveFloor, held - 71.84, 1e-9);
  EXPECT_EQ(TD().StringTopClosed, 0);
  Scenario().KellyConnection = 6;
  Step();
  EXPECT_NEAR(TD().StringAboveFloor, held, 1e-9);
}

TEST_F(ConnectionTest, ElevatorStandsAndSingles) {
  KellyRig(1);
  Signals().Slips = 2;
  Step();
  EXPECT_EQ(TD().HookMode, 1);
  EXPECT_EQ(TD().ConnectionCase, 5);
  struct Move {
    std::int32_t elevator;
    double change;
  };
  const Move moves[] = {
      {9, 0.0},           // string picked up
      {10, -3 * Single},  // a stand picked up off the string
      {9, +3 * Single},   // back on the string
      {8, 0.0},           // nothing
      {10, 0.0},          // a stand, with nothing in between
      {9, +3 * Single},   // a stand set back onto the string
      {11, -Single},      // a single
      {9, +Single},
  };
  double stickUp = TD().StringAboveFloor;
  for (const Move& m : moves) {
    SCOPED_TRACE(m.elevator);
    Scenario().ElevatorConnection = m.elevator;
    Step();
    stickUp += m.change;
    EXPECT_NEAR(TD().StringAboveFloor, stickUp, 1e-9);
  }
  // In the elevator with the slips out: valves + 2.3 + hook - 17.985 ft.
  Signals().Slips = 4;
  data.State.Drawworks.HookHeightOutput = 30.0f;
  Step(2);
  EXPECT_NEAR(TD().StringAboveFloor, 2.3 + 30.0 - 17.985, 1e-6);
}

TEST_F(ConnectionTest, TopDriveElevatorTransitions) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> elevatorModes;  // with the top drive free (30)
    double change;
  };
  const Case cases[] = {
      {"string latched to stand latched", {37, 39}, -3 * Single},
      {"stand picked up to stand latched", {36, 39}, +3 * Single},
      {"single latched to string latched", {38, 37}, +Single},
      {"single picked up to nothing", {35, 33}, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::ResetAll();
    DrillStringTest::StartReferenceRig();
    for (std::int32_t mode : c.elevatorModes) {
      Signals().TdsElevatorModes = mode;
      Step();
    }
    EXPECT_NEAR(TD().StringAboveFloor, StartStickUp + c.change, 1e-9);
    EXPECT_EQ(TD().StringSpeed, 0.0);
  }
}

TEST_F(ConnectionTest, MadeUpTopDriveHoldsTheString) {
  // Stem 24.08 + 0.77 ft below the hook.
  Signals().TdsConnectionModes = 31;
  Signals().Slips = 4;
  data.State.Drawworks.HookHeightOutput = 28.33f;
  Step(2);
  EXPECT_EQ(TD().ConnectionCase, 10);
  EXPECT_NEAR(TD().StringAboveFloor, 3.48, 1e-5);
  EXPECT_EQ(TD().StringTopClosed, 1);
}

TEST_F(ConnectionTest, UnknownSignalKeepsCaseStickUpAndSpeed) {
  DrillStringTest::HangOnTopDrive(10.0);
  MoveHook(0.3, 2);
  const double stickUp = TD().StringAboveFloor, speed = TD().StringSpeed;
  Signals().TdsConnectionModes = 40;
  MoveHook(0.3, 1);
  EXPECT_EQ(TD().ConnectionCase, 10);
  EXPECT_EQ(TD().StringAboveFloor, stickUp);
  EXPECT_EQ(TD().StringSpeed, speed);
}

TEST_F(ConnectionTest, SafetyValveClosesTheTopInEveryCase) {
  struct Case {
    std::int32_t tds, elevator;
    int closedWithoutValve;
  };
  const Case cases[] = {{30, 33, 0}, {30, 37, 0}, {30, 34, 0}, {32, 33, 1}, {31, 33, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tds << "/" << c.elevator);
    Signals().TdsConnectionModes = c.tds;
    Signals().TdsElevatorModes = c.elevator;
    data.Equipments.Drilling.CloseSafetyValve = false;
    Step();
    EXPECT_EQ(TD().StringTopClosed, c.closedWithoutValve);
    data.Equipments.Drilling.CloseSafetyValve = true;
    Step();
    EXPECT_EQ(TD().StringTopClosed, 1);
  }
}

// 0.05 ft/s and slower counts as a string at rest.
TEST_F(ConnectionTest, ZeroStringSpeed) {
  DrillStringTest::HangOnTopDrive(10.0);
  EXPECT_TRUE(data.State.softwareInputs.ZeroStringSpeed.IsTrue());
  MoveHook(0.004, 2);
  EXPECT_NEAR(TD().StringSpeed, 0.04, 1e-4);
  EXPECT_TRUE(data.State.softwareInputs.ZeroStringSpeed.IsTrue());
  TestSupport::BeginCaptureStdout();
  data.State.Drawworks.HookHeightOutput += 0.006f;
  TD_MainCalculations();
  data.State.Drawworks.HookHeightOutput += 0.006f;
  TD_MainCalculations();
  const std::string out = TestSupport::EndCaptureStdout();
  EXPECT_FALSE(data.State.softwareInputs.ZeroStringSpeed.IsTrue());
  EXPECT_NE(out.find("ZeroStringSpeed="), std::string::npos);
  EXPECT_EQ(out.find("ZeroStringSpeed="), out.rfind("ZeroStringSpeed="));  // once, on the change
}

}  // namespace
