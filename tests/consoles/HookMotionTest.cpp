// The scripted scenarios move the hook in visible 0.2 ft steps with a 100 ms
// pause after each; the motion must always end, on the target.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <future>
#include <limits>
#include <string>
#include <vector>

#include "consoles/CHook.h"
#include "core/SimulationVariables.h"
#include "operations/OperationLock.h"
#include "support/StateFixture.h"

namespace {

// The heights shown during each pause, taken by the shared recorder's
// callback, which also lets a test act as the front-end during pause `actAt`.
struct Motion {
  static std::vector<float>& Shown() {
    static std::vector<float> shown;
    return shown;
  }
  static inline std::size_t actAt = 0;
  static inline void (*act)() = nullptr;
  static void OnPause(std::int64_t) {
    Shown().push_back(data.Equipments.Hook.HookHeight);
    if (act && Shown().size() == actAt) act();
  }
};

class HookMotionTest : public TestSupport::StateTest {
 protected:
  void SetUp() override {
    TestSupport::StateTest::SetUp();
    Motion::Shown().clear();
    Motion::act = nullptr;
    Motion::actAt = 0;
    TestSupport::SleepRecord::OnPause(Motion::OnPause);
  }
  static float& Height() { return data.Equipments.Hook.HookHeight; }
  static float& Snapshot() { return data.Equipments.Hook.HookHeight_S; }
  static const std::vector<std::int64_t>& Pauses() { return TestSupport::SleepRecord::Pauses(); }
  static void ExpectEveryPause100ms() {
    for (std::int64_t ms : Pauses()) EXPECT_EQ(ms, 100);
  }
};

struct StepCase {
  const char* name;
  float start;
  float target;
  std::vector<float> shown;  // intermediate heights, one pause each
};

// Intermediate heights are sums of single-precision 0.2 steps, so they
// match 0.2 k to within a few units in the last place.
void ExpectShown(const std::vector<float>& want) {
  const auto& got = Motion::Shown();
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-6f) << "step " << i + 1;
}

}  // namespace

TEST_F(HookMotionTest, StepsTowardsTheTargetAndLandsOnIt) {
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<StepCase> cases = {
      {"one foot up", 0.0f, 1.0f, {0.2f, 0.4f, 0.6f, 0.8f}},
      {"one foot down", 1.0f, 0.0f, {0.8f, 0.6f, 0.4f, 0.2f}},
      {"equal target", 3.0f, 3.0f, {}},
      {"first step within the window", 0.0f, 0.25f, {}},
      {"target closer than the window", 0.0f, 0.05f, {}},
      {"target closer than the window, down", 5.0f, 4.95f, {}},
      // Odd multiples of 0.1 ft put both candidates on the window's edge.
      {"1.1 ft up", 0.0f, 1.1f, {0.2f, 0.4f, 0.6f, 0.8f, 1.0f}},
      // Far from zero a 0.2 ft step is lost in single precision.
      {"no progress at large heights", 1.0e8f, 2.0e8f, {}},
      {"infinite start", inf, 10.0f, {}},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::ResetAll();
    TestSupport::SleepRecord::Pauses().clear();
    Motion::Shown().clear();
    Height() = c.start;
    CHook::Set_HookHeight_S(c.target);
    ExpectShown(c.shown);
    EXPECT_EQ(Pauses().size(), c.shown.size());
    ExpectEveryPause100ms();
    EXPECT_EQ(Height(), std::isfinite(c.start) ? c.target : c.start);
  }
}

TEST_F(HookMotionTest, LongMoveDownEndsOnTarget) {
  Height() = 75.0f;
  CHook::Set_HookHeight_S(20.1f);
  EXPECT_EQ(Height(), 20.1f);
  ASSERT_EQ(Pauses().size(), 274u);
  ExpectEveryPause100ms();
  const auto& shown = Motion::Shown();
  EXPECT_NEAR(shown.front(), 74.8f, 1e-4f);
  EXPECT_NEAR(shown.back(), 20.2f, 1e-3f);
  for (std::size_t i = 1; i < shown.size(); ++i) ASSERT_NEAR(shown[i - 1] - shown[i], 0.2f, 1e-4f) << i;
}

TEST_F(HookMotionTest, TargetThatIsNotFiniteLeavesTheHook) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (float target : {nan, inf, -inf}) {
    SCOPED_TRACE(std::to_string(target));
    Height() = 12.0f;
    CHook::Set_HookHeight_S(target);
    EXPECT_EQ(Height(), 12.0f);
    EXPECT_TRUE(Pauses().empty());

    Snapshot() = target;
    CHook::Update_HookHeight_From_Snapshot();
    EXPECT_EQ(Height(), 12.0f);
    EXPECT_TRUE(Pauses().empty());
  }
}

TEST_F(HookMotionTest, StepsLeaveTheSnapshotAlone) {
  Snapshot() = 7.0f;
  CHook::Set_HookHeight_S(1.0f);
  EXPECT_EQ(Height(), 1.0f);
  EXPECT_EQ(Snapshot(), 7.0f);
}

