#include <gtest/gtest.h>

#include "core/SimulationVariables.h"
#include "support/StateFixture.h"

using StateRecordTest = TestSupport::StateTest;

// The rig-floor rules compare the hook with these heights and windows (ft);
// a 30 ft single and a 90 ft stand of three.
TEST_F(StateRecordTest, HeadConstantsStartAtTheRigFloorValues) {
  const auto& c = data.State.OperationHeadConstants;
  EXPECT_FLOAT_EQ(c.KellyHookHeight, 63.76f);
  EXPECT_FLOAT_EQ(c.ElevatorHookHeight, 17.81f);
  EXPECT_FLOAT_EQ(c.SingleLength, 30.0f);
  EXPECT_FLOAT_EQ(c.StandLength, 3 * c.SingleLength);
  EXPECT_FLOAT_EQ(c.HookWindow, 8.0f);
  EXPECT_FLOAT_EQ(c.ShortHookWindow, 3.0f);
  EXPECT_FLOAT_EQ(c.UpperTolerance, 4.0f);
  EXPECT_FLOAT_EQ(c.LowerTolerance, 3.0f);
  EXPECT_FLOAT_EQ(c.JointOffset, 2.3f);
}

TEST_F(StateRecordTest, LogicalFieldsHoldWholeWords) {
  data.Warnings.Blowout = true;
  EXPECT_EQ(data.Warnings.Blowout.word, -1);
  data.Warnings.Blowout = Logical::FromWord(3);
  EXPECT_TRUE(data.Warnings.Blowout.IsTrue());
}
