// Drawworks on the reference rig (10 lines, 0.762 m drum, gear 2.6315789):
// block motion, the crown and floor limits of the operation modes, the
// interlocks, and the outputs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/CError.h"
#include "core/FrontEndRecords.h"
#include "machines/MachineTest.h"
#include "support/FrontEndStandIn.h"

namespace MachineTests {
namespace {

// Full speed: 965 rpm / 2.6315789 = 366.7 drum rpm = 38.40 rad/s; the drum
// radius 0.381 m over 10 lines moves the block 1.4631 m/s = 4.800 ft/s, so
// 0.48 ft per 0.1 s step. The 50-step ramp to full speed covers 25 steps'
// worth: 12.0 ft.
constexpr double FullSpeedStep = 0.48;  // ft
constexpr double RampTravel = 12.0;     // ft

class DrawworksTest : public MachineTest {
 protected:
  static void Steps(int n) { Run(n, DrawworksMain::Drawworks_Step); }
  static DrawworksStateType& Dw() { return data.State.Drawworks; }
  static float Hook() { return data.Equipments.Hook.HookHeight; }
  // Switch `direction`, one step at zero throttle to arm the latch, then
  // `throttle`.
  static void Start(std::int32_t direction, double throttle = 965.0) {
    Console().DWSwitch = direction;
    Console().DWThrottle = 0.0;
    Steps(1);
    Console().DWThrottle = throttle;
  }
  static void KellyRig(std::int32_t condition, std::int32_t swing, std::int32_t kelly, std::int32_t elevator) {
    data.Configuration.Hoisting.DriveTypeAbrasiveness = CHoistingVariables::Kelly_DriveType;
    Signals().OperationCondition = condition;
    Signals().Swing = swing;
    data.State.OperationScenario.KellyConnection = kelly;
    data.State.OperationScenario.ElevatorConnection = elevator;
  }
  static void TopDriveRig(std::int32_t swing, std::int32_t connection, std::int32_t elevator) {
    data.Configuration.Hoisting.DriveTypeAbrasiveness = CHoistingVariables::TopDrive_DriveType;
    Signals().TdsSwing = swing;
    Signals().TdsConnectionModes = connection;
    Signals().TdsElevatorModes = elevator;
  }
};

TEST_F(DrawworksTest, StartsAtTheStartPositionInModeTwentyOne) {
  Console().ParkingBrakeLed = true;
  Steps(1);
  EXPECT_FALSE(Console().ParkingBrakeLed);  // put out on every step
  EXPECT_EQ(Dw().OperationMode, 21);
  EXPECT_EQ(Dw().CrownLimit, 140.0f);
  EXPECT_EQ(Dw().FloorLimit, 16.0f);  // max(16, 3.48)
  EXPECT_NEAR(Hook(), 75.0f, 1e-4f);
  EXPECT_NEAR(Dw().HookHeightOutput, 75.0f, 1e-4f);
  EXPECT_EQ(Dw().NumberOfLines, 10.0f);
}

TEST_F(DrawworksTest, NothingMovesUntilTheThrottleHasBeenAtZero) {
  Console().DWSwitch = 1;
  Console().DWThrottle = 965.0;
  Steps(30);
  EXPECT_NEAR(Hook(), 75.0f, 1e-4f);
  EXPECT_EQ(Dw().MotorRpm, 0.0f);
  EXPECT_EQ(Console().DWBLWR, 1);  // assigned and switched: the blower runs
  Console().DWThrottle = 0.0;
  Steps(1);
  Console().DWThrottle = 965.0;
  Steps(5);
  EXPECT_GT(Hook(), 75.0f);
}

TEST_F(DrawworksTest, MotorRampsAt193RpmPerSecond) {
  Start(1, 193.0);
  Steps(9);
  EXPECT_NEAR(Dw().MotorRpm, 173.7f, 1e-3f);
  Steps(1);
  EXPECT_NEAR(Dw().MotorRpm, 193.0f, 1e-3f);
}

TEST_F(DrawworksTest, HoistsAtFullSpeedAndHoldsSoftlyAtTheCrown) {
  Start(1);
  Steps(50);
  EXPECT_NEAR(Hook(), 75.0 + RampTravel, 0.01);
  EXPECT_NEAR(Dw().DrumSpeed * 0.381f / 10.0f, 1.4631f, 1e-3f);  // block speed, m/s
  const float before = Hook();
  Steps(1);
  EXPECT_NEAR(Hook() - before, FullSpeedStep, 1e-3);
  EXPECT_EQ(Dw().BlockDirection, 1);
  EXPECT_EQ(CSounds::Sounds.DwFw, 38);  // truncated drum speed, rad/s
  EXPECT_EQ(CSounds::Sounds.DwRev, 0);

  // 87.0 + 110 x 0.48 = 139.80 ft after 160 steps; the next step would pass
  // the 140 ft crown of mode 21 and is held.
  Steps(109);
  EXPECT_NEAR(Hook(), 139.80, 0.02);
  const float top = Hook();
  for (int i = 0; i < 5; ++i) {
    Steps(1);
    EXPECT_EQ(Hook(), top);
    EXPECT_EQ(Dw().BlockDirection, 0);
  }
  EXPECT_FALSE(data.Warnings.CrownCollision);
  EXPECT_FALSE(Dw().CrownCollisionLatch);
  EXPECT_EQ(CSounds::Sounds.CrownCollision, 0);
  EXPECT_EQ(Console().DWBLWR, 1);

  // Lowering is accepted at once.
  Console().DWSwitch = -1;
  Steps(3);
  EXPECT_LT(Hook(), top - 0.5f);
  EXPECT_EQ(Dw().BlockDirection, -1);
  EXPECT_GT(CSounds::Sounds.DwRev, 0);
}

TEST_F(DrawworksTest, LowersAndHoldsSoftlyAtTheFloorLimit) {
  Start(-1);
  Steps(50);
  EXPECT_NEAR(Hook(), 75.0 - RampTravel, 0.01);
  // 63.0 - 97 x 0.48 = 16.44 ft after step 147; step 148 would pass the
  // 16 ft floor and is held.
  Steps(97);
  EXPECT_NEAR(Hook(), 16.44, 0.02);
  Steps(1);
  EXPECT_NEAR(Hook(), 16.44, 0.02);
  // The hold zeroes both drum speeds, so the next step moves half a step.
  Steps(1);
  EXPECT_NEAR(Hook(), 16.20, 0.02);
  const float bottom = Hook();
  Steps(5);
  EXPECT_EQ(Hook(), bottom);
  EXPECT_FALSE(data.Warnings.FloorCollision);
  EXPECT_EQ(CSounds::Sounds.FloorCollision, 0);

  Console().DWSwitch = 1;
  Steps(3);
  EXPECT_GT(Hook(), bottom + 0.5f);
}

TEST_F(DrawworksTest, OperationModesSetTheirLimits) {
  using namespace SwingEnum;
  namespace E = ElevatorConnectionEnum;
  namespace T = TdsElevatorModesEnum;
  namespace C = TdsConnectionModesEnum;
  constexpr std::int32_t K = OperationConditionEnum::KellyOperation, L = OperationConditionEnum::ElevatorOperation;
  constexpr std::int32_t Off = TdsSwingEnum::Off, Tilt = TdsSwingEnum::Tilt;
  constexpr std::int32_t K5 = KellyConnectionEnum::Nothing, K6 = KellyConnectionEnum::String,
                         K7 = KellyConnectionEnum::Single;
  struct Case {
    std::int32_t mode;
    bool kelly;
    std::int32_t a, b, c, d;  // kelly: condition, swing, kelly, elevator; top drive: swing, connection, elevator
    float crown, floor;       // ft, by hand with TJH 3.48 and the head constants
  };
  const Case cases[] = {
      {1, true, K, AtWellCenter, K5, E::Nothing, 120, 64.24f},      // 63.76 + 3.48 - 3
      {2, true, K, AtWellCenter, K7, E::Nothing, 120, 94.24f},      // 63.76 + 3.48 + 30 - 3
      {3, true, K, AtWellCenter, K6, E::Nothing, 120, 18.44f},      // 21.44 - 3
      {4, true, K, AtMouseHole, K5, E::Nothing, 120, 63.0f},        // 66 - 3
      {5, true, K, AtMouseHole, K7, E::Nothing, 120, 62.1f},        // 65.1 - 3
      {6, true, K, AtPark, K6, E::Nothing, 120, 63.0f},             // 66 - 3
      {7, true, L, AtWellCenter, K5, E::Nothing, 140, 18.38f},
      {8, true, L, AtWellCenter, K5, E::Stand, 140, 102.29f},       // 17.81 + 3.48 + 90 - 9
      {9, true, L, AtWellCenter, K5, E::Single, 140, 42.29f},       // 17.81 + 3.48 + 30 - 9
      {10, true, L, AtWellCenter, K5, E::String, 140, 15.5f},       // 18.5 - 3
      {11, true, L, AtMouseHole, K5, E::Nothing, 140, 16.38f},      // 19.38 - 3
      {12, true, L, AtMouseHole, K5, E::Single, 140, 14.73f},       // 17.73 - 3
      {13, true, L, AtPark, K5, E::Stand, 140, 24.41f},             // 27.41 - 3
      {14, true, L, AtWellCenter, K5, E::StringLatched, 140, 18.38f},
      {25, true, L, AtWellCenter, K5, E::SingleLatched, 140, 18.38f},
      {26, true, L, AtMouseHole, K5, E::SingleLatched, 140, 10.38f},
      {27, true, L, AtWellCenter, K5, E::StandLatched, 140, 18.38f},
      {15, false, Tilt, C::Free, T::SingleLatched, 0, 140, 15.0f},
      {16, false, Tilt, C::Free, T::Single, 0, 140, 15.0f},
      {17, false, Tilt, C::Free, T::Nothing, 0, 140, 15.0f},
      {18, false, Off, C::Free, T::StringLatched, 0, 140, 16.0f},
      {19, false, Off, C::Free, T::String, 0, 140, 3.48f},
      {20, false, Off, C::MadeUp, T::Nothing, 0, 140, 3.48f},
      {21, false, Off, C::Free, T::Nothing, 0, 140, 16.0f},
      {22, false, Off, C::Free, T::StandLatched, 0, 140, 16.0f},
      {23, false, Off, C::Free, T::Stand, 0, 140, 16.0f},
      {24, false, Off, C::SpunIn, T::Nothing, 0, 140, 3.48f},
  };
  for (const Case& c : cases) {
    LoadRig();
    if (c.kelly)
      KellyRig(c.a, c.b, c.c, c.d);
    else
      TopDriveRig(c.a, c.b, c.c);
    Steps(1);
    EXPECT_EQ(Dw().OperationMode, c.mode);
    EXPECT_EQ(Dw().CrownLimit, c.crown) << "mode " << c.mode;
    EXPECT_NEAR(Dw().FloorLimit, c.floor, 1e-4f) << "mode " << c.mode;
  }

  // A tool joint standing higher than 16 ft raises the floor of mode 21.
  LoadRig();
  data.State.TorqueDrag.ToolJointHeight = 20.5;
  Steps(1);
  EXPECT_EQ(Dw().FloorLimit, 20.5f);

  // No matching row: the mode and its limits stay.
  LoadRig();
  KellyRig(L, AtWellCenter, K5, E::Stand);
  Steps(1);
  Signals().Swing = ToMouseHoleRequested;
  Steps(1);
  EXPECT_EQ(Dw().OperationMode, 8);
  EXPECT_NEAR(Dw().FloorLimit, 102.29f, 1e-4f);
}

TEST_F(DrawworksTest, HardLimitModesLatchACollisionAndShutDown) {
  struct Case {
    const char* name;
    std::int32_t mode, elevator, direction;
    float limit;
    bool crown;
  };
  const Case cases[] = {
      // Mode 3, kelly on the string at well centre: crown at 120 ft.
      {"mode 3 into the crown", 3, ElevatorConnectionEnum::Nothing, 1, 120.0f, true},
      // Mode 7, empty elevator at well centre: floor at 18.38 ft.
      {"mode 7 into the floor", 7, ElevatorConnectionEnum::Nothing, -1, 18.38f, false},
  };
  for (const Case& c : cases) {
    LoadRig();
    if (c.mode == 3)
      KellyRig(OperationConditionEnum::KellyOperation, SwingEnum::AtWellCenter, KellyConnectionEnum::String,
               c.elevator);
    else
      KellyRig(OperationConditionEnum::ElevatorOperation, SwingEnum::AtWellCenter, KellyConnectionEnum::Nothing,
               c.elevator);
    Start(c.direction);
    int steps = 0;
    while (!Dw().CrownCollisionLatch && !Dw().FloorCollisionLatch && steps < 400) {
      Steps(1);
      ++steps;
    }
    ASSERT_EQ(Dw().OperationMode, c.mode) << c.name;
    const float stopped = Hook();
    // Stopped short of the limit, with the sound and the warning.
    EXPECT_TRUE(c.crown ? stopped < c.limit : stopped > c.limit) << c.name;
    EXPECT_NEAR(stopped, c.limit, FullSpeedStep) << c.name;
    EXPECT_EQ(c.crown ? CSounds::Sounds.CrownCollision : CSounds::Sounds.FloorCollision, -1) << c.name;
    EXPECT_TRUE(c.crown ? data.Warnings.CrownCollision : data.Warnings.FloorCollision) << c.name;
    // The raised warning keeps the drawworks off, whichever way it is driven.
    Console().DWSwitch = -c.direction;
    Console().DWThrottle = 0.0;
    Steps(1);
    Console().DWThrottle = 965.0;
    Steps(20);
    EXPECT_EQ(Hook(), stopped) << c.name;
    EXPECT_EQ(Dw().MotorRpm, 0.0f) << c.name;
  }
}

TEST_F(DrawworksTest, SoftLimitModeOneAtTheCrownHoldsHoistingAndAcceptsLowering) {
  KellyRig(OperationConditionEnum::KellyOperation, SwingEnum::AtWellCenter, KellyConnectionEnum::Nothing,
           ElevatorConnectionEnum::Nothing);
  Start(1);
  Steps(200);
  EXPECT_EQ(Dw().OperationMode, 1);
  const float top = Hook();
  EXPECT_LT(top, 120.0f);
  EXPECT_GT(top, 120.0f - FullSpeedStep);
  Steps(3);
  EXPECT_EQ(Hook(), top);
  Console().DWSwitch = -1;
  Steps(3);
  EXPECT_LT(Hook(), top);
  EXPECT_EQ(CSounds::Sounds.CrownCollision, 0);
  EXPECT_FALSE(data.Warnings.CrownCollision);
}

TEST_F(DrawworksTest, TopDriveAndLatchedElevatorModesStopSoftlyAtTheirOwnLimits) {
  using namespace SwingEnum;
  namespace E = ElevatorConnectionEnum;
  namespace T = TdsElevatorModesEnum;
  namespace C = TdsConnectionModesEnum;
  constexpr std::int32_t L = OperationConditionEnum::ElevatorOperation;
  constexpr std::int32_t Off = TdsSwingEnum::Off, Tilt = TdsSwingEnum::Tilt;
  struct Case {
    std::int32_t mode;
    bool kelly;
    std::int32_t a, b, c;  // kelly: swing, elevator; top drive: swing, connection, elevator
    float floor;           // ft; every crown here is 140 ft
  };
  const Case cases[] = {
      {15, false, Tilt, C::Free, T::SingleLatched, 15.0f}, {16, false, Tilt, C::Free, T::Single, 15.0f},
      {17, false, Tilt, C::Free, T::Nothing, 15.0f},       {18, false, Off, C::Free, T::StringLatched, 16.0f},
      {19, false, Off, C::Free, T::String, 3.48f},          {20, false, Off, C::MadeUp, T::Nothing, 3.48f},
      {22, false, Off, C::Free, T::StandLatched, 16.0f},   {23, false, Off, C::Free, T::Stand, 16.0f},
      {24, false, Off, C::SpunIn, T::Nothing, 3.48f},       {25, true, AtWellCenter, E::SingleLatched, 0, 18.38f},
      {26, true, AtMouseHole, E::SingleLatched, 0, 10.38f}, {27, true, AtWellCenter, E::StandLatched, 0, 18.38f},
  };
  // Drives the block until a step is held; the hook height it stops at.
  const auto runToHold = [] {
    for (int i = 0; i < 400; ++i) {
      const float before = Hook();
      Steps(1);
      if (Hook() == before && Dw().BlockDirection == 0) break;
    }
    return Hook();
  };
  for (const Case& c : cases) {
    LoadRig();
    if (c.kelly)
      KellyRig(L, c.a, KellyConnectionEnum::Nothing, c.b);
    else
      TopDriveRig(c.a, c.b, c.c);
    Start(1);
    const float top = runToHold();
    ASSERT_EQ(Dw().OperationMode, c.mode);
    // Held within one full-speed step below the 140 ft crown.
    EXPECT_LT(top, 140.0f) << "mode " << c.mode;
    EXPECT_GT(top, 140.0f - FullSpeedStep) << "mode " << c.mode;
    Console().DWSwitch = -1;
    Steps(3);
    EXPECT_LT(Hook(), top - 0.5f) << "mode " << c.mode << ": lowering from the crown";

    const float bottom = runToHold();
    EXPECT_GT(bottom, c.floor) << "mode " << c.mode;
    EXPECT_LT(bottom, c.floor + FullSpeedStep) << "mode " << c.mode;
    Console().DWSwitch = 1;
    Steps(3);
    EXPECT_GT(Hook(), bottom + 0.5f) << "mode " << c.mode << ": hoisting from the floor";

    // No latch, sound or warning: the drawworks stays in service.
    EXPECT_FALSE(Dw().CrownCollisionLatch || Dw().FloorCollisionLatch) << "mode " << c.mode;
    EXPECT_FALSE(data.Warnings.CrownCollision || data.Warnings.FloorCollision) << "mode " << c.mode;
    EXPECT_EQ(CSounds::Sounds.CrownCollision, 0) << "mode " << c.mode;
    EXPECT_EQ(CSounds::Sounds.FloorCollision, 0) << "mode " << c.mode;
  }
}

TEST_F(DrawworksTest, NoLimitAppliesBeforeAnyOperationModeMatched) {
  // A drive type of neither kind matches no row: the mode stays 0 with its
  // limits at 0 ft, which would hold any hoisting if they applied.
  data.Configuration.Hoisting.DriveTypeAbrasiveness = 2;
  Start(1);
  Steps(50);
  EXPECT_EQ(Dw().OperationMode, 0);
  EXPECT_NEAR(Hook(), 75.0 + RampTravel, 0.01);
  EXPECT_FALSE(data.Warnings.CrownCollision);
}

TEST_F(DrawworksTest, AThrottleBelowZeroNeverDrivesTheBlockAgainstItsSwitch) {
  // Hoisting selected with the throttle at -965: a motor running backwards
  // would lower the block while the stops and the bit-on-bottom check take
  // it for hoisting, and carry it through the 16 ft floor. It stands still.
  Start(1, -965.0);
  Steps(200);
  EXPECT_EQ(Dw().MotorRpm, 0.0f);
  EXPECT_NEAR(Hook(), 75.0f, 1e-4f);
  EXPECT_EQ(CSounds::Sounds.DwFw, 0);
}

TEST_F(DrawworksTest, SwitchOffKeepsTheBlockStillAndStopsTheMotor) {
  Start(1);
  Steps(20);
  ASSERT_GT(Dw().MotorRpm, 0.0f);
  Console().DWSwitch = 0;
  Steps(1);
  const float still = Hook();
  Steps(10);
  EXPECT_EQ(Hook(), still);
  EXPECT_EQ(Dw().BlockDirection, 0);
  EXPECT_EQ(Dw().MotorRpm, 0.0f);
  EXPECT_EQ(Console().DWBLWR, 0);
  EXPECT_EQ(CSounds::Sounds.BlowerDW, 0);
  // Switched on again with the throttle at zero, it starts from rest.
  Console().DWThrottle = 0.0;
  Console().DWSwitch = 1;
  Steps(3);
  EXPECT_EQ(Hook(), still);
  EXPECT_EQ(Dw().MotorRpm, 0.0f);
}

TEST_F(DrawworksTest, MotorHoldInterlocks) {
  struct Case {
    const char* name;
    void (*rig)();
  };
  const Case held[] = {
      {"kelly rig, slips set, kelly made up",
       [] {
         data.Configuration.Hoisting.DriveTypeAbrasiveness = CHoistingVariables::Kelly_DriveType;
         Signals().Swing = SwingEnum::AtWellCenter;
         data.State.OperationScenario.KellyConnection = KellyConnectionEnum::String;
         Signals().Slips = SlipsEnum::Set;
       }},
      {"top-drive rig, slips set, made up",
       [] {
         Signals().TdsConnectionModes = TdsConnectionModesEnum::MadeUp;
         Signals().Slips = SlipsEnum::Set;
       }},
      {"top-drive rig, slips set, spun in",
       [] {
         Signals().TdsConnectionModes = TdsConnectionModesEnum::SpunIn;
         Signals().Slips = SlipsEnum::Set;
       }},
      {"blind rams closed, mode 3",
       [] {
         data.Configuration.Hoisting.DriveTypeAbrasiveness = CHoistingVariables::Kelly_DriveType;
         Signals().Swing = SwingEnum::AtWellCenter;
         data.State.OperationScenario.KellyConnection = KellyConnectionEnum::String;
         data.State.BOP.MiddleRamsClosedOnString = 1;
       }},
      {"blind rams closed, mode 10",
       [] {
         data.Configuration.Hoisting.DriveTypeAbrasiveness = CHoistingVariables::Kelly_DriveType;
         Signals().OperationCondition = OperationConditionEnum::ElevatorOperation;
         Signals().Swing = SwingEnum::AtWellCenter;
         data.State.OperationScenario.ElevatorConnection = ElevatorConnectionEnum::String;
         data.State.BOP.MiddleRamsClosedOnString = 1;
       }},
      {"blind rams closed, mode 19",
       [] {
         Signals().TdsElevatorModes = TdsElevatorModesEnum::String;
         data.State.BOP.MiddleRamsClosedOnString = 1;
       }},
      {"blind rams closed, mode 20",
       [] {
         Signals().TdsConnectionModes = TdsConnectionModesEnum::MadeUp;
         data.State.BOP.MiddleRamsClosedOnString = 1;
       }},
      {"blind rams closed, mode 24",
       [] {
         Signals().TdsConnectionModes = TdsConnectionModesEnum::SpunIn;
         data.State.BOP.MiddleRamsClosedOnString = 1;
       }},
  };
  for (const Case& c : held) {
    LoadRig();
    Start(1);
    Steps(20);
    ASSERT_GT(Dw().MotorRpm, 300.0f) << c.name;
    const float hook = Hook();
    c.rig();
    Steps(1);
    EXPECT_EQ(Dw().MotorRpm, 0.0f) << c.name;
    EXPECT_LT(Hook() - hook, 0.5f * FullSpeedStep) << c.name;  // the drum stops within the step
  }

  // The rams closed in a mode that does not carry the string leave the motor alone.
  LoadRig();
  Start(1);
  Steps(20);
  data.State.BOP.MiddleRamsClosedOnString = 1;
  Steps(1);
  EXPECT_EQ(Dw().OperationMode, 21);
  EXPECT_GT(Dw().MotorRpm, 300.0f);
}

TEST_F(DrawworksTest, ToolJointsStopAtClosedRams) {
  // Upper pipe rams at 14.632 ft, window 0.2210228 ft, closed to 5.0 in on
  // 5 in pipe whose elements carry radius 0.65 x 5/12 ft: 24 R = 6.5 in.
  constexpr double Ram = 14.632, Window = 0.2210228, Joint = 1.31364;
  struct Case {
    const char* name;
    double top;        // upper end of the element facing the rams, ft
    double gap;        // in
    bool hoistMoves, lowerMoves;
  };
  const Case cases[] = {
      {"tool joint resting on the rams from above", Ram - Window - 0.5, 5.0, true, false},
      {"tool joint caught under the rams", Ram + Window + 0.5 - 30.0, 5.0, false, true},
      {"rams open wider than the tool joint", Ram - Window - 0.5, 7.0, true, true},
  };
  for (const Case& c : cases) {
    for (std::int32_t direction : {1, -1}) {
      LoadRig();
      auto& td = data.State.TorqueDrag;
      TD_StringElement& e = td.StringElements(td.ElementCount);
      e.UpperDepth = c.top;
      e.LowerDepth = c.top + 30.0;
      e.ToolJointLength = Joint;
      e.RotationRadius = 0.65 * 5.0 / 12.0;
      td.BopElementIndex(2) = td.ElementCount;
      td.BopElementHeight(2) = Ram;
      td.BopElementGap(2) = c.gap;
      td.BopWindowHalfHeight = Window;
      Start(direction);
      Steps(10);
      const bool moved = std::fabs(Hook() - 75.0f) > 0.1f;
      EXPECT_EQ(moved, direction == 1 ? c.hoistMoves : c.lowerMoves)
          << c.name << (direction == 1 ? ", hoisting" : ", lowering");
    }
  }
}

TEST_F(DrawworksTest, BitOnBottomRaisesTheHookOnceAndHolds) {
  auto& td = data.State.TorqueDrag;
  td.TotalDepth = 10000.0;
  td.StaticStretch = 8.78;
  td.FreeBitDepth = 10009.0;  // 0.22 ft past bottom plus stretch
  Start(-1);
  EXPECT_NEAR(Hook(), 75.22f, 1e-3f);  // the arming step already finds the bit on bottom
  EXPECT_EQ(Dw().BitOnBottomLatch, 1);
  Steps(20);
  EXPECT_NEAR(Hook(), 75.22f, 1e-3f);
  // Hoisting releases the block.
  Console().DWSwitch = 1;
  Steps(5);
  EXPECT_GT(Hook(), 75.5f);
  EXPECT_EQ(Dw().BitOnBottomLatch, 0);
}

TEST_F(DrawworksTest, SlipsAndStemInterlocksHoldLowering) {
  struct Case {
    const char* name;
    void (*rig)();
  };
  const Case cases[] = {
      {"kelly rig, string in the elevator, slips set",
       [] {
         data.Configuration.Hoisting.DriveTypeAbrasiveness = CHoistingVariables::Kelly_DriveType;
         Signals().OperationCondition = OperationConditionEnum::ElevatorOperation;
         Signals().Swing = SwingEnum::AtWellCenter;
         data.State.OperationScenario.ElevatorConnection = ElevatorConnectionEnum::String;
         Signals().Slips = SlipsEnum::Set;
       }},
      {"top-drive rig, string in the elevator, slips set",
       [] {
         Signals().TdsElevatorModes = TdsElevatorModesEnum::String;
         Signals().Slips = SlipsEnum::Set;
       }},
  };
  for (const Case& c : cases) {
    // Hoisting is held; lowering moves.
    for (std::int32_t direction : {1, -1}) {
      LoadRig();
      c.rig();
      Start(direction);
      Steps(10);
      const bool moved = std::fabs(Hook() - 75.0f) > 0.1f;
      EXPECT_EQ(moved, direction == -1) << c.name << (direction == 1 ? ", hoisting" : ", lowering");
    }
  }
  // The stem stabbed into a string in the slips: only hoisting moves.
  for (std::int32_t direction : {1, -1}) {
    LoadRig();
    Signals().Slips = SlipsEnum::Set;
    TestSupport::FrontEnd::SetFacts({.TdsStemIn = true});
    Start(direction);
    Steps(10);
    const bool moved = std::fabs(Hook() - 75.0f) > 0.1f;
    EXPECT_EQ(moved, direction == 1) << "stem in, " << (direction == 1 ? "hoisting" : "lowering");
  }
}

std::vector<std::string>& Reports() {
  static std::vector<std::string> reports;
  return reports;
}

TEST_F(DrawworksTest, NoDrillingLinesIsReportedOnceAndTheBlockStaysFinite) {
  Reports().clear();
  CError::Subscriptions.ErrorMessage = [](const char* message, std::int32_t length) {
    Reports().emplace_back(message, static_cast<std::size_t>(length));
  };
  data.Configuration.Hoisting.NumberOfLineAbrasiveness = 0;
  DrawworksMain::Drawworks_Init();
  Start(1);
  Steps(30);
  EXPECT_EQ(Reports().size(), 1u);
  EXPECT_NEAR(Hook(), 75.0f, 1e-4f);
  EXPECT_TRUE(std::isfinite(Dw().BlockHeight));
  EXPECT_TRUE(std::isfinite(Dw().HookHeightOutput));
  EXPECT_TRUE(std::isfinite(Dw().DrumSpeed));
  EXPECT_EQ(Dw().BlockDirection, 0);
  EXPECT_EQ(Console().DWBLWR, 1);
  EXPECT_GT(Dw().MotorRpm, 0.0f);
}

TEST_F(DrawworksTest, MotorFailureDrivesTheDrumDirectlyUntilTheNextInputs) {
  Steps(1);
  EXPECT_EQ(Dw().GearRatio, 2.6315789f);
  data.State.Drawworks.HoistingProblems_MotorFail = 1;
  DrawworksMain::DWMalfunction_MotorFailure();
  EXPECT_EQ(Dw().GearRatio, 1.0f);
  Steps(1);
  EXPECT_EQ(Dw().GearRatio, 2.6315789f);
}

}  // namespace
}  // namespace MachineTests
