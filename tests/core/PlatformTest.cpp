// The platform layer's pauses as the tests see them: recorded in order, a
// callback after each, and a hard stop for a pause loop that never ends.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <cstdint>
#include <vector>

#include "core/Platform.h"
#include "support/StateFixture.h"

namespace {

using TestSupport::SleepRecord;
using PlatformTest = TestSupport::StateTest;

TEST_F(PlatformTest, PausesAreRecordedInMillisecondsWithACallbackAfterEach) {
  std::vector<std::size_t> seenAt;  // record size when the callback ran
  SleepRecord::OnPause([&](std::int64_t ms) {
    EXPECT_EQ(SleepRecord::Pauses().back(), ms);
    seenAt.push_back(SleepRecord::Pauses().size());
  });
  Platform::SleepMilliseconds(100);
  Platform::SleepSeconds(3);
  Platform::SleepMilliseconds(0);
  EXPECT_EQ(SleepRecord::Pauses(), (std::vector<std::int64_t>{100, 3000, 0}));
  EXPECT_EQ(seenAt, (std::vector<std::size_t>{1, 2, 3}));

  SleepRecord::OnPause(nullptr);
  Platform::SleepMilliseconds(5);
  EXPECT_EQ(seenAt.size(), 3u);
  EXPECT_EQ(SleepRecord::Pauses().size(), 4u);
}

// A fresh install forgets the pauses and the callback of the test before.
TEST_F(PlatformTest, InstallStartsEmpty) {
  int calls = 0;
  SleepRecord::OnPause([&](std::int64_t) { ++calls; });
  Platform::SleepMilliseconds(1);
  SleepRecord::Install();
  Platform::SleepMilliseconds(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(SleepRecord::Pauses(), (std::vector<std::int64_t>{1}));
}

void PauseForEver() {
  for (;;) Platform::SleepMilliseconds(100);
}

void PauseForEverCaught() {
  try {
    PauseForEver();
  } catch (const SleepRecord::LimitReached&) {
  }
}

// The endless loop fails the test and ends, with the record held at the limit.
TEST_F(PlatformTest, PauseLoopThatNeverEndsFailsAtTheLimit) {
  EXPECT_NONFATAL_FAILURE(PauseForEverCaught(), "more than 10000 pauses");
  EXPECT_EQ(SleepRecord::Pauses().size(), SleepRecord::Limit);
  EXPECT_EQ(SleepRecord::Limit, 10000u);
}

}  // namespace
