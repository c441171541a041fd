// Lever holds of the rams and the annular, one table run for each: a hold
// completes on its 26th step (N = int(2.5 / 0.1) = 25 in single precision)
// and again every 25 steps while the lever stays; a completion is taken at
// rest as a command from rest, during a stroke as the restart or reversal
// that CommandMemo allows, and otherwise lapses.
#include <gtest/gtest.h>

#include <cmath>

#include "support/BopFunctionFixture.h"

namespace {

using BOP::Close;
using BOP::Open;
using CEquipmentsConstants::LedOff;
using CEquipmentsConstants::LedOn;

class BopHoldTest : public BopSupport::BopFunctionTest, public ::testing::WithParamInterface<std::int32_t> {
 protected:
  std::int32_t rec() const { return GetParam(); }
  BopElementGroup& g() const { return Group(rec()); }
  BopFunctionRecord& r() const { return Record(rec()); }
  std::int32_t& closeLed() const { return BOP::Parts(rec()).CloseLed; }
  std::int32_t& openLed() const { return BOP::Parts(rec()).OpenLed; }
};

TEST_P(BopHoldTest, HeldAtCloseFromRestStartsOnThe26thStep) {
  Lever(rec()) = Close;
  for (int step = 1; step <= 25; ++step) {
    Tick();
    ASSERT_EQ(g().Done, 1) << step;
    EXPECT_EQ(closeLed(), LedOff) << step;
  }
  Tick();
  EXPECT_EQ(g().Done, 0);
  EXPECT_TRUE(g().Closing.IsTrue());
  EXPECT_EQ(g().CommandMemo, -1.0f);  // a close from rest records -1
  // The panel lamp answers at once; the function's copy waits for the end.
  EXPECT_EQ(closeLed(), LedOn);
  EXPECT_EQ(openLed(), LedOff);
  EXPECT_EQ(g().CloseLamp, LedOff);
  Lever(rec()) = 0.0;
  TickUntilAtRest(rec());
  EXPECT_EQ(g().CloseLamp, LedOn);
}

TEST_P(BopHoldTest, ReleasedOnThe25thStepNothingStartsAndANewHoldCountsFromZero) {
  Hold(rec(), Close, 24);
  Lever(rec()) = 0.0;
  Tick();
  EXPECT_EQ(g().Done, 1);
  EXPECT_EQ(r().HoldCounter, 0);
  Hold(rec(), Close, 25);
  EXPECT_EQ(g().Done, 1);
  Tick();
  EXPECT_EQ(g().Done, 0);
}

TEST_P(BopHoldTest, KeptAtCloseDuringTheStrokeRestartsOnceFromThePresentGap) {
  Hold(rec(), Close, 26);
  ASSERT_EQ(g().Done, 0);
  float before = g().Gap, step = 0.0f;
  int restarts = 0, restartStep = 0;
  for (int s = 27; s <= 400 && g().Done == 0; ++s) {
    const float delivered = r().BottleVolume;
    Tick();
    if (r().BottleVolume < delivered) {
      ++restarts;
      restartStep = s;
      // No jump: the gap moves on by about one step's travel.
      EXPECT_NEAR(g().Gap, before - step, std::fabs(step) * 0.5f + 1e-3f);
      EXPECT_EQ(g().CommandMemo, 1.0f);
      EXPECT_EQ(g().Done, 0);
    }
    step = before - g().Gap;
    before = g().Gap;
  }
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(restartStep, 51);
  EXPECT_EQ(g().Done, 1);
}

TEST_P(BopHoldTest, KeptAfterTheEndTheCloseIsRefused) {
  Lever(rec()) = Close;
  Tick(26);
  TickUntilAtRest(rec());
  const float travel = g().TravelVolume;
  Tick(300);  // completions every 25 steps, each refused by the lit close lamp
  EXPECT_EQ(g().Done, 1);
  EXPECT_EQ(g().TravelVolume, travel);
  EXPECT_EQ(r().Accepted, 0);
}

TEST_P(BopHoldTest, ClosedAndAtRestTheLeverToOpenStartsAnOpenFromRestOnThe26thStep) {
  Stroke(rec(), Close);
  Hold(rec(), Open, 25);
  EXPECT_EQ(g().Done, 1);
  Tick();
  EXPECT_EQ(g().Done, 0);
  EXPECT_TRUE(g().Opening.IsTrue());
  EXPECT_EQ(g().CommandMemo, 1.0f);
  EXPECT_EQ(openLed(), LedOn);
  Lever(rec()) = 0.0;
  TickUntilAtRest(rec());
  EXPECT_EQ(g().Gap, BOP::Parts(rec()).Shape.Bore);
  EXPECT_EQ(g().OpenLamp, LedOn);
}

TEST_P(BopHoldTest, OpenHeldDuringACloseFromRestWaitsForItsEnd) {
  Hold(rec(), Close, 26);
  Lever(rec()) = 0.0;
  Tick();
  const int openFrom = 28;  // the first step of the open hold
  Lever(rec()) = Open;
  int step = openFrom, ended = 0;
  for (; step < 2000; ++step) {
    Tick();
    if (ended == 0 && g().Done == 1) ended = step;
    if (g().Opening.IsTrue()) break;
    EXPECT_TRUE(g().Closing.IsTrue()) << step;  // no reversal while the close runs
  }
  ASSERT_GT(ended, 0);
  // The first completion (26th, 51st ... step of the hold) after the end.
  int completion = openFrom + 25;
  while (completion <= ended) completion += 25;
  EXPECT_EQ(step, completion);
  EXPECT_EQ(g().Done, 0);
}

TEST_P(BopHoldTest, OpenHeldAfterASameSideRestartReversesOnThe26thStep) {
  Hold(rec(), Close, 51);  // start on the 26th step, restart on the 51st
  ASSERT_EQ(g().CommandMemo, 1.0f);
  ASSERT_EQ(g().Done, 0);
  Hold(rec(), Open, 25);
  EXPECT_TRUE(g().Closing.IsTrue());
  const float gap = g().Gap;
  Tick();
  EXPECT_TRUE(g().Opening.IsTrue());
  EXPECT_EQ(g().Done, 0);
  EXPECT_EQ(g().CommandMemo, -1.0f);
  EXPECT_NEAR(g().Gap, gap, 0.2f);  // from the present gap
  EXPECT_EQ(openLed(), LedOn);
}

INSTANTIATE_TEST_SUITE_P(Functions, BopHoldTest,
                         ::testing::Values(BOP::UpperRamsRecord, BOP::LowerRamsRecord, BOP::MiddleRamsRecord,
                                           BOP::AnnularRecord),
                         [](const ::testing::TestParamInfo<std::int32_t>& info) {
                           switch (info.param) {
                             case BOP::UpperRamsRecord: return "UpperRams";
                             case BOP::LowerRamsRecord: return "LowerRams";
                             case BOP::MiddleRamsRecord: return "MiddleRams";
                             default: return "Annular";
                           }
                         });

}  // namespace
