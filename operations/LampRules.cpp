/*
 * Decides which rig floor lamps and notifications are lit and answers the presses on their
 * buttons. The swing, latch, unlatch, slips and tong lamps are worked out afresh on each call from
 * lists of conditions, so they go dark on the first call where none holds. The valve, kelly cock
 * and mouse hole lamps are switched by presses, each guarded by rig type and current state. The
 * top-drive lamps follow the panel's power, its IBOP switch and the clamp. The conditions read the
 * state that the connection machines write, so a lamp shows the transitions made before its own
 * Evaluate call.
 */
#include "operations/LampRules.h"

#include "operations/OperationRules.h"

using namespace OperationRules;
using namespace NotificationModule;
using namespace PermissionsModule;
using namespace UnitySignalsModule;
using CTopDrivePanelVariables::LED_BLINK;
using CTopDrivePanelVariables::LED_OFF;
using CTopDrivePanelVariables::LED_ON;
using CTopDrivePanelVariables::TdsPower_Off;

namespace {

// Sets the lamp to whether any rule of the rig's own type holds; on another
// rig type it is left alone.
template <std::size_t N, std::size_t M>
void LampOfRig(void (*set)(Logical), const std::array<Condition, N>& topDrive,
               const std::array<Condition, M>& kelly) {
  if (TopDriveRig()) {
    set(AnyHolds(topDrive));
  } else if (KellyRig()) {
    set(AnyHolds(kelly));
  }
}

// Swing lamp, kelly rig; every rule also needs no joint connection, no swing
// request and the slips set.
bool SwingLampCommon() { return Is0(JCP()) && NoSwingRequest() && Slips() == 2; }
// Each window is HookWindow high and starts at the hook height of the kelly or the elevator, one
// SingleLength higher in states 11 and 7. NFC() shifts both ends alike, so it moves the window
// without changing its size.
const std::array<Condition, 4> KellySwingLamp = {
    [] { const auto& h = Heads();
         // The heights are fetched inside the condition because the list is built only once;
         // values taken at that moment would stay fixed.
         return SwingLampCommon() && OC() == 1 &&
                Between(h.ElevatorHookHeight + NFC(), HH(), h.ElevatorHookHeight + h.HookWindow + NFC()) && EC() == 8; },
    [] { const auto& h = Heads();
         return SwingLampCommon() && OC() == 1 &&
                Between(h.SingleLength + h.ElevatorHookHeight + NFC(), HH(),
                        h.ElevatorHookHeight + h.HookWindow + h.SingleLength + NFC()) && EC() == 11; },
    [] { const auto& h = Heads();
         return SwingLampCommon() && OC() == 0 &&
                Between(h.KellyHookHeight + NFC(), HH(), h.KellyHookHeight + h.HookWindow + NFC()) && KC() == 5; },
    [] { const auto& h = Heads();
         return SwingLampCommon() && OC() == 0 &&
                Between(h.KellyHookHeight + h.SingleLength + NFC(), HH(),
                        h.KellyHookHeight + h.HookWindow + h.SingleLength + NFC()) && KC() == 7; },
};

// All three conditions need TEM() 33 and no pending elevator request, so the lamp goes dark once a
// latch is asked for and stays dark after the answer has moved TEM() on. TdsSwing() 7 goes with
// the floor joint and the rack, 11 with the mouse hole.
const std::array<Condition, 3> TopDriveLatchLamp = {
    [] { return AtTdsFloorJoint() && On(ECP()) && NoElevatorRequest() && TEM() == 33 && TdsSwing() == 7 &&
                Slips() == 2; },
    [] { return InTdsStandLatchWindow() && CCommon::GetStandRack() >= 1 && Is0(JCP()) && NoElevatorRequest() &&
                TEM() == 33 && TdsSwing() == 7 && Slips() == 2; },
    [] { return InTdsStandLatchWindow() && On(ECP()) && NoElevatorRequest() && TEM() == 33 && TdsSwing() == 11 &&
                On(FMH()); },
};
// The floor joint asks for ECP() on and the rack for ECP() at 0, so those two conditions exclude
// each other.
const std::array<Condition, 4> KellyLatchLamp = {
    [] { return OC() == 1 && AtKellyFloorJoint() && On(ECP()) && EC() == 8 && NoElevatorRequest() &&
                Swing() == 27 && Slips() == 2; },
    [] { return OC() == 1 && StandRack() >= 1 && InKellyStandLatchWindow() && EC() == 8 && NoElevatorRequest() &&
                Is0(ECP()) && Swing() == 27 && Slips() == 2; },
    [] { return OC() == 1 && On(ECP()) && EC() == 8 && NoElevatorRequest() && Swing() == 23 && On(FMH()); },
    [] { return OC() == 1 && HH() >= 27.41f && NoElevatorRequest() && Swing() == 25; },
};

// The rack limit leaves room for the stand about to be set back: at 79 the lamp can light and the
// count then becomes 80, where the rack condition no longer holds.
const std::array<Condition, 3> TopDriveUnlatchLamp = {
    [] { return AtTdsFloorJoint() && NfcIn3To6() && NoElevatorRequest() && Is0(P()) &&
                (TEM() == 37 || TEM() == 34) && TdsSwing() == 7 && Slips() == 2; },
    [] { return InTdsStandLatchWindow() && CCommon::GetStandRack() < 80 && Is0(JCP()) && NoElevatorRequest() &&
                TEM() == 36 && TdsSwing() == 7 && Slips() == 2; },
    [] { return Between(TL(), HH(), Heads().ShortHookWindow + TL() + NFC()) && NoElevatorRequest() &&
                (TEM() == 34 || TEM() == 35) && TdsSwing() == 11 && Is0(FMH()); },
};
// At swing 25 with the hook at 27.41 or higher, OC() chooses the lamp: 0 lights this one, while 1
// lights the latch lamp if no elevator request is pending.
const std::array<Condition, 4> KellyUnlatchLamp = {
    [] { return OC() == 1 && AtKellyFloorJoint() && NfcIn3To6() && NoElevatorRequest() && EC() == 12 &&
                Swing() == 27 && Slips() == 2; },
    [] { return OC() == 1 && InKellyStandLatchWindow() && NoElevatorRequest() && StandRack() < 80 && Is0(JCP()) &&
                EC() == 10 && Swing() == 27 && Slips() == 2; },
    [] { return OC() == 1 &&
                Between(Heads().ElevatorHookHeight, HH(),
                        Heads().ElevatorHookHeight + Heads().ShortHookWindow + NFC()) &&
                NoElevatorRequest() && Swing() == 23 && Is0(FMH()); },
    [] { return OC() == 0 && HH() >= 27.41f && Swing() == 25; },
};

// Slips notification; every rule also needs the string standing still, the
// rotary stopped and the nearest connection 3 to 6 ft above the floor.
bool SlipsCommon() { return On(SoftwareInputsModule::Get_ZeroStringSpeed()) && Rpm0() && NfcIn3To6(); }
// Slips at 4 need nothing beyond the common part. Slips at 2 also need TEM() 34 or the torqued-up
// Mode() 31, so the lamp stays dark while neither is reached.
const std::array<Condition, 2> TopDriveSlipsNotification = {
    [] { return SlipsCommon() && Slips() == 4; },
    [] { return SlipsCommon() && (TEM() == 34 || Mode() == 31) && Slips() == 2; },
};
// With the slips at 2 the kelly bushing must also be out of the table, and the state must be EC()
// 9 or KC() 6.
const std::array<Condition, 2> KellySlipsNotification = {
    [] { return SlipsCommon() && Slips() == 4; },
    [] { return SlipsCommon() && Slips() == 2 && Is0(CUnityInputs::Get_IsKellyBushingSetInTable()) &&
                (EC() == 9 || KC() == 6); },
};

// Tong notification; every rule also needs the tong idle. The connection
// windows reach LowerTolerance below and UpperTolerance above the joint.
bool InTdsTongWindow(float length) {
  // The centre is length - JointOffset + TL() + NFC(). If the tolerances were 1 below and 2 above,
  // the window would run from 1 under that height to 2 over it.
  const auto& h = Heads();
  return Between(length - h.JointOffset - h.LowerTolerance + TL() + NFC(), HH(),
                 length - h.JointOffset + h.UpperTolerance + TL() + NFC());
}
bool InKellyTongWindow(float raise) {
  // A raise of 0 tests the kelly at its own hook height, a raise of SingleLength the same window
  // one single higher. JointOffset plays no part here, unlike in the other two windows.
  const auto& h = Heads();
  return Between(h.KellyHookHeight - h.LowerTolerance + raise + NFC(), HH(),
                 h.UpperTolerance + h.KellyHookHeight + raise + NFC());
}
bool InElevatorTongWindow(float length) {
  // Same shape as the top-drive window, but measured from ElevatorHookHeight instead of TL().
  const auto& h = Heads();
  return Between(h.ElevatorHookHeight + length - h.JointOffset - h.LowerTolerance + NFC(), HH(),
                 h.UpperTolerance + h.ElevatorHookHeight + length - h.JointOffset + NFC());
}

// The first condition serves states 37 and 34, where tong answer 2 leads on to the single or stand
// states, so it has to find the hook at one of the two joint heights. The others serve those later
// states, where answer 4 leads back, and rely on JCP() instead of a height window.
const std::array<Condition, 3> TopDriveTongNotification = {
    [] { return TongIdle() && (InTdsTongWindow(Heads().SingleLength) || InTdsTongWindow(Heads().StandLength)) &&
                Rpm0() && NfcIn3To6() && (TEM() == 37 || TEM() == 34) && TdsSwing() == 7 && Slips() == 2; },
    [] { return TongIdle() && Rpm0() && On(JCP()) && (TEM() == 38 || TEM() == 35) && TdsSwing() == 7 &&
                Slips() == 2; },
    [] { return TongIdle() && Rpm0() && On(JCP()) && (TEM() == 39 || TEM() == 36) && TdsSwing() == 7 &&
                Slips() == 2; },
};
// The two conditions at swing 23 ask for neither a stopped rotary nor set slips, unlike those at
// swing 27. The 66 to 69 range is a fixed hook height that does not follow Heads() or NFC().
const std::array<Condition, 8> KellyTongNotification = {
    [] { return TongIdle() && OC() == 0 && (InKellyTongWindow(0.0f) || InKellyTongWindow(Heads().SingleLength)) &&
                Rpm0() && KC() == 6 && NfcIn3To6() && Swing() == 27 && Slips() == 2; },
    [] { return TongIdle() && OC() == 0 && Between(66.0f, HH(), 69.0f) && KC() == 7 && Swing() == 23; },
    [] { return TongIdle() && OC() == 0 && On(JCP()) && KC() == 5 && Swing() == 23; },
    [] { return TongIdle() && OC() == 0 && Rpm0() && On(JCP()) && KC() == 5 && Swing() == 27 && Slips() == 2; },
    [] { return TongIdle() && OC() == 0 && Rpm0() && On(JCP()) && KC() == 7 && Swing() == 27 && Slips() == 2; },
    [] { return TongIdle() && OC() == 1 &&
                (InElevatorTongWindow(Heads().SingleLength) || InElevatorTongWindow(Heads().StandLength)) &&
                NfcIn3To6() && Rpm0() && EC() == 9 && Swing() == 27 && Slips() == 2; },
    [] { return TongIdle() && OC() == 1 && Rpm0() && On(JCP()) && EC() == 11 && Swing() == 27 && Slips() == 2; },
    [] { return TongIdle() && OC() == 1 && Rpm0() && On(JCP()) && EC() == 10 && Swing() == 27 && Slips() == 2; },
};

// Guards both safety valve buttons: outside this range a press is dropped and neither lamp
// changes.
bool SafetyValveReachable() { return Between(3.0f, SoftwareInputsModule::Get_SafetyValveHeight(), 12.0f); }

}  // namespace

