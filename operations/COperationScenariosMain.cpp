/*
 * Runs the per-step evaluation of the drilling operation rules and the scripted scenarios that
 * move the hook, swing, tong and slips through a connection. Each scenario sends a request code,
 * then polls until the matching answer code appears, and gives up at the first answer that fails
 * to come in time. The state lock is shared between the step and the scenarios: the step holds it
 * for its whole pass, while a scenario takes it for one access at a time and sleeps without it.
 * Scenarios block their caller and must be started without the lock held.
 */
#include "operations/COperationScenariosMain.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "consoles/CHook.h"
#include "core/CError.h"
#include "core/Platform.h"
#include "core/SimulationVariables.h"
#include "operations/ConnectionMachines.h"
#include "operations/LampRules.h"
#include "operations/OperationLock.h"
#include "operations/PermissionRules.h"
#include "operations/SignalRules.h"
#include "operations/UnitySignalsModule.h"

namespace COperationScenariosMain {

// Limit in seconds for a single wait, not for a whole scenario; a scenario with four waits can
// spend it four times.
double PollTimeLimit = 60.0;

// The guard lives to the end of the function, so a scenario sees the state before or after a
// complete pass, not halfway through the rules.
void OperationScenarios_Step() {
  StateGuard guard;
  // The kelly machines first, so the lamps and permissions see this step's
  // connections; the top-drive machines after the lamps and before the
  // top-drive permissions and rules.
  OperationScenariosModule::Evaluate_KellyConnection();
  CElevatorConnectionEnum::Evaluate_ElevatorConnection();
  CCloseKellyCockLedNotification::Evaluate_CloseKellyCockLed();
  CCloseSafetyValveLedNotification::Evaluate_CloseSafetyValveLed();
  CFillMouseHoleLedNotification::Evaluate_FillMouseHoleLed();
  CIrIBopLedNotification::Evaluate_IrIbopLed();
  CIrSafetyValveLedNotification::Evaluate_IrSafetyValveLed();
  CLatchLedNotification::Evaluate_LatchLed();
  COpenKellyCockLedNotification::Evaluate_OpenKellyCockLed();
  COpenSafetyValveLedNotification::Evaluate_OpenSafetyValveLed();
  CSlipsNotification::Evaluate_SlipsNotification();
  CSwingLedNotification::Evaluate_SwingLed();
  CTongNotification::Evaluate_TongNotification();
  CUnlatchLedNotification::Evaluate_UnlatchLed();
  CInstallFillupHeadPermission::Evaluate_InstallFillupHeadPermission();
  CInstallMudBucketPermission::Evaluate_InstallMudBucketPermission();
  CIrIbopPermission::Evaluate_IrIbopPermission();
  CIrSafetyValvePermission::Evaluate_IrSafetyValvePermission();
  CRemoveFillupHeadPermission::Evaluate_RemoveFillupHeadPermission();
  CRemoveMudBucketPermission::Evaluate_RemoveMudBucketPermission();
  UnitySignalsModule::Evaluate_MudBucket();
  CElevatorEnum::Evaluate_Elevator();
  UnitySignalsModule::Evaluate_FillupHead();
  CIbopEnum::Evaluate_Ibop();
  CKellyEnum::Evaluate_Kelly();
  CMouseHoleEnum::Evaluate_MouseHole();
  CMouseHoleEnum::Evaluate_MouseHole();
  UnitySignalsModule::Evaluate_OperationCondition();
  CSafetyValveEnum::Evaluate_SafetyValve();
  CSlipsEnum::Evaluate_Slips();
  CSwingEnum::Evaluate_Swing();
  CTongEnum::Evaluate_Tong();
  CFlowKellyDisconnectEnum::Evaluate_FlowKellyDisconnect();
  CFlowPipeDisconnectEnum::Evaluate_FlowPipeDisconnect();
  CTdsElevatorModesEnum::Evaluate_TdsElevatorModes();
  UnitySignalsModule::Evaluate_TdsConnectionModes();
  CSwingTiltPermission::Evaluate_SwingTiltPermission();
  CSwingOffPermission::Evaluate_SwingOffPermission();
  CSwingDrillPermission::Evaluate_SwingDrillPermission();
  CFillupHeadPermission::Evaluate_FillupHeadPermission();
  CTdsTongEnum::Evaluate_TdsTong();
  CTdsBackupClamp::Evaluate_TdsBackupClamp();
  CTdsSwingEnum::Evaluate_TdsSwing();
  CTdsSpineEnum::Evaluate_TdsSpine();
  CTdsPowerLedNotification::Evaluate_PowerLed();
  CTdsIbopLedNotification::Evaluate_IbopLed();
  CTdsTorqueWrenchLedNotification::Evaluate_TorqueWrenchLed();
}

namespace {

using Condition = bool (*)();
using Action = void (*)();

constexpr std::int64_t PollMs = 100;

// Whole 100 ms polls within the limit, counted on the limit in milliseconds
// so that 5 s gives exactly 50.
std::int64_t PollsWithin(double limit) {
  // Written as a negation so that a NaN limit also gives 0 polls, as zero and negative limits do.
  if (!(limit > 0.0)) return 0;
  // Huge and infinite limits are capped here, because llround has no defined result for a value
  // that does not fit its return type.
  if (limit >= 1.0e12) return std::numeric_limits<std::int64_t>::max();
  // Rounding comes before the integer division, so a product just under a whole millisecond count
  // does not lose a poll. Part polls are dropped: 0.25 s gives 250 ms and 2 polls.
  return std::llround(limit * 1000.0) / PollMs;
}

// One run of a scenario: every test of the state, setter call and hook
// motion under the state lock; every pause without it (the hook motion lets
// go of it for each of its own pauses).
class Script {
 public:
  // Only the pointer is kept, so the name must outlive the script; the scenarios pass string
  // literals.
  explicit Script(const char* name) : name_(name) {}

