// One lock over the operation state and the hook record, for a front-end or
// a scripted scenario that runs beside the operation step on another thread.
// The step holds it for its whole run; a scenario holds it while it tests a
// condition, calls a setter or moves the hook one step, never while it
// sleeps. With one thread it costs an uncontended lock and nothing else.
#pragma once

namespace COperationScenariosMain {

// Holds the lock for its lifetime. Not re-entrant: a holder never takes it again.
class StateGuard {
 public:
  StateGuard();
  ~StateGuard();
  StateGuard(const StateGuard&) = delete;
  StateGuard& operator=(const StateGuard&) = delete;
};

// True when the calling thread holds the lock.
bool HoldsState();

// Routes the platform pauses through a sleeper that lets go of the lock for
// the pause when the pausing thread holds it, so a stepped hook motion made
// under the lock leaves the state to the front-end between its steps. Put
// back the previous sleeper when it ends.
class UnlockedPauses {
 public:
  UnlockedPauses();
  ~UnlockedPauses();
  UnlockedPauses(const UnlockedPauses&) = delete;
  UnlockedPauses& operator=(const UnlockedPauses&) = delete;
};

}  // namespace COperationScenariosMain