namespace CSwingLedNotification {
void Evaluate_SwingLed() {
  // The kelly connection rules also write this lamp when they make a transition; the next call
  // here replaces their value with the result of the list. On a top drive the lamp is left as it
  // is.
  if (KellyRig()) Set_SwingLed(AnyHolds(KellySwingLamp));
}
void Subscribe_SwingLed() {}
}  // namespace CSwingLedNotification

namespace CLatchLedNotification {
void Evaluate_LatchLed() { LampOfRig(Set_LatchLed, TopDriveLatchLamp, KellyLatchLamp); }
void Subscribe_LatchLed() {}
}  // namespace CLatchLedNotification

namespace CUnlatchLedNotification {
void Evaluate_UnlatchLed() { LampOfRig(Set_UnlatchLed, TopDriveUnlatchLamp, KellyUnlatchLamp); }
void Subscribe_UnlatchLed() {}
}  // namespace CUnlatchLedNotification

namespace CSlipsNotification {
void Evaluate_SlipsNotification() {
  LampOfRig(Set_SlipsNotification, TopDriveSlipsNotification, KellySlipsNotification);
}
void Subscribe_SlipsNotification() {}
}  // namespace CSlipsNotification

namespace CTongNotification {
void Evaluate_TongNotification() {
  LampOfRig(Set_TongNotification, TopDriveTongNotification, KellyTongNotification);
}
void Subscribe_TongNotification() {}
}  // namespace CTongNotification

