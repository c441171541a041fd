#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/CLinkage.h"
#include "operations/COperationScenariosMain.h"
#include "operations/RuleCases.h"
#include "support/FrontEndStandIn.h"
#include "support/StateFixture.h"

using namespace RuleCases;
using OperationTest::LinesAre;
using TestSupport::FrontEnd::RigFloor;
using TestSupport::FrontEnd::Signal;

namespace {

struct Report {
  std::string message;
  double value;
};
std::vector<Report>& Reports() {
  static std::vector<Report> reports;
  return reports;
}
void Record(const char* message, const double* value, std::int32_t length) {
  Reports().push_back({std::string(message, static_cast<std::size_t>(length)), *value});
}

class OperationScenarioTest : public TestSupport::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Reports().clear();
    SubscribeErrorMessageDouble(Record);
    // Kelly at the well centre with the slips set.
    Write(F::Swing, 27);
    Write(F::Slips, 2);
  }
  static const std::vector<std::int64_t>& Pauses() { return TestSupport::SleepRecord::Pauses(); }
  // The pauses other than the 100 ms steps of the hook and the polls.
  static std::vector<std::int64_t> StagePauses() {
    std::vector<std::int64_t> stages;
    for (std::int64_t p : Pauses())
      if (p != 100) stages.push_back(p);
    return stages;
  }
  static std::string Run(void (*scenario)()) {
    TestSupport::BeginCaptureStdout();
    scenario();
    return TestSupport::EndCaptureStdout();
  }
  float Hook() const { return data.Equipments.Hook.HookHeight; }
};

TEST_F(OperationScenarioTest, KellyConnectionNothingPausesOneOneThreeThree) {
  RigFloor floor;
  floor.RunOnPauses();
  RigFloor::SetSwingTarget(27);
  RigFloor::SetHookSnapshot(75.0f);
  EXPECT_TRUE(LinesAre(Run(COperationScenariosMain::Kelly_ConnectionNothing), {}));
  // 8 s in all: no swing, no hook motion, no poll.
  EXPECT_EQ(Pauses(), (std::vector<std::int64_t>{1000, 1000, 3000, 3000}));
  EXPECT_EQ(Read(F::Swing), 27);
  EXPECT_EQ(Hook(), 75.0f);
  EXPECT_TRUE(Reports().empty());
}

TEST_F(OperationScenarioTest, KellyConnectionNothingSwingsToTheTarget) {
  RigFloor floor;
  floor.SetDelay(2);
  floor.RunOnPauses();
  RigFloor::SetSwingTarget(23);
  RigFloor::SetHookSnapshot(75.0f);
  EXPECT_TRUE(LinesAre(Run(COperationScenariosMain::Kelly_ConnectionNothing), {{"Swing=", "22"}}));
  // The answer comes at the third look: three polls.
  EXPECT_EQ(Pauses(), (std::vector<std::int64_t>{1000, 1000, 100, 100, 100, 3000, 3000}));
  EXPECT_EQ(Read(F::Swing), 23);

  TestSupport::SleepRecord::Pauses().clear();
  Write(F::Swing, 27);
  RigFloor::SetSwingTarget(25);
  EXPECT_TRUE(LinesAre(Run(COperationScenariosMain::Kelly_ConnectionNothing), {{"Swing=", "24"}}));
  EXPECT_EQ(Read(F::Swing), 25);
}

