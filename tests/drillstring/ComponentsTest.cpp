// Adding and removing at the top of the string: singles and stands on
// request, the IBOP, the kelly and the safety valve on their signal edges.
#include <gtest/gtest.h>

#include "drillstring/DrillStringFixture.h"
#include "support/ReferenceRig.h"

namespace {

using DrillStringTest::Element;
using DrillStringTest::Step;
using ComponentsTest = DrillStringTest::LoadsFixture;

auto& TD() { return data.State.TorqueDrag; }

void Request(std::int32_t update) {
  data.State.OperationScenario.StringUpdate = update;
  Step();
}

TEST_F(ComponentsTest, SingleAndStand) {
  Request(1);
  ASSERT_EQ(TD().ElementCount, 336);
  ASSERT_EQ(TD().ComponentCount, 6);
  EXPECT_EQ(data.State.OperationScenario.StringUpdate, 0);
  const TD_DrillStemComponent& c = TD().Components(6);
  EXPECT_EQ(c.NumberOfJoints, 1);
  EXPECT_EQ(c.ComponentType, 3);
  EXPECT_EQ(c.Length, 30.0);
  EXPECT_NEAR(c.Weight, 678.0, 1e-9);  // 22.6 lb/ft x 30 ft
  // A new joint like the pipe below it, in the mud like any other.
  const TD_StringElement& e = Element(336);
  EXPECT_EQ(e.ComponentType, 3);
  EXPECT_EQ(e.Od, Element(335).Od);
  EXPECT_EQ(e.Area, Element(335).Area);
  EXPECT_EQ(e.RotationRadius, Element(335).RotationRadius);
  EXPECT_EQ(e.ToolJointLength, 1.31364);
  EXPECT_EQ(e.YoungsModulus, 4.177086e9);
  EXPECT_NEAR(e.JointWeight, 678.0, 1e-9);
  EXPECT_NEAR(TD().StringAboveFloor, 3.48, 1e-12);  // the stick-up is left to the connection case

  Request(2);
  ASSERT_EQ(TD().ElementCount, 339);
  ASSERT_EQ(TD().ComponentCount, 7);
  EXPECT_EQ(TD().Components(7).NumberOfJoints, 3);
  EXPECT_EQ(TD().Components(7).Length, 90.0);
  EXPECT_EQ(data.State.OperationScenario.StringUpdate, 0);

  Request(3);  // one off the stand
  EXPECT_EQ(TD().ElementCount, 338);
  EXPECT_EQ(TD().Components(7).NumberOfJoints, 2);
  EXPECT_EQ(TD().Components(7).Length, 60.0);
}

TEST_F(ComponentsTest, StandOffTheDrillPipe) {
  Request(4);
  EXPECT_EQ(TD().ElementCount, 332);
  EXPECT_EQ(TD().ComponentCount, 5);
  EXPECT_EQ(TD().Components(5).NumberOfJoints, 297);
  EXPECT_EQ(TD().Components(5).Length, 297 * 30.0);
  EXPECT_EQ(data.State.OperationScenario.StringUpdate, 0);
}

// Three singles are three components; a stand off them takes all three, so
// components and joints still agree.
TEST_F(ComponentsTest, StandOffThreeSingles) {
  for (int k = 0; k < 3; ++k) Request(1);
  ASSERT_EQ(TD().ComponentCount, 8);
  Request(4);
  EXPECT_EQ(TD().ElementCount, 335);
  EXPECT_EQ(TD().ComponentCount, 5);
  EXPECT_EQ(TD().Components(5).NumberOfJoints, 300);
  int joints = 0;
  for (int k = 1; k <= TD().ComponentCount; ++k) joints += TD().Components(k).NumberOfJoints;
  EXPECT_EQ(joints, TD().ElementCount);
}

TEST_F(ComponentsTest, IbopOnItsEdges) {
  data.State.unitySignals.Ibop = 29;
  Step(2);
  ASSERT_EQ(TD().ElementCount, 336);  // once, however long the signal stays
  const TD_StringElement& e = Element(336);
  EXPECT_EQ(e.ComponentType, 5);
  EXPECT_EQ(e.LengthPerJoint, 1.54);
  EXPECT_NEAR(e.Od, 0.27083, 1e-5);  // the pipe's rotation radius
  EXPECT_NEAR(TD().Components(6).Weight, 84.7, 1e-12);
  EXPECT_NEAR(TD().StringAboveFloor, 3.48 + 1.54, 1e-12);

  data.State.unitySignals.Ibop = 28;
  Step(2);
  EXPECT_EQ(TD().ElementCount, 335);
  EXPECT_EQ(TD().ComponentCount, 5);
  EXPECT_NEAR(TD().StringAboveFloor, 3.48, 1e-12);

  // Hanging in the elevator the connection case counts the valve itself.
  data.State.OperationScenario.ElevatorConnection = 9;
  data.State.unitySignals.Ibop = 29;
  Step();
  EXPECT_EQ(TD().ElementCount, 336);
  EXPECT_NEAR(TD().StringAboveFloor, 3.48, 1e-12);
}

TEST_F(ComponentsTest, KellyInKellyWork) {
  data.Configuration.Hoisting.DriveTypeAbrasiveness = 1;
  data.State.unitySignals.Slips = 2;
  Step();
  EXPECT_EQ(TD().ElementCount, 335);  // nothing removed at start-up
  data.State.OperationScenario.KellyConnection = 6;
  Step(2);
  ASSERT_EQ(TD().ElementCount, 336);
  EXPECT_EQ(Element(336).ComponentType, 6);
  EXPECT_EQ(Element(336).LengthPerJoint, 41.84);
  EXPECT_NEAR(Element(336).JointWeight, 55.0 * 41.84, 1e-9);
  EXPECT_EQ(TD().Components(6).ComponentType, 6);
  data.State.OperationScenario.KellyConnection = 5;
  Step(2);
  EXPECT_EQ(TD().ElementCount, 335);
  EXPECT_EQ(TD().ComponentCount, 5);
}

TEST_F(ComponentsTest, SafetyValveWhileTripping) {
  data.Configuration.Hoisting.DriveTypeAbrasiveness = 1;
  data.State.unitySignals.OperationCondition = 1;
  data.State.unitySignals.Slips = 2;
  Step(2);
  EXPECT_EQ(TD().ElementCount, 335);
  data.State.unitySignals.SafetyValve = 6;
  Step(2);
  ASSERT_EQ(TD().ElementCount, 336);
  EXPECT_EQ(Element(336).ComponentType, 7);
  EXPECT_NEAR(TD().StringAboveFloor, 3.48 + 1.54, 1e-12);
  data.State.unitySignals.SafetyValve = 5;
  Step();
  EXPECT_EQ(TD().ElementCount, 335);
  EXPECT_NEAR(TD().StringAboveFloor, 3.48, 1e-12);
}

// Tripping in 400 singles grows the arrays past their start-up room.
TEST_F(ComponentsTest, FourHundredSingles) {
  data.State.TorqueDrag.StringAboveFloor = 12003.0 + 3.48;  // bit well off bottom all along
  for (int k = 0; k < 400; ++k) Request(1);
  EXPECT_EQ(TD().ElementCount, 735);
  EXPECT_EQ(TD().ComponentCount, 405);
  EXPECT_EQ(Element(735).ComponentType, 3);
  EXPECT_EQ(Element(735).SteelDensity, 490.059486);
}

TEST_F(ComponentsTest, NoPipeToAddLike) {
  // Bit, sub, collars and heavy weight: 35 joints, no drill pipe.
  data.Configuration.StringConfiguration.SetItemCount(4);
  TD_DrillStemReadData();
  TD_PipePropertiesReadData();
  DrillStringTest::CaptureReports();
  Request(1);
  EXPECT_EQ(TD().ElementCount, 35);
  EXPECT_EQ(data.State.OperationScenario.StringUpdate, 0);  // consumed all the same
  EXPECT_EQ(DrillStringTest::Reports().size(), 1u);
}

TEST_F(ComponentsTest, RemovingFromAnEmptyString) {
  data.Configuration.StringConfiguration.SetItemCount(0);
  TD_DrillStemReadData();
  Request(4);
  Request(3);
  EXPECT_EQ(TD().ElementCount, 0);
  EXPECT_EQ(TD().ComponentCount, 0);
}

}  // namespace