namespace CIrSafetyValveLedNotification {
// The safety valve is always fitted during kelly work.
void Evaluate_IrSafetyValveLed() {
  if (KellyRig() && OC() == 0) Set_IrSafetyValveLed(true);
}
void ButtonPress_IrSafetyValve() {
  // A kelly rig refuses the press at OC() 0, where Evaluate_IrSafetyValveLed would light the lamp
  // again on its next call.
  const bool allowed = On(Get_IrSafetyValvePermission()) && (TopDriveRig() || (KellyRig() && OC() == 1));
  if (!allowed) return;
  if (On(Get_IrSafetyValveLed())) {
    Set_IrSafetyValveLed(false);
  } else if (Is0(Get_IrSafetyValveLed())) {
    Set_IrSafetyValveLed(true);
  }
}
void Subscribe_IrSafetyValveLed() {}
}  // namespace CIrSafetyValveLedNotification

namespace CIrIBopLedNotification {
void Evaluate_IrIbopLed() {}
void ButtonPress_IrIbop() {
  if (!On(Get_IrIbopPermission())) return;
  // On a top drive the lamp can be lit at any power setting but put out only with the power off; a
  // kelly rig has no such limit.
  if (TopDriveRig()) {
    if (Is0(Get_IrIbopLed())) {
      Set_IrIbopLed(true);
    } else if (On(Get_IrIbopLed()) && Power() == TdsPower_Off) {
      Set_IrIbopLed(false);
    }
  } else if (KellyRig()) {
    if (Is0(Get_IrIbopLed())) {
      Set_IrIbopLed(true);
    } else if (On(Get_IrIbopLed())) {
      Set_IrIbopLed(false);
    }
  }
}
void Subscribe_IrIbopLed() {}
}  // namespace CIrIBopLedNotification