// The hook goes up to 75 ft at once, down to 66.7 ft and back to the
// snapshot in 0.2 ft steps, landing on each target.
TEST_F(OperationScenarioTest, KellyConnectionStringMakesUpAndReleasesTheSlips) {
  for (std::int32_t slipsTarget : {0, 2}) {
    SetUp();
    RigFloor floor;
    std::vector<float> hookAtPause;
    TestSupport::SleepRecord::OnPause([&](std::int64_t) {
      hookAtPause.push_back(data.Equipments.Hook.HookHeight);
      floor.Look();
    });
    RigFloor::SetSlipsTarget(slipsTarget);
    RigFloor::SetHookSnapshot(70.0f);
    const std::string out = Run(COperationScenariosMain::Kelly_ConnectionString);
    if (slipsTarget == 2) {
      EXPECT_TRUE(LinesAre(out, {{"Tong=", "3"}, {"Slips=", "3"}, {"Slips=", "1"}}));
      EXPECT_EQ(Read(F::Slips), 2);
      EXPECT_EQ(StagePauses(), (std::vector<std::int64_t>{1000, 1000, 1000, 3000, 1000}));
    } else {
      EXPECT_TRUE(LinesAre(out, {{"Tong=", "3"}, {"Slips=", "3"}}));
      EXPECT_EQ(Read(F::Slips), 4);
      EXPECT_EQ(StagePauses(), (std::vector<std::int64_t>{1000, 1000, 1000, 3000}));
    }
    EXPECT_EQ(Read(F::Tong), 4);
    EXPECT_EQ(Hook(), 70.0f);
    EXPECT_TRUE(Reports().empty());

    // Hook heights at the pauses: 75 at the first two, then the descent,
    // 66.7 exactly for the 1 s pause, then the climb, and 70 at the end.
    ASSERT_GE(hookAtPause.size(), 4u);
    EXPECT_EQ(hookAtPause[0], 75.0f);
    EXPECT_EQ(hookAtPause[1], 75.0f);
    std::size_t i = 2;
    float last = 75.0f;
    for (; i < hookAtPause.size() && hookAtPause[i] != 66.7f; ++i) {
      EXPECT_NEAR(last - hookAtPause[i], 0.2f, 1e-3f) << i;
      last = hookAtPause[i];
    }
    ASSERT_LT(i, hookAtPause.size());
    EXPECT_NEAR(last - 66.7f, 0.2f, 0.101f);
    EXPECT_EQ(Pauses()[i], 1000);  // landed on 66.7 before the pause
    for (; i < hookAtPause.size() && hookAtPause[i] == 66.7f; ++i) {
    }
    last = 66.7f;
    for (; i < hookAtPause.size() && hookAtPause[i] != 70.0f; ++i) {
      EXPECT_NEAR(hookAtPause[i] - last, 0.2f, 1e-3f) << i;
      last = hookAtPause[i];
    }
    ASSERT_LT(i, hookAtPause.size());
    EXPECT_EQ(Pauses()[i], 3000);
    TearDown();
  }
}

TEST_F(OperationScenarioTest, KellyConnectionSingle) {
  RigFloor floor;
  floor.RunOnPauses();
  RigFloor::SetSwingTarget(27);
  RigFloor::SetHookSnapshot(70.0f);
  EXPECT_TRUE(LinesAre(Run(COperationScenariosMain::Kelly_ConnectionSingle),
                       {{"Swing=", "22"}, {"Tong=", "3"}, {"Swing=", "26"}}));
  EXPECT_EQ(StagePauses(), (std::vector<std::int64_t>{1000, 1000, 1000, 1000, 1000, 2000, 3000}));
  EXPECT_EQ(Read(F::Swing), 27);
  EXPECT_EQ(Read(F::Tong), 4);
  EXPECT_EQ(Hook(), 70.0f);
}

// 1 s, 1 s, 100 ms after the kelly code, one poll for the swing answer,
// 100 ms, no hook motion (the snapshot is at 75 ft), 3 s.
TEST_F(OperationScenarioTest, ElevatorConnectionNothingHandsTheKellyOver) {
  struct Case {
    std::int32_t swingTarget;
    std::vector<OperationTest::Line> printed;
    std::vector<std::int64_t> pauses;
    std::int32_t swing;  // afterwards
  };
  const Case cases[] = {
      {23, {{"Kelly=", "10"}, {"Swing=", "22"}}, {1000, 1000, 100, 100, 100, 3000}, 23},
      {25, {{"Kelly=", "10"}, {"Swing=", "24"}}, {1000, 1000, 100, 100, 100, 3000}, 25},
      // Swung away from the well centre and back.
      {27, {{"Kelly=", "10"}, {"Swing=", "26"}}, {1000, 1000, 100, 100, 100, 3000}, 27},
      {0, {{"Kelly=", "10"}}, {1000, 1000, 100, 100, 3000}, 27},
  };
  for (const Case& c : cases) {
    SetUp();
    RigFloor floor;
    floor.RunOnPauses();
    RigFloor::SetSwingTarget(c.swingTarget);
    RigFloor::SetHookSnapshot(75.0f);
    EXPECT_TRUE(LinesAre(Run(COperationScenariosMain::Elevator_ConnectionNothing), c.printed)) << c.swingTarget;
    EXPECT_EQ(Pauses(), c.pauses) << c.swingTarget;
    EXPECT_EQ(Read(F::Kelly), 10);
    EXPECT_EQ(Read(F::Swing), c.swing) << c.swingTarget;
    EXPECT_EQ(Hook(), 75.0f);
    EXPECT_TRUE(Reports().empty());
    TearDown();
  }
}

