#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/CLinkage.h"
#include "core/Platform.h"
#include "operations/COperationScenariosMain.h"
#include "operations/OperationLock.h"
#include "operations/RuleCases.h"
#include "support/FrontEndStandIn.h"
#include "support/StateFixture.h"

using namespace RuleCases;
using TestSupport::FrontEnd::RigFloor;

namespace {

using OperationThreadTest = TestSupport::StateTest;

// Rig time 200 times faster: a 3 s pause takes 15 ms.
void FastSleep(std::int64_t milliseconds) {
  std::this_thread::sleep_for(std::chrono::microseconds(milliseconds * 5));
}

int reports = 0;
void CountReport(const char*, const double*, std::int32_t) { ++reports; }

// The scenario polls and moves the hook on its thread while the front-end
// answers and moves the snapshot on two others; every access goes through
// the state lock.
TEST_F(OperationThreadTest, ScenarioCompletesAgainstTheStandInOnItsOwnThread) {
  reports = 0;
  SubscribeErrorMessageDouble(CountReport);
  Platform::SetSleeper(FastSleep);
  Write(F::Swing, 27);
  Write(F::Slips, 1);  // the scenario waits for the front-end to set the slips
  RigFloor::SetSlipsTarget(2);
  RigFloor::SetHookSnapshot(69.0f);

  RigFloor floor;
  floor.SetDelay(5);
  floor.Start(100);
  TestSupport::BeginCaptureStdout();
  std::atomic<bool> done{false};
  // The trainee moves the snapshot while the scenario runs.
  std::thread trainee([&done] {
    while (!done.load()) {
      RigFloor::SetHookSnapshot(70.0f);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  });
  std::thread scenario(COperationScenariosMain::Kelly_ConnectionString);
  scenario.join();
  done = true;
  trainee.join();
  TestSupport::EndCaptureStdout();
  floor.Stop();

  COperationScenariosMain::StateGuard guard;
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(Read(F::Tong), 4);
  EXPECT_EQ(Read(F::Slips), 2);
  EXPECT_EQ(data.Equipments.Hook.HookHeight, 70.0f);
  EXPECT_GE(floor.Answers(), 4);  // slips set, tong made up, slips released and set again
}

TEST_F(OperationThreadTest, LockIsHeldOnlyInsideAGuard) {
  EXPECT_FALSE(COperationScenariosMain::HoldsState());
  {
    COperationScenariosMain::StateGuard guard;
    EXPECT_TRUE(COperationScenariosMain::HoldsState());
  }
  EXPECT_FALSE(COperationScenariosMain::HoldsState());
}

}  // namespace
