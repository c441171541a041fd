// BOP string table: the joint facing each stack element, its diameter, the
// seal flags, the tool joint in the annular and the joints inside the stack.
// Stack of the reference rig, ft below the floor: above the annular 10.0,
// annular 10.2, upper rams 14.632, blind rams 16.24, kill outlet 18.8, lower
// rams 21.35; the sealing window is 2 x 0.2210228 ft high.
#include <gtest/gtest.h>

#include "drillstring/DrillStringFixture.h"
#include "hydraulics/transport/DownHoleModule.h"

namespace {

using DrillStringTest::Element;
using DrillStringTest::Step;
using BopStringTableTest = DrillStringTest::Fixture;

constexpr double PipeOd = 5.0 / 12.0;

TEST_F(BopStringTableTest, StartUpPositionFacesTheTopJointsBody) {
  // The top joint spans -3.48 to 26.52 ft: its body covers the whole stack.
  Step();
  const auto& td = data.State.TorqueDrag;
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(td.BopElementIndex(k), 335);
    EXPECT_NEAR(td.BopElementPipeOd(k), PipeOd, 1e-12);
    EXPECT_EQ(td.BopCanSeal(k), 1);
  }
  EXPECT_NEAR(td.UpperRamsPipeOd, 0.41667, 1e-5);
  EXPECT_EQ(td.AnnularPipeOd, td.BopElementPipeOd(1));
  EXPECT_EQ(td.LowerRamsPipeOd, td.BopElementPipeOd(4));
  EXPECT_EQ(td.AnnularToolJointFraction, 0.0);
  EXPECT_EQ(td.BopElementHeight(3), 16.24);

  const auto& list = td.BopStringList;
  EXPECT_EQ(list(1).ComponentType, 3);
  EXPECT_FLOAT_EQ(list(1).UpperDepth, -3.48f);
  EXPECT_FLOAT_EQ(list(1).LowerDepth, 26.52f);
  for (int k = 2; k <= 4; ++k) {
    EXPECT_EQ(list(k).ComponentType, 0);
    EXPECT_EQ(list(k).UpperDepth, 0.0f);
    EXPECT_EQ(list(k).LowerDepth, 0.0f);
  }
  const auto& shown = CDownHoleVariables::DownHole.BopElements;
  ASSERT_EQ(shown.Length(), 4);
  EXPECT_EQ(shown(1).ComponentType, 3);
  EXPECT_FLOAT_EQ(shown(1).LowerDepth, 26.52f);

  // A turning string: the rams cannot seal, the annular still can.
  data.State.TopDrive.Rpm = 120.0f;
  Step();
  EXPECT_EQ(td.BopCanSeal(1), 1);
  for (int k = 2; k <= 6; ++k) EXPECT_EQ(td.BopCanSeal(k), 0) << k;
}

TEST_F(BopStringTableTest, ConnectionInFrontOfAStackElement) {
  const auto& td = data.State.TorqueDrag;
  // Stick-up 19.8 ft puts the connection at 10.2 ft, centred in the annular:
  // 1.31364 ft of tool joint above and below fill its 0.442 ft window.
  data.State.TorqueDrag.StringAboveFloor = 19.8;
  Step();
  EXPECT_NEAR(td.AnnularToolJointFraction, 1.0, 1e-9);
  EXPECT_EQ(td.BopCanSeal(1), 1);
  EXPECT_NEAR(td.AnnularPipeOd, 1.3 * PipeOd, 1e-12);

  // Stick-up 15.368 ft: the connection at the upper rams (14.632 ft). The
  // lower joint's tool joint (radius 0.65 OD) faces them.
  data.State.TorqueDrag.StringAboveFloor = 15.368;
  Step();
  EXPECT_EQ(td.BopElementIndex(2), 334);
  EXPECT_NEAR(td.UpperRamsPipeOd, 0.54167, 1e-5);
  EXPECT_EQ(td.BopCanSeal(2), 0);
  EXPECT_EQ(td.AnnularToolJointFraction, 0.0);
  EXPECT_EQ(td.BopCanSeal(4), 1);  // the lower rams still face pipe body
}

TEST_F(BopStringTableTest, RamsSealOnlyOnDrillPipeBody) {
  for (int type : {1, 2, 4}) {
    SCOPED_TRACE(type);
    Element(335).ComponentType = type;
    Step();
    const auto& td = data.State.TorqueDrag;
    EXPECT_EQ(td.BopElementIndex(2), 335);
    EXPECT_EQ(td.BopCanSeal(1), 1);
    for (int k = 2; k <= 6; ++k) EXPECT_EQ(td.BopCanSeal(k), 0) << k;
  }
}

// Nothing faces the stack: no pipe, no index, no seal, however the
// string stood the step before.
TEST_F(BopStringTableTest, StringAboveTheStack) {
  Step();
  data.State.TorqueDrag.StringAboveFloor = 10003.0 + 30.0;
  Step();
  const auto& td = data.State.TorqueDrag;
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(td.BopElementPipeOd(k), 0.0);
    EXPECT_EQ(td.BopElementIndex(k), 0);
    EXPECT_EQ(td.BopCanSeal(k), 0);
  }
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(td.BopStringList(k).ComponentType, 0);
  EXPECT_EQ(td.BopStringList(1).LowerDepth, 0.0f);
}

class ShortJointsBopTest : public TestSupport::StateTest {
 protected:
  // A string of `joints` 3 ft pup joints of drill pipe.
  void Start(double joints) {
    DrillStringTest::StartReferenceRig([joints] {
      auto& s = data.Configuration.StringConfiguration;
      s.SetItemCount(1);
      s.StringConfigurationItems(1) = {.ComponentType = 3,
                                       .NumberOfJoint = joints,
                                       .LengthPerJoint = 3.0,
                                       .NominalOd = 5.0,
                                       .NominalId = 4.276,
                                       .WeightPerLength = 22.6,
                                       .ComponentLength = 3.0 * joints,
                                       .NominalToolJointOd = 6.625,
                                       .Grade = FixedString<1>("G")};
    });
  }
};

// Eight joints of 3 ft stand in the 11.35 ft stack range: the list takes the
// top four, top first; the scan stays on the eight top joints.
TEST_F(ShortJointsBopTest, FifthJointInTheStackStaysOutOfTheList) {
  Start(20.0);
  data.State.TorqueDrag.StringAboveFloor = 0.0;  // joints at 0-3, 3-6, ... ft
  Step();
  const auto& list = data.State.TorqueDrag.BopStringList;
  // Joints 20..13 are scanned; 17 (9-12 ft) is the first inside 10-21.35 ft.
  EXPECT_FLOAT_EQ(list(1).UpperDepth, 9.0f);
  EXPECT_FLOAT_EQ(list(2).UpperDepth, 12.0f);
  EXPECT_FLOAT_EQ(list(3).UpperDepth, 15.0f);
  EXPECT_FLOAT_EQ(list(4).UpperDepth, 18.0f);
}

TEST_F(ShortJointsBopTest, ShortStringsScanDownToTheBitOnly) {
  for (double joints : {1.0, 3.0, 7.0}) {
    SCOPED_TRACE(joints);
    TestSupport::ResetAll();
    Start(joints);
    data.State.TorqueDrag.StringAboveFloor = 0.0;
    Step(2);
    const auto& td = data.State.TorqueDrag;
    EXPECT_LE(td.BopElementIndex(1), td.ElementCount);
    EXPECT_GE(td.BopElementIndex(1), 0);
  }
}

}  // namespace
