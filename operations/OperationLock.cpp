#include "operations/OperationLock.h"

#include <atomic>
#include <cstdint>
#include <mutex>

#include "core/Platform.h"

namespace COperationScenariosMain {

namespace {
std::mutex stateMutex;
thread_local bool holding = false;

// The sleeper that was in place before; any thread that pauses meanwhile
// reaches it.
std::atomic<Platform::Sleeper> outerSleeper{nullptr};
std::atomic<int> unlockedPauseDepth{0};

void SleepUnlocked(std::int64_t milliseconds) {
  const Platform::Sleeper outer = outerSleeper.load();
  if (!holding) return outer(milliseconds);
  // Taken again however the pause ends, so the holder's guard still owns it.
  struct Relock {
    Relock() {
      holding = false;
      stateMutex.unlock();
    }
    ~Relock() {
      stateMutex.lock();
      holding = true;
    }
  } relock;
  outer(milliseconds);
}
}  // namespace

StateGuard::StateGuard() {
  stateMutex.lock();
  holding = true;
}

StateGuard::~StateGuard() {
  holding = false;
  stateMutex.unlock();
}

bool HoldsState() { return holding; }

UnlockedPauses::UnlockedPauses() {
  if (unlockedPauseDepth++ == 0) outerSleeper = Platform::SetSleeper(SleepUnlocked);
}

UnlockedPauses::~UnlockedPauses() {
  if (--unlockedPauseDepth == 0) Platform::SetSleeper(outerSleeper.load());
}

}  // namespace COperationScenariosMain
