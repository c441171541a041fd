/*
 * Sets up the reference rig for the drill-string tests and moves it through calculation steps. A
 * start loads the configuration, lets the test change it, initialises the modules and then applies
 * the operation defaults. Tests afterwards write signals or hook heights into the global `data`
 * and call Step to have them take effect. Console output of starts and steps is captured and
 * dropped.
 */
#include "drillstring/DrillStringFixture.h"

#include "core/CLinkage.h"
#include "core/Simulator.h"
#include "operations/COperationScenariosSettings.h"
#include "support/ReferenceRig.h"

namespace DrillStringTest {

namespace {
// Building the string from pointer and length copies the text without relying on a terminator.
void Collect(const char* message, std::int32_t length) { Reports().emplace_back(message, length); }
}  // namespace

std::vector<std::string>& Reports() {
  static std::vector<std::string> reports;
  return reports;
}

void CaptureReports() {
  // The list is static and outlives a test, so earlier messages must go first.
  Reports().clear();
  SubscribeErrorMessage(Collect);
}

void ApplyOperationDefaults() { COperationScenariosSettings::SetDefaultValues(); }

void StartReferenceRig(const std::function<void()>& configure) {
  ReferenceRig::Load();
  // Changes go in after the load, which would overwrite them, and before the modules initialise
  // from them.
  if (configure) configure();
  TestSupport::BeginCaptureStdout();
  Simulator::Init_Modules();
  ApplyOperationDefaults();
  TestSupport::EndCaptureStdout();
}

void StartDeviatedRig() {
  StartReferenceRig([] {
    auto& path = data.Configuration.Path;
    path.SetItemCount(3);
    // MeasuredDepth is the running sum of the lengths: 5000, 6000, 10000 ft.
    path.Items(1) = {.HoleType = 0, .FinalAngle = 0.0, .TotalLength = 5000.0, .MeasuredDepth = 5000.0};
    path.Items(2) = {.HoleType = 1, .FinalAngle = 30.0, .TotalLength = 1000.0, .MeasuredDepth = 6000.0};
    path.Items(3) = {.HoleType = 0, .FinalAngle = 30.0, .TotalLength = 4000.0, .MeasuredDepth = 10000.0};
  });
}

void Step(int count) {
  TestSupport::BeginCaptureStdout();
  for (int k = 0; k < count; ++k) TD_MainCalculations();
  TestSupport::EndCaptureStdout();
}

void HangOnTopDrive(double stickUp) {
  data.State.unitySignals.TdsConnectionModes = 31;
  data.State.unitySignals.Slips = 4;
  data.State.Drawworks.HookHeightOutput = TopDriveHookFor(stickUp);
  Step(2);
}

void MoveHook(double feetPerStep, int steps) {
  for (int k = 0; k < steps; ++k) {
    // One step follows each move, so the calculation sees the hook travel in equal increments.
    data.State.Drawworks.HookHeightOutput += static_cast<float>(feetPerStep);
    Step();
  }
}

void LoadsFixture::SetUp() {
  TestSupport::WorkDirTest::SetUp();
  // The base set-up comes first so that the database is written in the test's working directory.
  ASSERT_TRUE(ReferenceRig::WriteBitDatabase());
  StartReferenceRig();
}

void Fixture::SetUp() {
  TestSupport::StateTest::SetUp();
  StartReferenceRig();
}

}  // namespace DrillStringTest
