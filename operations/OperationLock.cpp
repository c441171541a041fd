/*
 * Pairs one mutex with a per-thread flag, so a release scope acts only on a thread that holds the
 * lock.
 */
#include "operations/OperationLock.h"

#include <mutex>

namespace COperationScenariosMain {

namespace {
std::mutex stateMutex;
thread_local bool holding = false;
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

// held_ keeps the answer for the destructor, because holding is false by then.
StateReleased::StateReleased() : held_(holding) {
  if (!held_) return;
  holding = false;
  stateMutex.unlock();
}

StateReleased::~StateReleased() {
  if (!held_) return;
  stateMutex.lock();
  holding = true;
}

}  // namespace COperationScenariosMain
