// String placement each step: the three depth systems, inclination and hole
// diameter per joint, the near-floor connection, the downhole list and the
// bit position; mud per joint; speeds and motion mode.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/Simulator.h"
#include "drillstring/DrillStringFixture.h"
#include "hydraulics/transport/DownHoleModule.h"
#include "hydraulics/transport/FluidFlowMain.h"

namespace {

using DrillStringTest::Element;
using DrillStringTest::Step;
using PlacementTest = DrillStringTest::Fixture;

// Reference string: 10,003 ft of joints, hole bottom at 10,000 ft.
constexpr double StringLength = 10003.0;

TEST_F(PlacementTest, StartUpPosition) {
  TestSupport::BeginCaptureStdout();
  TD_MainCalculations();
  TD_MainCalculations();
  const std::string out = TestSupport::EndCaptureStdout();
  const auto& td = data.State.TorqueDrag;

  // 10,003 - 3.48 ft in every system: the bit is 0.48 ft off bottom.
  EXPECT_NEAR(Element(1).LowerDepth, 9999.52, 1e-9);
  EXPECT_NEAR(Element(1).LowerDepthNominal, 9999.52, 1e-9);
  EXPECT_NEAR(Element(1).LowerDepthLanded, 9999.52, 1e-9);
  EXPECT_NEAR(Element(1).UpperDepth, 9998.52, 1e-9);
  EXPECT_NEAR(Element(335).UpperDepth, -3.48, 1e-9);
  EXPECT_NEAR(Element(335).LowerDepth, 26.52, 1e-9);
  EXPECT_NEAR(Element(335).UpperDepthNominal, -3.48, 1e-9);
  EXPECT_NEAR(Element(335).UpperDepthLanded, -3.48, 1e-9);
  EXPECT_NEAR(td.StringTopHeight, 3.48, 1e-9);
  EXPECT_NEAR(td.ToolJointHeight, 3.48, 1e-9);
  EXPECT_NEAR(td.FreeBitDepth, 9999.52, 1e-9);
  EXPECT_FLOAT_EQ(data.State.softwareInputs.NearFloorConnection, 3.48f);
  EXPECT_EQ(out.find("NearFloorConnection="), out.rfind("NearFloorConnection="));  // printed once
  EXPECT_NE(out.find("NearFloorConnection="), std::string::npos);
  EXPECT_NEAR(data.Equipments.DrillingWatch.BitPosition, 9999.52, 1e-9);
  EXPECT_EQ(data.Equipments.DataDisplay.BitDepth, 0.0);  // the bit position is a drilling-watch value

  // Vertical well: no inclination anywhere.
  for (int k : {1, 100, 335}) {
    EXPECT_EQ(Element(k).SectionType, 0);
    EXPECT_EQ(Element(k).UpperInclination, 0.0);
    EXPECT_EQ(Element(k).SideForceFactor, 1.0);
  }
  // Casing (ID 8.681 in) above the shoe at 6,000 ft, 8.5 in hole below it;
  // the top joint's upper end stands above the floor and keeps none.
  EXPECT_NEAR(Element(250).HoleDiameter, 8.681 / 12.0, 1e-12);  // upper end 2,496.52 ft
  EXPECT_NEAR(Element(100).HoleDiameter, 8.5 / 12.0, 1e-12);    // 7,056.52 ft
  EXPECT_NEAR(Element(1).HoleDiameter, 8.5 / 12.0, 1e-12);
  EXPECT_EQ(Element(335).HoleDiameter, 0.0);
}

TEST_F(PlacementTest, DownholeListTopFirst) {
  Step();
  const auto& d = CDownHoleVariables::DownHole;
  ASSERT_EQ(d.StringCount, 5);
  ASSERT_EQ(d.String.Length(), 5);
  struct Row {
    double top, bottom;
    int kind;
  };
  // Drill pipe, heavy weight, collars, bit sub, bit; the top clamped at the floor.
  const Row rows[] = {
      {0.0, 8996.52, 0}, {8996.52, 9446.52, 1}, {9446.52, 9995.52, 2}, {9995.52, 9998.52, 2}, {9998.52, 9999.52, 0}};
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(d.String(k).TopX, rows[k - 1].top, 1e-9);
    EXPECT_NEAR(d.String(k).BottomX, rows[k - 1].bottom, 1e-9);
    EXPECT_EQ(d.String(k).Kind, rows[k - 1].kind);
  }
  const auto& list = data.State.TorqueDrag.DownholeString;
  EXPECT_EQ(list(1).Kind, 3);
  EXPECT_EQ(list(2).Kind, 4);
  EXPECT_NEAR(list(1).Od, 5.0 / 12.0, 1e-12);
}