// A height written during a pause is the base of the next step.
TEST_F(HookMotionTest, HeightWrittenDuringAPauseIsTheNewBase) {
  Motion::actAt = 1;
  Motion::act = [] { data.Equipments.Hook.HookHeight = 0.45f; };
  CHook::Set_HookHeight_S(1.0f);
  ExpectShown({0.2f, 0.65f, 0.85f});
  EXPECT_EQ(Height(), 1.0f);
}

TEST_F(HookMotionTest, ReturnsToTheSnapshot) {
  Snapshot() = 1.0f;
  CHook::Update_HookHeight_From_Snapshot();
  ExpectShown({0.2f, 0.4f, 0.6f, 0.8f});
  EXPECT_EQ(Height(), 1.0f);
  EXPECT_EQ(Snapshot(), 1.0f);
  ExpectEveryPause100ms();
}

TEST_F(HookMotionTest, SnapshotMovedAheadExtendsTheMotion) {
  Snapshot() = 1.0f;
  Motion::actAt = 2;
  Motion::act = [] { data.Equipments.Hook.HookHeight_S = 2.0f; };
  CHook::Update_HookHeight_From_Snapshot();
  ExpectShown({0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f});
  EXPECT_EQ(Height(), 2.0f);
}

// The direction is kept: a snapshot behind the hook ends the motion on it.
TEST_F(HookMotionTest, SnapshotMovedBehindEndsTheMotionOnIt) {
  Snapshot() = 2.0f;
  Motion::actAt = 2;
  Motion::act = [] { data.Equipments.Hook.HookHeight_S = 0.3f; };
  CHook::Update_HookHeight_From_Snapshot();
  ExpectShown({0.2f, 0.4f});
  EXPECT_EQ(Height(), 0.3f);
}

TEST_F(HookMotionTest, SnapshotLostDuringTheMotionStopsTheHook) {
  Snapshot() = 2.0f;
  Motion::actAt = 2;
  Motion::act = [] { data.Equipments.Hook.HookHeight_S = std::numeric_limits<float>::quiet_NaN(); };
  CHook::Update_HookHeight_From_Snapshot();
  ExpectShown({0.2f, 0.4f});
  EXPECT_NEAR(Height(), 0.4f, 1e-6f);
}

// A scenario moves the hook holding the operation lock: during each pause
// another thread can take it, and the caller holds it again once the hook
// has landed. A caller without the lock moves the hook the same way.
TEST_F(HookMotionTest, EachPauseLetsGoOfTheOperationLock) {
  using COperationScenariosMain::HoldsState;
  using COperationScenariosMain::StateGuard;
  std::vector<std::future<void>> others;  // outlive the guard, so a failure cannot hang the test
  std::vector<bool> taken;
  TestSupport::SleepRecord::OnPause([&](std::int64_t) {
    others.push_back(std::async(std::launch::async, [] { StateGuard other; }));
    taken.push_back(others.back().wait_for(std::chrono::seconds(1)) == std::future_status::ready);
  });
  {
    StateGuard guard;
    CHook::Set_HookHeight_S(1.0f);
    EXPECT_TRUE(HoldsState());
    Snapshot() = 0.0f;
    CHook::Update_HookHeight_From_Snapshot();
    EXPECT_TRUE(HoldsState());
  }
  EXPECT_EQ(taken, std::vector<bool>(8, true));
  EXPECT_EQ(Height(), 0.0f);

  taken.clear();
  CHook::Set_HookHeight_S(1.0f);
  EXPECT_FALSE(HoldsState());
  EXPECT_EQ(taken, std::vector<bool>(4, true));
  EXPECT_EQ(Height(), 1.0f);
}

TEST_F(HookMotionTest, SetHookHeightIsImmediate) {
  Snapshot() = 3.0f;
  CHook::Set_HookHeight(55.5f);
  EXPECT_EQ(Height(), 55.5f);
  EXPECT_EQ(Snapshot(), 3.0f);
  EXPECT_TRUE(Pauses().empty());
}

// A front-end that keeps the snapshot one step ahead of the hook would move it
// for ever: the recorder's limit fails the test and ends the motion.
void ChaseASnapshotThatKeepsMoving() {
  data.Equipments.Hook.HookHeight_S = 1.0f;
  TestSupport::SleepRecord::OnPause(
      [](std::int64_t) { data.Equipments.Hook.HookHeight_S = data.Equipments.Hook.HookHeight + 1.0f; });
  try {
    CHook::Update_HookHeight_From_Snapshot();
  } catch (const TestSupport::SleepRecord::LimitReached&) {
  }
}

TEST_F(HookMotionTest, MotionThatNeverEndsFailsAtThePauseLimit) {
  EXPECT_NONFATAL_FAILURE(ChaseASnapshotThatKeepsMoving(), "more than 10000 pauses");
  EXPECT_EQ(Pauses().size(), TestSupport::SleepRecord::Limit);
  // 10,000 steps of 0.2 ft from zero, in single precision.
  EXPECT_NEAR(Height(), 2000.0f, 1.0f);
}