TEST_F(OperationScenarioTest, EmptyScenariosReturnAtOnce) {
  for (void (*scenario)() : {COperationScenariosMain::Elevator_ConnectionString,
                             COperationScenariosMain::Elevator_ConnectionStand,
                             COperationScenariosMain::Elevator_ConnectionSingle}) {
    EXPECT_TRUE(LinesAre(Run(scenario), {}));
    EXPECT_TRUE(Pauses().empty());
  }
}

// A front-end that never answers: one report after the limit of whole polls,
// and nothing after it (no stage, no pause, no hook motion).
TEST_F(OperationScenarioTest, SilentFrontEndEndsTheScenarioAtThePollLimit) {
  COperationScenariosMain::PollTimeLimit = 5.0;
  RigFloor floor;
  floor.Withhold(Signal::Tong);
  floor.RunOnPauses();
  RigFloor::SetHookSnapshot(80.0f);
  EXPECT_TRUE(LinesAre(Run(COperationScenariosMain::Kelly_ConnectionString), {{"Tong=", "3"}}));
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_EQ(Reports()[0].message, "Kelly_ConnectionString: no Tong=4");
  EXPECT_EQ(Reports()[0].value, 5.0);
  // 1 s, 1 s, the descent to 66.7, 1 s, then exactly 50 polls of 100 ms.
  const auto& p = Pauses();
  ASSERT_GE(p.size(), 53u);
  const auto third = std::find(p.begin() + 2, p.end(), 1000);
  ASSERT_NE(third, p.end());
  EXPECT_EQ(p.end() - third - 1, 50);
  EXPECT_TRUE(std::all_of(third + 1, p.end(), [](std::int64_t ms) { return ms == 100; }));
  EXPECT_EQ(Hook(), 66.7f);
  EXPECT_EQ(Read(F::Slips), 2);
}

TEST_F(OperationScenarioTest, FirstPollTimesOutWithTheDefaultLimit) {
  Write(F::Slips, 1);  // requested, never set
  RigFloor floor;
  floor.Withhold(Signal::Slips);
  floor.RunOnPauses();
  EXPECT_TRUE(LinesAre(Run(COperationScenariosMain::Kelly_ConnectionNothing), {}));
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_EQ(Reports()[0].message, "Kelly_ConnectionNothing: no Swing=27 and Slips=2");
  EXPECT_EQ(Reports()[0].value, 60.0);
  std::vector<std::int64_t> expected{1000};
  expected.insert(expected.end(), 600, 100);
  EXPECT_EQ(Pauses(), expected);
}

TEST_F(OperationScenarioTest, LimitOfZeroTestsOnce) {
  for (double limit : {0.0, -1.0, std::nan("")}) {
    SetUp();
    COperationScenariosMain::PollTimeLimit = limit;
    Write(F::Slips, 1);
    Run(COperationScenariosMain::Elevator_ConnectionNothing);
    EXPECT_EQ(Pauses(), (std::vector<std::int64_t>{1000})) << limit;
    ASSERT_EQ(Reports().size(), 1u) << limit;
    EXPECT_EQ(Reports()[0].message, "Elevator_ConnectionNothing: no Swing=27 and Slips=2");
    EXPECT_EQ(Read(F::Kelly), 0);
    TearDown();
  }
}

}  // namespace