namespace COpenKellyCockLedNotification {
void Evaluate_OpenKellyCockLed() {}
void ButtonPress_OpenKellyCock() {
  // Testing both lamps keeps them opposite. From open 0 and closed 1 a press gives 1 and 0; a
  // second press finds the open lamp lit and does nothing.
  if (KellyRig() && OC() == 0 && Is0(Get_OpenKellyCockLed()) && On(Get_CloseKellyCockLed())) {
    Set_OpenKellyCockLed(true);
    Set_CloseKellyCockLed(false);
  }
}
void Subscribe_OpenKellyCockLed() {}
}  // namespace COpenKellyCockLedNotification

namespace CCloseKellyCockLedNotification {
void Evaluate_CloseKellyCockLed() {}
void ButtonPress_CloseKellyCock() {
  if (KellyRig() && OC() == 0 && Is0(Get_CloseKellyCockLed()) && On(Get_OpenKellyCockLed())) {
    Set_OpenKellyCockLed(false);
    Set_CloseKellyCockLed(true);
  }
}
void Subscribe_CloseKellyCockLed() {}
}  // namespace CCloseKellyCockLedNotification

namespace COpenSafetyValveLedNotification {
void Evaluate_OpenSafetyValveLed() {}
void ButtonPress_OpenSafetyValve() {
  if (!(SafetyValveReachable() && Is0(Get_OpenSafetyValveLed()) && On(Get_CloseSafetyValveLed()))) return;
  // The branches differ only in the order of the setters: a top drive passes through both lamps
  // dark, a kelly rig through both lit. The end is the same, but whatever a setter triggers sees
  // the state in between.
  if (TopDriveRig()) {
    Set_CloseSafetyValveLed(false);
    Set_OpenSafetyValveLed(true);
  } else if (KellyRig()) {
    Set_OpenSafetyValveLed(true);
    Set_CloseSafetyValveLed(false);
  }
}
void Subscribe_OpenSafetyValveLed() {}
}  // namespace COpenSafetyValveLedNotification