// Bit position by stick-up in each depth system. Touching bottom at a
// stick-up of 3.0 ft; the nominal bit stays 0.1 ft off bottom.
TEST_F(PlacementTest, BitDepthBySystemAndStickUp) {
  struct Case {
    double stickUp, jointLength, nominal, landed;
  };
  const Case cases[] = {
      {103.0, 9900.0, 9900.0, 9900.0},   // hanging free, 100 ft off bottom
      {3.05, 9999.95, 9999.9, 9999.95},  // 0.05 ft off bottom
      {2.0, 10000.0, 9999.9, 10000.0},   // slacked off 1 ft past touching
      {-7.0, 10000.0, 9999.9, 10000.0},  // 10 ft past touching
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stickUp);
    TestSupport::ResetAll();
    DrillStringTest::StartReferenceRig();
    data.State.TorqueDrag.StringAboveFloor = c.stickUp;
    Step(2);
    EXPECT_NEAR(Element(1).LowerDepth, c.jointLength, 1e-9);
    EXPECT_NEAR(Element(1).LowerDepthNominal, c.nominal, 1e-9);
    EXPECT_NEAR(Element(1).LowerDepthLanded, c.landed, 1e-9);
    EXPECT_NEAR(data.Equipments.DrillingWatch.BitPosition, c.landed, 1e-9);
    EXPECT_EQ(data.State.TorqueDrag.StringAboveFloor, c.stickUp);
  }
}

// Joint k >= 36 (drill pipe) has its upper end at 9,000 - stick-up - 30 (k - 35)
// ft; the build runs from 5,000 to 6,000 ft with R = 1000/(pi/6) ft.
TEST_F(PlacementTest, InclinationInTheBuild) {
  TestSupport::ResetAll();
  DrillStringTest::StartDeviatedRig();
  Step();
  const double r = 1000.0 / (std::numbers::pi / 6.0);
  const TD_StringElement& e = Element(168);  // 5,006.52 to 5,036.52 ft
  EXPECT_EQ(e.SectionType, 1);
  EXPECT_NEAR(e.SectionRadius, r, 1e-3);
  EXPECT_NEAR(e.UpperInclination, 6.52 / r, 1e-7);
  EXPECT_NEAR(e.LowerInclination, 36.52 / r, 1e-7);
  // In the 8.681 in casing: 1 + 0.17395 atan(sqrt(D^2 - d^2)/d).
  const double d = 5.0 / 12.0, hole = 8.681 / 12.0;
  EXPECT_NEAR(e.SideForceFactor, 1.0 + 0.17394966937438044 * std::atan(std::sqrt(hole * hole - d * d) / d), 1e-12);
  EXPECT_EQ(Element(300).SectionType, 0);                                    // above the kick-off
  EXPECT_NEAR(Element(100).UpperInclination, std::numbers::pi / 6.0, 1e-7);  // on the tangent

  // Stick-up 10 ft puts joint 168's upper end exactly on the kick-off point:
  // it keeps what it had.
  data.State.TorqueDrag.StringAboveFloor = 10.0;
  Step();
  EXPECT_EQ(Element(168).UpperDepth, 5000.0);
  EXPECT_EQ(Element(168).SectionType, 1);
  EXPECT_NEAR(Element(168).UpperInclination, 6.52 / r, 1e-7);
}

// Path items whose depths go back up give overlapping sections: a joint in
// two of them takes the later one.
TEST_F(PlacementTest, OverlappingSectionsTakeTheLaterOne) {
  auto& path = data.Configuration.Path;
  path.SetItemCount(3);
  path.Items(1) = {.HoleType = 0, .FinalAngle = 0.0, .TotalLength = 5000.0, .MeasuredDepth = 5000.0};
  path.Items(2) = {.HoleType = 0, .FinalAngle = 0.0, .TotalLength = 1000.0, .MeasuredDepth = 4000.0};
  path.Items(3) = {.HoleType = 1, .FinalAngle = 20.0, .TotalLength = 4000.0, .MeasuredDepth = 8000.0};
  TD_WellReadData();
  data.State.TorqueDrag.StringAboveFloor = 2003.0 + 3.48;  // bit at 7,999.52 ft
  Step();
  const double r = 4000.0 / (20.0 * std::numbers::pi / 180.0);
  int checked = 0;
  for (int k = 1; k <= data.State.TorqueDrag.ElementCount; ++k) {
    const TD_StringElement& e = Element(k);
    if (!(e.UpperDepth > 4000.0 && e.UpperDepth < 5000.0)) continue;
    EXPECT_EQ(e.SectionType, 1) << k;
    EXPECT_NEAR(e.UpperInclination, (e.UpperDepth - 4000.0) / r, 1e-6) << k;
    ++checked;
  }
  EXPECT_GT(checked, 30);
  EXPECT_NEAR(Element(200).UpperDepth, 2043.52, 1e-9);
  EXPECT_EQ(Element(200).SectionType, 0);  // above 4,000 ft: the first section only
}

TEST_F(PlacementTest, StringLiftedAboveTheFloor) {
  data.State.TorqueDrag.StringAboveFloor = StringLength + 97.0;
  Step();
  EXPECT_NEAR(data.Equipments.DrillingWatch.BitPosition, -97.0, 1e-9);
  EXPECT_NEAR(data.State.TorqueDrag.StringTopHeight, StringLength + 97.0, 1e-9);
  EXPECT_EQ(CDownHoleVariables::DownHole.StringCount, 0);
  EXPECT_EQ(CDownHoleVariables::DownHole.String.Length(), 0);
}

