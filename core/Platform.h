// The one place the program waits. Tests replace the sleeper with a recorder
// that returns at once.
#pragma once

#include <cstdint>

namespace Platform {

using Sleeper = void (*)(std::int64_t milliseconds);

void SleepMilliseconds(std::int64_t milliseconds);
void SleepSeconds(std::int64_t seconds);

// Replaces the sleeper; nullptr restores the real one. Returns the old one.
Sleeper SetSleeper(Sleeper sleeper);

}  // namespace Platform
