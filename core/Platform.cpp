/*
 * Sends both kinds of wait through one replaceable function pointer that takes milliseconds, so
 * SleepSeconds(2) reaches a swapped-in sleeper as 2000.
 */
#include "core/Platform.h"

#include <chrono>
#include <thread>

namespace Platform {
namespace {
void RealSleep(std::int64_t milliseconds) {
  // Zero or negative waits return at once.
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
Sleeper current = RealSleep;
}  // namespace

void SleepMilliseconds(std::int64_t milliseconds) { current(milliseconds); }
void SleepSeconds(std::int64_t seconds) { current(seconds * 1000); }

Sleeper SetSleeper(Sleeper sleeper) {
  Sleeper old = current;
  current = sleeper ? sleeper : RealSleep;
  return old;
}

}  // namespace Platform
