/*
 * Gives each test a known starting state and control over pauses, output and files. Reset
 * functions registered by other files are collected in one list, which ResetAll runs after
 * replacing data. StateTest resets before and after a test and records sleeps instead of waiting;
 * WorkDirTest adds a temporary working directory.
 */
#include "support/StateFixture.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <type_traits>
#include <sstream>
#include <utility>
#include <unistd.h>

#include "core/JsonDocument.h"
#include "core/Platform.h"
#include "core/SimulationVariables.h"

namespace TestSupport {
namespace {
// A function-local static exists from its first use, so registrations made during static
// initialisation work in whatever order the files are initialised.
std::vector<ResetFn>& Resets() {
  static std::vector<ResetFn> resets;
  return resets;
}
SleepRecord::PauseCallback& Callback() {
  static SleepRecord::PauseCallback callback;
  return callback;
}
void RecordSleep(std::int64_t ms) {
  std::vector<std::int64_t>& pauses = SleepRecord::Pauses();
  // The exception is what breaks an endless loop, since ADD_FAILURE only records the failure and
  // returns.
  if (pauses.size() >= SleepRecord::Limit) {
    ADD_FAILURE() << "more than " << SleepRecord::Limit << " pauses: a motion that never ends";
    throw SleepRecord::LimitReached();
  }
  pauses.push_back(ms);
  if (Callback()) Callback()(ms);
}
}  // namespace

bool RegisterReset(ResetFn fn) {
  Resets().push_back(fn);
  return true;
}

// Reset functions run in registration order, which across files is unspecified, so none may rely
// on another having run.
void ResetAll() {
  data = SimulationVariables::DataType{};
  for (ResetFn fn : Resets()) fn();
}

namespace {
// A stretch that holds more than plain data (growable arrays) is skipped.
template <typename... Records>
void Fill(Records&... records) {
  auto one = [](auto& record) {
    if constexpr (std::is_trivially_copyable_v<std::remove_reference_t<decltype(record)>>)
      std::memset(static_cast<void*>(&record), kFillByte, sizeof record);
  };
  (one(records), ...);
}
}  // namespace

void FillNonZero() {
  auto& s = data.State;
  Fill(data.Warnings, data.Equipments);
  Fill(s.OperationHeadConstants, s.OperationScenario, s.notifications, s.permissions, s.unitySignals,
       s.softwareInputs, s.BOP, s.Choke, s.Drawworks, s.MudSystem, s.MUD, s.Pumps, s.RotaryTable, s.TopDrive,
       s.FluidFlow, s.ROP, s.FlowGeometry, s.TorqueDrag);
}

std::vector<std::int64_t>& SleepRecord::Pauses() {
  static std::vector<std::int64_t> pauses;
  return pauses;
}
void SleepRecord::OnPause(PauseCallback callback) { Callback() = std::move(callback); }
void SleepRecord::Install() {
  Pauses().clear();
  Callback() = nullptr;
  Platform::SetSleeper(RecordSleep);
}
void SleepRecord::Uninstall() {
  Platform::SetSleeper(nullptr);
  Callback() = nullptr;
}

void BeginCaptureStdout() {
  // Pushes out earlier buffered text so that it is not captured.
  std::fflush(stdout);
  ::testing::internal::CaptureStdout();
}
std::string EndCaptureStdout() {
  std::fflush(stdout);
  return ::testing::internal::GetCapturedStdout();
}

void StateTest::SetUp() {
  ResetAll();
  SleepRecord::Install();
}
void StateTest::TearDown() {
  SleepRecord::Uninstall();
  ResetAll();
}

void WorkDirTest::SetUp() {
  StateTest::SetUp();
  oldDir = std::filesystem::current_path();
  // mkdtemp overwrites the six X characters in place, so the string must be writable.
  std::string templ = (std::filesystem::temp_directory_path() / "torvik-test-XXXXXX").string();
  char* made = ::mkdtemp(templ.data());
  ASSERT_NE(made, nullptr);
  workDir = made;
  std::filesystem::current_path(workDir);
}
void WorkDirTest::TearDown() {
  // Leaves the directory before deleting it. The error code keeps a failed removal from throwing.
  std::filesystem::current_path(oldDir);
  std::error_code ec;
  std::filesystem::remove_all(workDir, ec);
  StateTest::TearDown();
}

// Writes to the current directory, and returns a discarded value when writing fails.
nlohmann::ordered_json RoundTripThroughFile(const nlohmann::ordered_json& tree) {
  std::string reason;
  if (!JsonDocument::WriteFile(tree, "test.json", reason))
    return JsonDocument::Json(JsonDocument::Json::value_t::discarded);
  JsonDocument::Json parsed;
  JsonDocument::Parse(ReadTextFile("test.json"), parsed);
  return parsed;
}

// A file that cannot be opened yields an empty string.
std::string ReadTextFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace TestSupport