  // Action is a plain function pointer, so a lambda passed here cannot capture locals. The lock is
  // released on return, which lets other threads react before the next wait begins.
  void Act(Action action) {
    StateGuard guard;
    action();
  }

  bool Holds(Condition condition) {
    StateGuard guard;
    return condition();
  }

  // Polls every 100 ms until the condition holds; false, reported once, when
  // it has not held by the end of the limit.
  bool WaitUntil(const char* awaited, Condition condition) {
    // The limit is read once, so the poll count and the reported value agree even if PollTimeLimit
    // changes during the wait.
    const double limit = PollTimeLimit;
    const std::int64_t polls = PollsWithin(limit);
    for (std::int64_t n = 0;; ++n) {
      // The condition is tested before the limit, so a limit of 0 still gets one test and 5 s
      // gives 51 tests with 50 pauses between them. Time spent testing or waiting for the lock is
      // not counted, so the real wait can run longer.
      if (Holds(condition)) return true;
      if (n >= polls) break;
      Platform::SleepMilliseconds(PollMs);
    }
    CError::Error4(std::string(name_) + ": no " + awaited, limit);
    return false;
  }

  static void PauseSeconds(std::int64_t seconds) { Platform::SleepSeconds(seconds); }
  static void PauseMilliseconds(std::int64_t milliseconds) { Platform::SleepMilliseconds(milliseconds); }

