// The step pattern the machines share: the rate-limited command, and the
// generator assignment switch against the four SCR-fed machines and lamps.
#include <gtest/gtest.h>

#include "machines/MachineStep.h"
#include "machines/MachineTest.h"

namespace MachineTests {
namespace {

// RateLimitedCommand is called directly with no rig loaded, so each row depends only on its own
// target and previous value.
TEST(MachineStepRateLimit, StrictComparisonsLandOnTheTarget) {
  // Rate 80 per second over 0.125 s: at most 10 per step; binary fractions
  // keep the slopes exact, so a difference of exactly one step's worth
  // (slope equal to the rate) takes the target.
  struct Case {
    float target, previous, expected;
  };
  // From 0, a target of 10.5 needs 84 per second and is cut to 10, while 10 needs exactly 80 and
  // is taken. From 45 to 30 the slope is -120, so the command falls by 10 to 35.
  const Case cases[] = {
      {100.0f, 0.0f, 10.0f},  {-100.0f, 0.0f, -10.0f}, {10.5f, 0.0f, 10.0f}, {-10.5f, 0.0f, -10.0f},
      {10.0f, 0.0f, 10.0f},   {-10.0f, 0.0f, -10.0f},  {5.0f, 0.0f, 5.0f},   {40.0f, 40.0f, 40.0f},
      {30.0f, 45.0f, 35.0f},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MachineStep::RateLimitedCommand(c.target, c.previous, 80.0f, 0.125f), c.expected)
        << c.previous << " -> " << c.target;
}

// The calls share one latch, so their order matters: each starts from the state the one before
// left.
TEST(MachineStepRateLimit, ThrottleGateArmsOnZeroAndClearsWhenUnpowered) {
  std::int32_t latch = 0;
  EXPECT_FALSE(MachineStep::ThrottleGate(500.0f, latch, true));
  EXPECT_EQ(latch, 0);
  // Zero throttle sets the latch and already passes the gate; the 500 that follows passes only
  // because the latch persists.
  EXPECT_TRUE(MachineStep::ThrottleGate(0.0f, latch, true));
  EXPECT_TRUE(MachineStep::ThrottleGate(500.0f, latch, true));
  EXPECT_FALSE(MachineStep::ThrottleGate(500.0f, latch, false));
  EXPECT_EQ(latch, 0);
  // The latch is 0 again here, so only the last argument can open the gate.
  EXPECT_TRUE(MachineStep::ThrottleGate(500.0f, latch, true, false));  // no latch needed
}

class AssignmentTest : public MachineTest {};

TEST_F(AssignmentTest, EachSwitchPositionFeedsItsMachinesAndLightsItsLamps) {
  struct Case {
    std::int32_t position;
    bool drawworks, rotary, mudPump1, mudPump2;
    std::int32_t scr1, scr2, scr3, scr4;
  };
  // Lamps don't simply mirror the machines: at position 7 mud pump 1 is unfed yet only SCR4 is
  // dark, and at 8 it is unfed with all four lit.
  const Case cases[] = {
      {0, false, false, false, false, 0, 0, 0, 0}, {1, true, true, true, true, 1, 1, 1, 1},
      {2, true, true, true, true, 1, 1, 1, 1},     {3, true, true, true, true, 1, 1, 1, 1},
      {4, true, true, true, true, 1, 1, 1, 1},     {5, true, true, false, true, 1, 1, 0, 1},
      {6, false, false, false, false, 0, 0, 0, 0}, {7, true, false, false, true, 1, 1, 1, 0},
      {8, true, true, false, true, 1, 1, 1, 1},    {9, true, true, true, false, 1, 1, 1, 1},
      {10, true, true, true, false, 1, 1, 1, 1},   {11, true, true, false, true, 1, 1, 1, 1},
      {12, false, false, false, false, 0, 0, 0, 0}, {-1, false, false, false, false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // A machine still turning from the previous row would pass for a fed one.
    LoadRig();
    auto& console = data.Equipments.Drilling;
    console.AssignmentSwitch = c.position;
    console.DWSwitch = 1;
    console.RTSwitch = 1;
    // -1 selects mud pump 1; 1 would give this throttle to the cement pump.
    console.MP1CPSwitch = -1;
    console.MP2Switch = true;
    // One step at zero throttle, then full throttle.
    for (int step = 0; step < 20; ++step) {
      const double throttle = step == 0 ? 0.0 : 965.0;
      console.DWThrottle = console.RTThrottle = console.MP1Throttle = console.MP2Throttle = throttle;
      DrawworksMain::Drawworks_Step();
      RotaryTableMain::RotaryTable_Step();
      // This one call steps mud pump 2 as well.
      PumpsMain::Pump1_Step();
    }
    const auto& s = data.State;
    EXPECT_EQ(s.Drawworks.HookHeight > 75.5f, c.drawworks) << "position " << c.position;
    // Only motion is checked, as the ramp is unfinished: 19 steps of 6 give a command of 114,
    // about 23.6 rpm.
    EXPECT_EQ(s.RotaryTable.Rpm > 0.0, c.rotary) << "position " << c.position;
    EXPECT_EQ(s.Pumps.Pump(1).Flow > 0.0f, c.mudPump1) << "position " << c.position;
    EXPECT_EQ(s.Pumps.Pump(2).Flow > 0.0f, c.mudPump2) << "position " << c.position;
    // A blower lamp can be lit while its machine stands still, so the lamps are checked apart from
    // motion.
    EXPECT_EQ(console.DWBLWR, c.drawworks ? 1 : 0) << "position " << c.position;
    EXPECT_EQ(console.RTBLWR, c.rotary ? 1 : 0) << "position " << c.position;
    EXPECT_EQ(console.MP1BLWR, c.mudPump1 ? 1 : 0) << "position " << c.position;
    EXPECT_EQ(console.MP2BLWR, c.mudPump2 ? 1 : 0) << "position " << c.position;
    EXPECT_EQ(console.SCR1LED, c.scr1) << "position " << c.position;
    EXPECT_EQ(console.SCR2LED, c.scr2) << "position " << c.position;
    EXPECT_EQ(console.SCR3LED, c.scr3) << "position " << c.position;
    EXPECT_EQ(console.SCR4LED, c.scr4) << "position " << c.position;
  }
}

}  // namespace
}  // namespace MachineTests
