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

// Lets go of the lock for its lifetime when the calling thread holds it, and
// takes it back however the scope ends, so the holder's guard still owns it.
// A pause made inside a guard leaves the state to the other threads.
class StateReleased {
 public:
  StateReleased();
  ~StateReleased();
  StateReleased(const StateReleased&) = delete;
  StateReleased& operator=(const StateReleased&) = delete;

 private:
  bool held_;
};

}  // namespace COperationScenariosMain
