// Start-up of the drill-string model on the reference rig: components and
// joints from the configured string, the connection and hook state.
#include <gtest/gtest.h>

#include "core/Simulator.h"
#include "drillstring/DrillStringFixture.h"
#include "support/ReferenceRig.h"

namespace {

using DrillStringTest::Element;
using StringStartUpTest = DrillStringTest::Fixture;

// The configured string is expanded joint by joint from the bit upwards, so element numbers follow
// from the running joint count. The checks on elements 2, 20, 21, 35, 36 and 335 sit at the two
// ends of each run, where a count that is off by one would show.
TEST_F(StringStartUpTest, ComponentsAndOneElementPerJoint) {
  const auto& td = data.State.TorqueDrag;
  ASSERT_EQ(td.ComponentCount, 5);
  ASSERT_EQ(td.ElementCount, 335);  // 1 + 1 + 18 + 15 + 300 joints
  EXPECT_EQ(td.Components(5).NumberOfJoints, 300);
  EXPECT_DOUBLE_EQ(td.Components(5).Od, 5.0 / 12.0);
  // Diameters are held in feet, and the weight is that of the whole component: 22.6 lb/ft x 9,000
  // ft = 203,400 lb, not the 678 lb of one joint.
  EXPECT_DOUBLE_EQ(td.Components(5).Weight, 22.6 * 9000.0);
  // Bit 1, bit sub 2, collars 3-20, heavy weight 21-35, drill pipe 36-335.
  EXPECT_EQ(Element(1).ComponentType, 0);
  EXPECT_EQ(Element(2).ComponentType, 2);
  EXPECT_EQ(Element(20).ComponentType, 2);
  EXPECT_EQ(Element(21).ComponentType, 4);
  EXPECT_EQ(Element(35).ComponentType, 4);
  EXPECT_EQ(Element(36).ComponentType, 3);
  EXPECT_EQ(Element(335).ComponentType, 3);

  // Rotation radius: the bit its OD (8.5 in); collars 0.5 x 6.5 in and pipe
  // 0.65 x 5 in are both 3.25 in.
  EXPECT_NEAR(Element(1).RotationRadius, 0.70833, 1e-5);
  for (int k : {2, 20, 21, 36, 335}) EXPECT_NEAR(Element(k).RotationRadius, 0.27083, 1e-5) << k;
  EXPECT_EQ(Element(1).ToolJointLength, 0.0);
  for (int k : {2, 21, 335}) EXPECT_DOUBLE_EQ(Element(k).ToolJointLength, 1.31364) << k;

  // Drill pipe: pi/4 (5^2 - 4.276^2)/144 ft2 and 22.6 lb/ft x 30 ft.
  EXPECT_NEAR(Element(100).Area, 0.036629, 1e-6);
  EXPECT_NEAR(Element(100).JointWeight, 678.0, 1e-9);
  EXPECT_EQ(Element(100).LengthPerJoint, 30.0);
  EXPECT_EQ(Element(100).JointLength, 30.0);
  // The collars' 30.5 ft joints matter for the total: 1 + 3 + 18 x 30.5 + 15 x 30 + 300 x 30 =
  // 10,003 ft, the length from which the bit depth is derived.
  EXPECT_EQ(Element(3).LengthPerJoint, 30.5);
  for (int k : {1, 200, 335}) {
    EXPECT_DOUBLE_EQ(Element(k).InnerMudDensity, 74.8051948) << k;  // 10 ppg
    EXPECT_DOUBLE_EQ(Element(k).OuterMudDensity, 74.8051948) << k;
    // This is the value before any step; the first step replaces it with the friction factor of
    // the hole, 0.2 on this rig.
    EXPECT_DOUBLE_EQ(Element(k).FrictionFactor, 0.16) << k;
    EXPECT_DOUBLE_EQ(Element(k).SideForceFactor, 1.0) << k;
    EXPECT_DOUBLE_EQ(Element(k).SteelDensity, 490.059486) << k;
    EXPECT_DOUBLE_EQ(Element(k).YoungsModulus, 4.177086e9) << k;
  }
  // Room for the joints and components added while tripping.
  EXPECT_GE(td.StringElements.Array.capacity(), 335u + 300u);
  // Capacity is checked rather than length, because the spare room must exist before anything is
  // added; the lengths in use are still 335 and 5.
  EXPECT_GE(td.Components.Array.capacity(), 5u + 100u);
}

TEST_F(StringStartUpTest, HydraulicsStartValues) {
  const auto& td = data.State.TorqueDrag;
  EXPECT_EQ(td.PrevStringSectionCount, 4);  // the bit has no bore section
  // The last section is the topmost component, the drill pipe: 300 joints x 30 ft.
  EXPECT_DOUBLE_EQ(td.PrevLastSectionLength, 9000.0);
  // pi/4 x (4.276/12 ft)^2 x 9000 ft.
  EXPECT_NEAR(td.PrevLastSectionVolume, 897.52, 0.01);
  EXPECT_EQ(td.DisconnectedPipeVolume, 0.0);
}

TEST_F(StringStartUpTest, HookConnectionAndRateState) {
  const auto& td = data.State.TorqueDrag;
  EXPECT_EQ(data.State.Drawworks.HookHeightOutput, 75.0f);
  EXPECT_EQ(data.State.Drawworks.InitialHookHeight, 75.0f);
  // Current and previous hook height start equal, so their difference is zero and the start itself
  // does not count as a hook movement.
  EXPECT_EQ(td.HookHeight, 75.0);
  EXPECT_EQ(td.PrevHookHeight, 75.0);
  // All stick-ups agree here because the bit hangs at 10,003 - 3.48 = 9,999.52 ft. They part only
  // near bottom, where the nominal bit is held at 9,999.9 ft and the landed one at 10,000 ft.
  for (double v : {td.StringAboveFloor, td.NominalStickUp, td.LandedStickUp, td.ToolJointHeight}) EXPECT_EQ(v, 3.48);
  EXPECT_EQ(td.BopWindowHalfHeight, 0.2210228);
  // The case arrays count from 1. Condition and active flag must agree for each case, with just
  // cases 2 and 13 set.
  for (int c = 1; c <= 19; ++c) {
    const int expected = (c == 2 || c == 13) ? 1 : 0;
    EXPECT_EQ(td.CaseActive(c), expected) << c;
    EXPECT_EQ(td.CaseCondition(c), expected) << c;
  }
  EXPECT_EQ(td.SafetyValveAddLatch, 1);
  EXPECT_EQ(td.IbopRemoveLatch, 1);
  EXPECT_EQ(td.KellyRemoveLatch, 1);
  // For each device one of the add and remove latches is set and the other clear. The sum checks
  // the three clear ones at once, which holds as long as no latch is negative.
  EXPECT_EQ(td.IbopAddLatch + td.KellyAddLatch + td.SafetyValveRemoveLatch, 0);
  EXPECT_EQ(td.NumberOfLines, 10);
  EXPECT_EQ(td.TravelingBlockWeight, 22000.0);
  EXPECT_EQ(td.TopDriveWeight, 28000.0);
  EXPECT_EQ(td.KellyOd, 0.4916666666666667);
  // The last sampled depth equals the hole bottom, so no footage counts as drilled before the
  // first step.
  EXPECT_EQ(data.State.ROP.LastSampleDepth, 10000.0);
  EXPECT_EQ(data.State.ROP.Rop, 0.0);
  // The bit's landed depth before the first step: the string as it stands.
  EXPECT_NEAR(Element(1).LowerDepthLanded, 10003.0 - 3.48, 1e-9);
}

// Loads the reference rig without starting it, so a test can still change the configured string.
// The components and elements are built by the inits, so each test edits the configuration first,
// then calls Start, and only then reads the state.
class StringStartUpTableTest : public TestSupport::StateTest {
 protected:
  void SetUp() override {
    TestSupport::StateTest::SetUp();
    ReferenceRig::Load();
  }
  void Start() {
    // Subscribing comes before the inits, since a message raised during them would otherwise be
    // missed.
    DrillStringTest::CaptureReports();
    TestSupport::BeginCaptureStdout();
    Simulator::Init_Modules();
    TestSupport::EndCaptureStdout();
  }
};

// Joint counts are truncated after each item is added.
TEST_F(StringStartUpTableTest, FractionalJointsTruncatePerItem) {
  auto& s = data.Configuration.StringConfiguration;
  s.SetItemCount(2);
  s.StringConfigurationItems(1) = {.ComponentType = 2,
                                   .NumberOfJoint = 2.7,
                                   .LengthPerJoint = 30.0,
                                   .NominalOd = 6.5,
                                   .NominalId = 2.8125,
                                   .WeightPerLength = 91.0,
                                   .ComponentLength = 81.0,
                                   .NominalToolJointOd = 0.0,
                                   .Grade = FixedString<1>(" ")};
  s.StringConfigurationItems(2) = {.ComponentType = 3,
                                   .NumberOfJoint = 2.7,
                                   .LengthPerJoint = 30.0,
                                   .NominalOd = 5.0,
                                   .NominalId = 4.276,
                                   .WeightPerLength = 22.6,
                                   .ComponentLength = 81.0,
                                   .NominalToolJointOd = 0.0,
                                   .Grade = FixedString<1>(" ")};
  Start();
  const auto& td = data.State.TorqueDrag;
  // The count runs 0 + 2.7 -> 2, then 2 + 2.7 = 4.7 -> 4. Adding both items before truncating
  // would give 5.4 -> 5.
  EXPECT_EQ(td.ElementCount, 4);
  EXPECT_EQ(td.Components(1).NumberOfJoints, 2);
  EXPECT_EQ(Element(2).ComponentType, 2);
  EXPECT_EQ(Element(3).ComponentType, 3);
  EXPECT_EQ(Element(4).ComponentType, 3);
  EXPECT_EQ(td.PrevStringSectionCount, 2);  // no bit: every component has a bore
}

TEST_F(StringStartUpTableTest, NothingConfiguredGivesAnEmptyStringReportedOnce) {
  data.Configuration.StringConfiguration.SetItemCount(0);
  Start();
  const auto& td = data.State.TorqueDrag;
  EXPECT_EQ(td.ComponentCount, 0);
  EXPECT_EQ(td.ElementCount, 0);
  EXPECT_EQ(td.StringElements.Length(), 0);
  EXPECT_EQ(td.PrevStringSectionCount, 0);
  // Exactly one message: the empty string is neither passed over in silence nor reported again by
  // a later init.
  EXPECT_EQ(DrillStringTest::Reports().size(), 1u);
}

}  // namespace
