#include "drillstring/DrillStringFixture.h"

#include "core/CLinkage.h"
#include "core/Simulator.h"
#include "support/ReferenceRig.h"

namespace DrillStringTest {

namespace {
void Collect(const char* message, std::int32_t length) { Reports().emplace_back(message, length); }
}  // namespace

std::vector<std::string>& Reports() {
  static std::vector<std::string> reports;
  return reports;
}

void CaptureReports() {
  Reports().clear();
  SubscribeErrorMessage(Collect);
}

void ApplyOperationDefaults() {
  auto& s = data.State;
  s.unitySignals.TdsConnectionModes = 30;
  s.unitySignals.TdsElevatorModes = 33;
  s.unitySignals.Slips = 1;
  s.unitySignals.Ibop = 28;
  s.unitySignals.SafetyValve = 5;
  s.OperationScenario.KellyConnection = 5;
  s.OperationScenario.ElevatorConnection = 8;
}

namespace {
void Start() {
  TestSupport::BeginCaptureStdout();
  Simulator::Init_Modules();
  ApplyOperationDefaults();
  TestSupport::EndCaptureStdout();
}
}  // namespace

void StartReferenceRig() {
  ReferenceRig::Load();
  Start();
}

void StartDeviatedRig() {
  ReferenceRig::Load();
  auto& path = data.Configuration.Path;
  path.SetItemCount(3);
  path.Items(1) = {.HoleType = 0, .FinalAngle = 0.0, .TotalLength = 5000.0, .MeasuredDepth = 5000.0};
  path.Items(2) = {.HoleType = 1, .FinalAngle = 30.0, .TotalLength = 1000.0, .MeasuredDepth = 6000.0};
  path.Items(3) = {.HoleType = 0, .FinalAngle = 30.0, .TotalLength = 4000.0, .MeasuredDepth = 10000.0};
  Start();
}

void Step(int count) {
  TestSupport::BeginCaptureStdout();
  for (int k = 0; k < count; ++k) TD_MainCalculations();
  TestSupport::EndCaptureStdout();
}

void Fixture::SetUp() {
  TestSupport::StateTest::SetUp();
  StartReferenceRig();
}

}  // namespace DrillStringTest
