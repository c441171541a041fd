// Shared test support: every test that touches global state starts from the
// initial image of `data` and of every registered module record, with sleeps
// recorded instead of waited.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace TestSupport {

using ResetFn = void (*)();

// Registers a reset of a module record; call from a static initialiser in a
// test-support source: `static const bool r = RegisterReset([] { ... });`.
bool RegisterReset(ResetFn fn);

// Resets `data` and every registered module record to the initial image.
void ResetAll();

// Fills the warnings, the panels and every plain-data stretch of State with
// the byte 0x3F (reals small but not zero, integers large, logicals true,
// characters '?'), so that a check that a routine leaves the rest alone also
// sees a stray write of 0. The configuration and the problems keep their
// initial image.
void FillNonZero();
inline constexpr unsigned char kFillByte = 0x3F;

// Sleep recorder: returns at once and keeps every requested pause. A motion
// that never ends would grow the record without bound, so the pause past
// Limit fails the test and ends the motion by throwing LimitReached (the test
// body reports it; a test that provokes it on purpose catches it).
struct SleepRecord {
  static constexpr std::size_t Limit = 10000;
  struct LimitReached : std::runtime_error {
    LimitReached() : std::runtime_error("more than 10000 pauses: a motion that never ends") {}
  };
  // Runs after each recorded pause (Pauses().back() is the new one), on the
  // thread that paused: a test acts there as the front-end or counts pauses.
  using PauseCallback = std::function<void(std::int64_t milliseconds)>;

  static std::vector<std::int64_t>& Pauses();  // milliseconds, in call order
  static void OnPause(PauseCallback callback);  // an empty callback clears it
  static void Install();                        // clears the pauses and the callback
  static void Uninstall();                      // real sleeps again; clears the callback
};

// Standard output capture (flushes the C stream around the capture).
void BeginCaptureStdout();
std::string EndCaptureStdout();

// Fixture: reset before and after each test, sleep recorder installed.
class StateTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// Fixture for tests that write files: a fresh temporary working directory.
class WorkDirTest : public StateTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::filesystem::path workDir;
  std::filesystem::path oldDir;
};

// Fixture for tests that use the key-value store, Simulate or the program
// (suites named Exchange* hold the store's lock in CTest).
class ExchangeTest : public WorkDirTest {};

// The whole content of a file; empty when it cannot be read.
std::string ReadTextFile(const std::filesystem::path& path);

// Writes the tree to "test.json" in the working directory the way the driver
// does and parses the file back; a discarded value when that fails.
nlohmann::ordered_json RoundTripThroughFile(const nlohmann::ordered_json& tree);

}  // namespace TestSupport