 private:
  const char* name_;
};

auto& Signals() { return data.State.unitySignals; }

// Reads two signals that must hold together, so it is passed to WaitUntil, which tests both under
// one hold of the lock.
bool AtWellCentreWithSlipsSet() {
  return UnitySignalsModule::Get_Swing() == 27 && UnitySignalsModule::Get_Slips() == 2;
}

// Hook up to 75 ft, then the kelly at the well centre with the slips set.
bool Opening(Script& s) {
  s.Act([] { CHook::Set_HookHeight(75.0f); });
  Script::PauseSeconds(1);
  // False tells the calling scenario to stop; the hook is then left where it is.
  if (!s.WaitUntil("Swing=27 and Slips=2", AtWellCentreWithSlipsSet)) return false;
  Script::PauseSeconds(1);
  return true;
}

// Swings the kelly and waits for the answer.
bool SwingTo(Script& s, Action request, const char* awaited, Condition answered) {
  s.Act(request);
  return s.WaitUntil(awaited, answered);
}

// The swing requests are even and each answer is the next odd number: 22 is answered by 23, 24 by
// 25 and 26 by 27. Targets are given as answer codes.
bool SwingToMouseHole(Script& s) {
  return SwingTo(s, [] { UnitySignalsModule::Set_Swing(22); }, "Swing=23",
                 [] { return UnitySignalsModule::Get_Swing() == 23; });
}
bool SwingToPark(Script& s) {
  return SwingTo(s, [] { UnitySignalsModule::Set_Swing(24); }, "Swing=25",
                 [] { return UnitySignalsModule::Get_Swing() == 25; });
}
bool SwingToWellCentre(Script& s) {
  return SwingTo(s, [] { UnitySignalsModule::Set_Swing(26); }, "Swing=27",
                 [] { return UnitySignalsModule::Get_Swing() == 27; });
}

// Where the front-end wants the kelly swung to.
std::int32_t SwingTarget() {
  // Takes the lock itself, so it is called directly and not from inside Act or Holds. The returned
  // copy does not follow later changes of the target.
  StateGuard guard;
  return Signals().SwingTarget;
}

// Request 3 is answered by 4. The caller must already have the hook at the right height, since
// nothing is moved here.
bool MakeUp(Script& s) {
  s.Act([] { UnitySignalsModule::Set_Tong(3); });
  return s.WaitUntil("Tong=4", [] { return UnitySignalsModule::Get_Tong() == 4; });
}

void BackToSnapshot(Script& s) {
  s.Act(CHook::Update_HookHeight_From_Snapshot);
  // A fixed pause, not a wait for an answer, so nothing here confirms that the hook has arrived.
  Script::PauseSeconds(3);
}

}  // namespace

void Kelly_ConnectionNothing() {
  Script s("Kelly_ConnectionNothing");
  if (!Opening(s)) return;
  const std::int32_t target = SwingTarget();
  // The swing runs only when the target matches, and a return follows only when that swing timed
  // out. A target other than 23 or 25 leaves the swing as Opening found it and goes on to the
  // snapshot height.
  if (target == 23 && !SwingToMouseHole(s)) return;
  if (target == 25 && !SwingToPark(s)) return;
  Script::PauseSeconds(3);
  BackToSnapshot(s);
}

void Kelly_ConnectionString() {
  Script s("Kelly_ConnectionString");
  if (!Opening(s)) return;
  s.Act([] { CHook::Set_HookHeight_S(66.7f); });
  Script::PauseSeconds(1);
  if (!MakeUp(s)) return;
  Script::PauseMilliseconds(100);
  // The slips are released only after the tong has answered, and the hook goes back only after the
  // slips have answered 4. If either wait fails, the later motions are skipped.
  s.Act([] { UnitySignalsModule::Set_Slips(3); });
  if (!s.WaitUntil("Slips=4", [] { return UnitySignalsModule::Get_Slips() == 4; })) return;
  Script::PauseMilliseconds(100);
  BackToSnapshot(s);
  // The target is read after the hook is back at the snapshot height. The slips are set again, 1
  // answered by 2, only if the target asks for that; otherwise they stay at 4.
  if (s.Holds([] { return Signals().SlipsTarget == 2; })) {
    s.Act([] { UnitySignalsModule::Set_Slips(1); });
    if (!s.WaitUntil("Slips=2", [] { return UnitySignalsModule::Get_Slips() == 2; })) return;
    Script::PauseSeconds(1);
  }
}

void Kelly_ConnectionSingle() {
  Script s("Kelly_ConnectionSingle");
  if (!Opening(s)) return;
  s.Act([] { CHook::Set_HookHeight_S(70.0f); });
  Script::PauseSeconds(1);
  if (!SwingToMouseHole(s)) return;
  Script::PauseMilliseconds(100);
  s.Act([] { CHook::Set_HookHeight_S(65.0f); });
  Script::PauseSeconds(1);
  if (!MakeUp(s)) return;
  Script::PauseMilliseconds(100);
  // The target is read only now, after the make-up at the mouse hole, so a change during the
  // earlier steps still counts. For 27 the hook is raised to 98 before the swing; for other values
  // the swing stays at 23.
  if (SwingTarget() == 27) {
    s.Act([] { CHook::Set_HookHeight_S(98.0f); });
    Script::PauseSeconds(1);
    if (!SwingToWellCentre(s)) return;
    Script::PauseSeconds(2);
  }
  BackToSnapshot(s);
}

void Elevator_ConnectionNothing() {
  Script s("Elevator_ConnectionNothing");
  if (!Opening(s)) return;
  // Sent once the opening position is confirmed and before the target is read; no answer is
  // awaited, only a short pause.
  s.Act([] { UnitySignalsModule::Set_Kelly(10); });
  Script::PauseMilliseconds(100);
  const std::int32_t target = SwingTarget();
  if (target == 23 && !SwingToMouseHole(s)) return;
  if (target == 25 && !SwingToPark(s)) return;
  // Opening has already seen 27, so if the swing still reads 27 after the request, the first test
  // passes without a pause.
  if (target == 27 && !SwingToWellCentre(s)) return;
  Script::PauseMilliseconds(100);
  BackToSnapshot(s);
}

void Elevator_ConnectionString() {}
void Elevator_ConnectionStand() {}
void Elevator_ConnectionSingle() {}

}  // namespace COperationScenariosMain