namespace CCloseSafetyValveLedNotification {
void Evaluate_CloseSafetyValveLed() {}
void ButtonPress_CloseSafetyValve() {
  if ((TopDriveRig() || KellyRig()) && SafetyValveReachable() && Is0(Get_CloseSafetyValveLed()) &&
      On(Get_OpenSafetyValveLed())) {
    // Both rig types share this order, so the open lamp goes out before the closed one lights.
    Set_OpenSafetyValveLed(false);
    Set_CloseSafetyValveLed(true);
  }
}
void Subscribe_CloseSafetyValveLed() {}
}  // namespace CCloseSafetyValveLedNotification

namespace CFillMouseHoleLedNotification {
void Evaluate_FillMouseHoleLed() {}
// A single wanted in the mouse hole, or the request withdrawn.
void ButtonPress_FillMouseHole() {
  if (TopDriveRig()) {
    if (On(FMH())) {
      Set_FillMouseHoleLed(false);
      Set_MouseHole(5);
    } else if (Is0(FMH()) && TEM() != 34) {
      Set_FillMouseHoleLed(true);
    }
  } else if (KellyRig()) {
    // The lamp cannot be lit while KC() is 7 or EC() is 11, the states whose entry from the mouse
    // hole put it out. Lighting it there would hold back kelly connection rule 4 and the mouse
    // hole unlatch lamp, which need FMH() at 0.
    if (On(FMH())) {
      Set_FillMouseHoleLed(false);
      Set_MouseHole(7);
    } else if (Is0(FMH()) && KC() != 7 && EC() != 11) {
      Set_FillMouseHoleLed(true);
      Set_MouseHole(6);
    }
  }
}
void Subscribe_FillMouseHoleLed() {}
}  // namespace CFillMouseHoleLedNotification

namespace CTdsPowerLedNotification {
void Evaluate_PowerLed() {
  if (TopDriveRig() && Power() == TdsPower_Off) Set_PowerLed(true);
}
void Subscribe_PowerLed() {}
}  // namespace CTdsPowerLedNotification

namespace CTdsIbopLedNotification {
void Evaluate_IbopLed() {
  if (!TopDriveRig()) return;
  const Logical ibopSwitch = TopDrivePanel().TopDriveIbop;
  // The lamp ends as the opposite of the switch: switch 0 lights it, switch 1 puts it out. With
  // the power not off, or the lamp already opposite, neither branch runs, so the link tilt lamp is
  // written only when this lamp changes.
  if (Is0(Get_IbopLed()) && Power() == TdsPower_Off && Is0(ibopSwitch)) {
    Set_IbopLed(true);
    TopDrivePanel().TopDriveLinkTiltLed = LED_OFF;
  } else if (On(Get_IbopLed()) && Power() == TdsPower_Off && On(ibopSwitch)) {
    Set_IbopLed(false);
    TopDrivePanel().TopDriveLinkTiltLed = LED_ON;
  }
}
void Subscribe_IbopLed() {}
}  // namespace CTdsIbopLedNotification

namespace CTdsTorqueWrenchLedNotification {
void Evaluate_TorqueWrenchLed() {
  if (!TopDriveRig()) return;
  // Without power the last branch applies whatever the clamp does: Clamp() 20 gives a steady lamp
  // with power on and a dark one without.
  if ((Clamp() == 18 || Clamp() == 19) && PowerOn()) {
    Set_TorqueWrenchLed(LED_BLINK);
  } else if (Clamp() == 20 && PowerOn()) {
    Set_TorqueWrenchLed(LED_ON);
  } else {
    Set_TorqueWrenchLed(LED_OFF);
  }
}
void Subscribe_TorqueWrenchLed() {}
}  // namespace CTdsTorqueWrenchLedNotification
