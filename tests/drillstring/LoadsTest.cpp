// Loads of the string: buoyancy, static hook load and stretch, weight on
// bit, drag, torque, BOP drag and the hook load by what hangs on the hook.
// Reference rig by hand: 10 ppg mud, steel 490.059486 lb/ft3, so
// BF = 1 - 74.8051948/490.059486 = 0.847355; in air the string weighs
// 150 + 273 + 49,959 + 22,185 + 203,400 = 275,967 lb, buoyed 233,842 lb;
// top drive 28,000 lb, block 22,000 lb.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "drillstring/DrillStringFixture.h"
#include "support/ReferenceRig.h"

namespace {

using DrillStringTest::Element;
using DrillStringTest::HangOnTopDrive;
using DrillStringTest::MoveHook;
using DrillStringTest::Step;
using LoadsTest = DrillStringTest::LoadsFixture;

constexpr double Buoyancy = 1.0 - 74.8051948 / 490.059486;
constexpr double AirWeight = 150.0 + 273.0 + 49959.0 + 22185.0 + 203400.0;
constexpr double BuoyedWeight = AirWeight * Buoyancy;
constexpr double TopDrive = 28000.0;
constexpr double Block = 22000.0;

auto& TD() { return data.State.TorqueDrag; }

struct Item {
  int joints;
  double length, od, id, weight;  // ft, in, in, lb/ft
};
constexpr Item ReferenceString[] = {{1, 1.0, 8.5, 2.8125, 150.0},
                                    {1, 3.0, 6.5, 2.8125, 91.0},
                                    {18, 30.5, 6.5, 2.8125, 91.0},
                                    {15, 30.0, 5.0, 3.0, 49.3},
                                    {300, 30.0, 5.0, 4.276, 22.6}};

// Stretch of the freely hanging string, summed joint by joint from the bit:
// tension F L/(A E) with E = 29.0e6 psi = 4.177086e9 lb/ft2.
double HangingStretch() {
  double force = 0.0, stretch = 0.0;
  for (const Item& item : ReferenceString) {
    const double area = 0.7853981852531433 * (item.od * item.od - item.id * item.id) / 144.0;
    for (int k = 0; k < item.joints; ++k) {
      force += item.weight * item.length * Buoyancy;
      stretch += force * item.length / (area * 4.177086e9);
    }
  }
  return stretch;
}

TEST_F(LoadsTest, HangingOnTheTopDrive) {
  HangOnTopDrive(3.48);
  EXPECT_NEAR(Element(100).BuoyancyFactor, 0.84735, 1e-5);
  EXPECT_NEAR(Element(1).BuoyancyFactor, 0.84735, 1e-5);
  EXPECT_NEAR(TD().StaticHookLoad, 233842.0, 1.0);
  EXPECT_NEAR(TD().StaticHookLoad, BuoyedWeight, 1e-6);
  EXPECT_NEAR(TD().StaticStretch, 8.78, 0.005);
  EXPECT_NEAR(TD().StaticStretch, HangingStretch(), 1e-9);
  EXPECT_EQ(TD().MotionMode, 5);
  EXPECT_NEAR(TD().HookLoad, 261842.0, 1.0);
  EXPECT_NEAR(TD().StringWeight, BuoyedWeight, 1e-6);
  EXPECT_EQ(data.Equipments.DataDisplay.HookLoad, 261.0);
  EXPECT_EQ(data.Equipments.DrillingWatch.HookLoad, 261000.0);
  EXPECT_EQ(TD().WeightOnBit, 0.0);

  // Slips set, or the top drive free of the string: it carries itself.
  data.State.unitySignals.Slips = 2;
  Step();
  EXPECT_EQ(TD().HookLoad, TopDrive);
  EXPECT_EQ(data.Equipments.DataDisplay.HookLoad, 28.0);
  data.State.unitySignals.Slips = 4;
  data.State.unitySignals.TdsConnectionModes = 30;
  Step();
  EXPECT_EQ(TD().ConnectionCase, 13);
  EXPECT_EQ(TD().HookLoad, TopDrive);
}

// A kelly rig drilling: the kelly (41.84 ft at 55 lb/ft = 2,301.2 lb) is the
// string's top joint, standing in air above the floor.
TEST_F(LoadsTest, KellyCountedOnce) {
  data.Configuration.Hoisting.DriveTypeAbrasiveness = 1;
  data.Configuration.Hoisting.KellyWeightAbrasiveness = 2301.2;
  data.State.unitySignals.Slips = 2;
  data.State.OperationScenario.KellyConnection = 6;
  Step();
  data.State.unitySignals.Slips = 4;
  data.State.Drawworks.HookHeightOutput = static_cast<float>(3.48 + 63.28);  // stick-up 45.32 ft
  Step(2);
  EXPECT_EQ(Element(336).BuoyancyFactor, 1.0);
  EXPECT_NEAR(TD().HookLoad, Block + BuoyedWeight + 2301.2, 1e-3);
  data.State.unitySignals.Slips = 2;
  Step();
  EXPECT_NEAR(TD().HookLoad, Block + 2301.2, 1e-9);
}

TEST_F(LoadsTest, BuoyancyOfDryAndEmptyPipe) {
  std::int32_t k = 100;
  TD_StringElement& e = Element(k);
  // Dry inside: 1 - 74.805 x 5^2/((5^2 - 4.276^2) x 490.06).
  e.InnerMudDensity = 0.0;
  e.OuterMudDensity = 74.8051948;
  TD_BouyancyFactor(k);
  EXPECT_NEAR(e.BuoyancyFactor, 0.4318, 1e-4);
  e.OuterMudDensity = 0.0;  // in air
  TD_BouyancyFactor(k);
  EXPECT_EQ(e.BuoyancyFactor, 1.0);
  e.InnerMudDensity = e.OuterMudDensity = 74.8051948;
  e.Id = e.Od;  // no steel
  TD_BouyancyFactor(k);
  EXPECT_EQ(e.BuoyancyFactor, 1.0);
}

// The bit touches bottom at a stick-up of 3.0 ft; past it the string is a
// spring of stiffness StaticHookLoad/StaticStretch, half of it on the bit:
// 0.5 x 233,842/8.784 = 13,311 lb per ft.
TEST_F(LoadsTest, WeightOnBitFromTheSlackOff) {
  HangOnTopDrive(2.0);
  const double slackOff = 3.0 - TD().StringAboveFloor;
  const double expected = 0.5 * BuoyedWeight * slackOff / HangingStretch();
  EXPECT_NEAR(TD().WeightOnBit, 13310.0, 2.0);
  EXPECT_NEAR(TD().WeightOnBit, expected, 1e-6);
  EXPECT_EQ(data.Equipments.DataDisplay.WOP, std::trunc(TD().WeightOnBit));
  // The hook carries the off-bottom load less what rests on the bit.
  EXPECT_NEAR(TD().HookLoad, TopDrive + BuoyedWeight - expected, 1e-6);
  EXPECT_NEAR(TD().HookLoad, 248531.0, 2.0);

  HangOnTopDrive(3.0 - 2.254);
  EXPECT_NEAR(TD().WeightOnBit, 30000.0, 10.0);
}

TEST_F(LoadsTest, WeightOnBitAndHookLoadShown) {
  // 100,000 lb static load, 2 ft stretch, 1 ft past touching: 25,000 lb.
  TD().StaticHookLoad = 100000.0;
  TD().StaticStretch = 2.0;
  TD().SumNominalLength = 10003.0;
  TD().TotalDepth = 10000.0;
  TD().StringAboveFloor = 2.0;
  TD_WeightOnBitCalculation();
  EXPECT_EQ(TD().WeightOnBit, 25000.0);
  EXPECT_EQ(data.Equipments.DataDisplay.WOP, 25000.0);
  TD().StaticStretch = 0.0;
  TD_WeightOnBitCalculation();
  EXPECT_EQ(TD().WeightOnBit, 0.0);

  // 123,456.7 lb shows as 123 klbf; the weight-indicator fault shows 0.
  TD().HookMode = 2;
  TD().ConnectionCase = 13;
  TD().TopDriveWeight = 123456.7;
  TD_HookLoadCalculation();
  EXPECT_EQ(data.Equipments.DataDisplay.HookLoad, 123.0);
  TD().GaugesProblems_WeightIndicator = 1;
  TD_HookLoadCalculation();
  EXPECT_EQ(data.Equipments.DataDisplay.HookLoad, 0.0);
  EXPECT_EQ(TD().HookLoad, 123456.7);
}

// Turning at rest off bottom: 0.2 BF w L r sin(1 deg) per joint above the bit
// (r = 3.25 in throughout), 233,715 lb of buoyed weight: 220.9 ft.lbf.
TEST_F(LoadsTest, StringTorqueWhileTurning) {
  data.State.TopDrive.Rpm = 120.0f;
  HangOnTopDrive(3.48);
  const double expected = 0.2 * (BuoyedWeight - 150.0 * Buoyancy) * 0.65 * 5.0 / 12.0 * std::sin(0.01745329238474369);
  EXPECT_NEAR(TD().StringTorqueOutput, 220.9, 0.05);
  EXPECT_NEAR(TD().StringTorqueOutput, expected, 1e-6);
  EXPECT_EQ(data.State.ROP.BitTorque, 0.0);  // off bottom
  data.State.TopDrive.Rpm = 0.0f;
  Step();
  EXPECT_EQ(TD().StringTorqueOutput, 0.0);
}

// Above 1 m/s the mud drags on the bit, 50 lb per ft of bit diameter:
// 50 x 8.5/12 = 35.4 lb; up to 1 m/s nothing.
TEST_F(LoadsTest, DragOnlyAboveOneMetrePerSecond) {
  HangOnTopDrive(20.0);
  MoveHook(0.4, 2);
  EXPECT_EQ(TD().MotionMode, 1);
  EXPECT_NEAR(TD().HookLoad - (TopDrive + TD().StaticHookLoad), 50.0 * 8.5 / 12.0, 1e-6);
  MoveHook(0.3, 2);
  EXPECT_EQ(TD().MotionMode, 5);
  EXPECT_EQ(Element(1).Drag, 0.0);
  EXPECT_NEAR(TD().HookLoad, TopDrive + TD().StaticHookLoad, 1e-6);
}

TEST_F(LoadsTest, ClosedPreventersDragTheMovingString) {
  struct Case {
    const char* name;
    void (*close)();
  };
  const Case cases[] = {
      {"upper rams", [] { data.State.BOP.UpperRamsClosedOnString = 1; }},
      {"middle rams", [] { data.State.BOP.MiddleRamsClosedOnString = 1; }},
      {"lower rams", [] { data.State.BOP.LowerRamsClosedOnString = 1; }},
      // 100 x 50 lb per unit of the drag factor.
      {"annular",
       [] {
         data.State.BOP.AnnularClosedOnString = 1;
         data.State.BOP.AnnularDragFactor = 100.0;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::ResetAll();
    DrillStringTest::StartReferenceRig();
    HangOnTopDrive(3.48);
    const double still = TD().HookLoad;
    c.close();
    for (std::int32_t direction : {1, -1, 0}) {
      data.State.Drawworks.BlockDirection = direction;
      Step();
      EXPECT_NEAR(TD().HookLoad - still, 5000.0 * direction, 1e-6) << direction;
    }
  }
}

// The deviated well: vertical to 5,000 ft, 30 degrees built over 1,000 ft
// (R = 1,909.86 ft), a 30 degree tangent to 10,000 ft (TVD 9,419.03 ft).
double VerticalDepth(double md) {
  const double r = 1000.0 / (std::numbers::pi / 6.0);
  if (md <= 5000.0) return md;
  if (md <= 6000.0) return 5000.0 + r * std::sin((md - 5000.0) / r);
  return 5000.0 + r * 0.5 + (md - 6000.0) * std::cos(std::numbers::pi / 6.0);
}

class DeviatedLoadsTest : public TestSupport::WorkDirTest {
 protected:
  void SetUp() override {
    TestSupport::WorkDirTest::SetUp();
    ASSERT_TRUE(ReferenceRig::WriteBitDatabase());
    DrillStringTest::StartDeviatedRig();
  }
  // Hook load after two steps moving `feetPerStep` from a stick-up of 20 ft.
  double HookLoadMoving(double feetPerStep, float rpm) {
    TestSupport::ResetAll();
    ReferenceRig::WriteBitDatabase();
    DrillStringTest::StartDeviatedRig();
    data.State.TopDrive.Rpm = rpm;
    HangOnTopDrive(20.0);
    MoveHook(feetPerStep, 2);
    return TD().HookLoad;
  }
};

TEST_F(DeviatedLoadsTest, StillStringWeighsItsBuoyedWeightByVerticalDepth) {
  EXPECT_NEAR(TD().TotalVerticalDepth, 9419.03, 0.01);
  HangOnTopDrive(3.48);
  // Each component's buoyed weight per foot times its vertical extent.
  double md = 10003.0 - 3.48, weight = 0.0;
  for (const Item& item : ReferenceString) {
    const double top = md - item.joints * item.length;
    weight += Buoyancy * item.weight * (VerticalDepth(md) - VerticalDepth(std::max(top, 0.0)) - std::min(top, 0.0));
    md = top;
  }
  EXPECT_NEAR(weight, 217053.0, 1.0);
  EXPECT_NEAR(TD().HookLoad, TopDrive + weight, 0.005 * weight);

  // A joint in the build adds BF w R |sin(lower) - sin(upper)| without friction.
  const TD_StringElement& e = Element(168);
  ASSERT_EQ(e.SectionType, 1);
  EXPECT_NEAR(e.TopForce - e.BottomForce,
              e.BuoyancyFactor * e.WeightPerLength * e.SectionRadius *
                  std::fabs(std::sin(e.LowerInclination) - std::sin(e.UpperInclination)),
              1e-9);
  EXPECT_GT(e.TopForce - e.BottomForce, 0.0);
}

// Friction adds while pulling and takes away while slacking off; turning
// moves part of it from the axial to the rotational direction.
TEST_F(DeviatedLoadsTest, FrictionOrdersTheLoads) {
  const double slackOff = HookLoadMoving(-0.4, 0.0f);
  const double rotatingSlackOff = HookLoadMoving(-0.4, 120.0f);
  const double still = HookLoadMoving(0.0, 0.0f);
  const double rotatingPickUp = HookLoadMoving(0.4, 120.0f);
  const double pickUp = HookLoadMoving(0.4, 0.0f);
  EXPECT_LT(slackOff, rotatingSlackOff);
  EXPECT_LT(rotatingSlackOff, still);
  EXPECT_LT(still, rotatingPickUp);
  EXPECT_LT(rotatingPickUp, pickUp);
  // Rotation starting at rest changes no axial load.
  EXPECT_NEAR(HookLoadMoving(0.0, 120.0f), still, 1e-6);
}

}  // namespace