// A string 10 ft longer than the hole plus 3.48 ft starts on bottom.
TEST_F(PlacementTest, LongStringLandsAtTheFirstStep) {
  TestSupport::ResetAll();
  DrillStringTest::StartReferenceRig([] {
    auto& sub = data.Configuration.StringConfiguration.StringConfigurationItems(2);
    sub.LengthPerJoint = 13.0;
    sub.ComponentLength = 13.0;
  });
  Step();
  EXPECT_NEAR(Element(1).LowerDepthLanded, 10000.0, 1e-9);
  EXPECT_NEAR(Element(1).LowerDepth, 10000.0, 1e-9);
  EXPECT_NEAR(Element(1).LowerDepthNominal, 9999.9, 1e-9);
  EXPECT_NEAR(data.State.TorqueDrag.LandedStickUp, 13.0, 1e-9);
}

TEST_F(PlacementTest, MudPerJoint) {
  Element(1).InnerMudDensity = 1.0;
  Element(1).OuterMudDensity = 2.0;
  Step();
  for (int k : {1, 2, 50, 335}) {
    SCOPED_TRACE(k);
    EXPECT_DOUBLE_EQ(Element(k).InnerMudDensity, 74.8051948);  // 10 ppg start mud
    EXPECT_DOUBLE_EQ(Element(k).OuterMudDensity, 74.8051948);
    EXPECT_DOUBLE_EQ(Element(k).FrictionFactor, 0.2);
  }
  // 40 ft above the floor the top joint hangs from -40 to -10 ft: in air.
  data.State.TorqueDrag.StringAboveFloor = 40.0;
  Step();
  EXPECT_EQ(Element(335).InnerMudDensity, 0.0);
  EXPECT_EQ(Element(335).OuterMudDensity, 0.0);
  EXPECT_DOUBLE_EQ(Element(334).OuterMudDensity, 74.8051948);
}

TEST_F(PlacementTest, SpeedsAndMotionMode) {
  auto& td = data.State.TorqueDrag;
  data.State.TopDrive.Rpm = 120.0f;
  TD_ForceReadData();
  // 2 pi x 120/60 rev/s x 0.65 x 5/12 ft.
  EXPECT_NEAR(td.RotationalSpeed, 3.4034, 1e-4);

  struct Case {
    double speed;
    float rpm;
    int mode;
    double angle;
  };
  const double up = std::numbers::pi / 2.0;
  const Case cases[] = {
      {1.0, 0.0f, 1, up},
      {1.0, 120.0f, 2, std::atan(1.0 / 3.4034)},
      {-1.0, 0.0f, 3, -up},
      {-1.0, 120.0f, 4, -std::atan(1.0 / 3.4034)},
      {0.0, 120.0f, 5, 0.0},
      {0.0, 0.0f, 5, 0.0},
      {std::nan(""), 0.0f, 0, std::nan("")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed << " ft/s " << c.rpm << " rpm");
    td.StringSpeed = c.speed;
    data.State.TopDrive.Rpm = c.rpm;
    TD_ForceReadData();
    EXPECT_EQ(td.MotionMode, c.mode);
    std::int32_t k = 100;
    TD_CombinedMotionData(k);
    if (std::isnan(c.angle)) continue;
    EXPECT_NEAR(Element(100).MotionAngle, c.angle, 1e-4);
  }

  // A kelly rig turns the string with the rotary table only.
  data.Configuration.Hoisting.DriveTypeAbrasiveness = 1;
  data.State.TopDrive.Rpm = 120.0f;
  data.State.RotaryTable.StringRpm = 0.0f;
  TD_ForceReadData();
  EXPECT_EQ(td.RotationalSpeed, 0.0);
  data.State.RotaryTable.StringRpm = 60.0f;
  TD_ForceReadData();
  EXPECT_NEAR(td.RotationalSpeed, 3.4034 / 2.0, 1e-4);
}

// Nothing configured: start-up and 100 steps read no element and make no NaN.
using StringInitialImageTest = TestSupport::StateTest;

TEST_F(StringInitialImageTest, StartUpAndStepsWithNothingConfigured) {
  TestSupport::BeginCaptureStdout();
  Simulator::Init_Modules();
  for (int k = 0; k < 100; ++k) FluidFlowMain::Fluid_Flow_Solver();
  TestSupport::EndCaptureStdout();
  const auto& td = data.State.TorqueDrag;
  EXPECT_EQ(td.ElementCount, 0);
  EXPECT_EQ(td.ComponentCount, 0);
  for (double v : {td.TotalDepth, td.TotalVerticalDepth, td.StringAboveFloor, td.HookLoad, td.WeightOnBit,
                   td.StringTorqueOutput, td.StaticHookLoad, td.AnnularToolJointFraction, data.State.ROP.Rop,
                   data.Equipments.DrillingWatch.BitPosition}) {
    EXPECT_TRUE(std::isfinite(v));
  }
  EXPECT_EQ(CDownHoleVariables::DownHole.StringCount, 0);
  EXPECT_EQ(CDownHoleVariables::DownHole.BopElements.Length(), 4);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(td.BopElementIndex(k), 0);
}

}  // namespace
