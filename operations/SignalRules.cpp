/*
 * Matches the rig's current state against tables of numbered rules, each a condition paired with a
 * write, and lets the first one that holds act. Slips, swing and latch handlers first check a
 * notification or lamp, then use the table for the rig type, while the top-drive evaluators run
 * their tables without a press. The slips and swing tables test the same signal they overwrite, so
 * a written request stops them from matching until that signal moves on. The top-drive link rules
 * also read the stored permissions, which therefore need evaluating beforehand.
 */
#include "operations/SignalRules.h"

#include "core/Printer.h"
#include "operations/OperationRules.h"

using namespace OperationRules;
using namespace NotificationModule;
using namespace PermissionsModule;
using namespace UnitySignalsModule;
using CTopDrivePanelVariables::TdsLinkTilt_Drill;
using CTopDrivePanelVariables::TdsLinkTilt_Off;
using CTopDrivePanelVariables::TdsLinkTilt_Tilt;
using CTopDrivePanelVariables::TdsMu_Spine;
using CTopDrivePanelVariables::TdsMu_Torq;
using CTopDrivePanelVariables::TdsPower_Fwd;
using CTopDrivePanelVariables::TdsPower_Rev;

namespace {

// Slips button; every rule also needs the slips notification.
const std::array<Rule, 3> TopDriveSlipsRules = {{
    {1, [] { return Slips() == 4; }, [] { Set_Slips(1); }},
    {2, [] { return Mode() == 31 && Slips() == 2; }, [] { Set_Slips(3); }},
    {3, [] { return TEM() == 34 && Slips() == 2; }, [] { Set_Slips(3); }},
}};
// OC() separates rules 5 and 6, so they cannot both hold: 0 goes with KC() 6 and 1 with EC() 9.
// Both need the rotary stopped, but rule 4 does not. For example, Slips() 2 with OC() 1, EC() 9
// and no rotation writes 3, and Slips() 4 writes 1 whatever the connection.
const std::array<Rule, 3> KellySlipsRules = {{
    {4, [] { return Slips() == 4; }, [] { Set_Slips(1); }},
    {5, [] { return OC() == 0 && KC() == 6 && Rpm0() && Slips() == 2; }, [] { Set_Slips(3); }},
    {6, [] { return OC() == 1 && EC() == 9 && Rpm0() && Slips() == 2; }, [] { Set_Slips(3); }},
}};

// Kelly swing button; every rule also needs the swing lamp.
float KellyTop() { return Heads().KellyHookHeight + NFC(); }
// The kelly threshold raised by one single length. It is worked out on each call, so it follows
// NFC() as that changes.
float KellySingleTop() { return Heads().KellyHookHeight + Heads().SingleLength + NFC(); }
float ElevatorTop() { return Heads().ElevatorHookHeight + NFC(); }
// One single length above the elevator hook height, less the joint offset. Rule 10 repeats this
// sum with LowerTolerance added, so a change here must be carried over there.
float ElevatorSingleJoint() {
  return Heads().ElevatorHookHeight + Heads().SingleLength - Heads().JointOffset + NFC();
}

// Every rule starts from Swing() 23, 25 or 27 and writes 22, 24 or 26, so pressing again does
// nothing until the signal has left the request code. Height decides between rules 7 and 8: with
// OC() 1, EC() 8 and Swing() 23, a hook height of 30 meets rule 7 and writes 24, while 25 fails it
// and writes 26 by rule 8 if ElevatorTop() is no higher than 25.
const std::array<Rule, 11> SwingRules = {{
    {1, [] { return OC() == 0 && HH() >= KellySingleTop() && KC() == 7 && Swing() == 27 && Is0(FMH()); },
        [] { Set_Swing(22); }},
    {2, [] { return OC() == 0 && HH() >= KellySingleTop() && KC() == 7 && Swing() == 23; }, [] { Set_Swing(26); }},
    {3, [] { return OC() == 0 && HH() >= KellyTop() && KC() == 5 && Swing() == 27; }, [] { Set_Swing(22); }},
    {4, [] { return OC() == 0 && HH() >= Heads().KellyHookHeight + Heads().ShortHookWindow && KC() == 5 &&
                    Swing() == 23; },
        [] { Set_Swing(24); }},
    {5, [] { return OC() == 0 && HH() >= KellyTop() && Swing() == 25; }, [] { Set_Swing(26); }},
    {6, [] { return OC() == 1 && HH() >= ElevatorTop() && EC() == 8 && Swing() == 27; }, [] { Set_Swing(22); }},
    {7, [] { return OC() == 1 && HH() >= 27.41f && EC() == 8 && Swing() == 23; }, [] { Set_Swing(24); }},
    {8, [] { return OC() == 1 && Between(ElevatorTop(), HH(), 27.41f) && EC() == 8 && Swing() == 23; },
        [] { Set_Swing(26); }},
    {9, [] { return OC() == 1 && HH() >= ElevatorSingleJoint() && EC() == 11 && Swing() == 27; },
        [] { Set_Swing(22); }},
    {10, [] { return OC() == 1 &&
                     HH() >= Heads().ElevatorHookHeight + Heads().SingleLength - Heads().JointOffset +
                                 Heads().LowerTolerance + NFC() &&
                     EC() == 11 && Swing() == 23; },
         [] { Set_Swing(26); }},
    {11, [] { return OC() == 1 && Between(27.41f, HH(), 37.41f) && EC() == 8 && Swing() == 25; },
         [] { Set_Swing(26); }},
}};

// Latch button; every rule also needs the latch lamp.
const std::array<Rule, 3> TopDriveLatchRules = {{
    {1, [] { return InTdsStandLatchWindow() && TEM() == 33 && TdsSwing() == 7; }, [] { Set_Elevator(18); }},
    {2, [] { return AtTdsFloorJoint() && Rpm0() && On(ECP()) && TEM() == 33 && TdsSwing() == 7; },
        [] { Set_Elevator(14); }},
    {3, [] { return On(ECP()) && TEM() == 33 && TdsSwing() == 11 && On(FMH()); }, [] { Set_Elevator(22); }},
}};
// All three start from EC() 8. Rules 4 and 5 share Swing() 27 and differ by height window, with
// the floor joint tried first; rule 6 serves Swing() 23 and needs both FMH() and ECP() on.
const std::array<Rule, 3> KellyLatchRules = {{
    {4, [] { return OC() == 1 && AtKellyFloorJoint() && EC() == 8 && Rpm0() && Swing() == 27 && On(ECP()) &&
                    HH() <= ElevatorTop(); },
        [] { Set_Elevator(14); }},
    {5, [] { return OC() == 1 && InKellyStandLatchWindow() && EC() == 8 && Swing() == 27; },
        [] { Set_Elevator(18); }},
    {6, [] { return OC() == 1 && EC() == 8 && On(FMH()) && On(ECP()) && Swing() == 23; },
        [] { Set_Elevator(22); }},
}};

// Unlatch button; every rule also needs the unlatch lamp.
const std::array<Rule, 3> TopDriveUnlatchRules = {{
    {1, [] { return InTdsStandLatchWindow() && TEM() == 36 && TdsSwing() == 7; }, [] { Set_Elevator(20); }},
    {2, [] { return AtTdsFloorJoint() && Rpm0() && NfcIn3To6() && (TEM() == 37 || TEM() == 34) &&
                    TdsSwing() == 7; },
        [] { Set_Elevator(16); }},
    {3, [] { return StrictlyBetween(TL(), HH(), Heads().ShortHookWindow + TL() + NFC()) && TEM() == 35 &&
                    TdsSwing() == 11 && Is0(FMH()); },
        [] { Set_Elevator(24); }},
}};
// EC() picks the rule, so the order does not matter here: 9 or 12 leads to 16, 10 to 20 and 11 to
// 24. Only the floor joint case, rule 4, also needs a stopped rotary and NfcIn3To6().
const std::array<Rule, 3> KellyUnlatchRules = {{
    {4, [] { return OC() == 1 && AtKellyFloorJoint() && (EC() == 9 || EC() == 12) && HH() <= ElevatorTop() &&
                    Rpm0() && Swing() == 27 && NfcIn3To6(); },
        [] { Set_Elevator(16); }},
    {5, [] { return OC() == 1 && InKellyStandLatchWindow() && EC() == 10 && Swing() == 27; },
        [] { Set_Elevator(20); }},
    {6, [] { return OC() == 1 && EC() == 11 &&
                    Between(Heads().ElevatorHookHeight, HH(),
                            Heads().ElevatorHookHeight + Heads().ShortHookWindow + NFC()) &&
                    Swing() == 23; },
        [] { Set_Elevator(24); }},
}};

// Runs the rules of the rig's own type.
template <std::size_t N, std::size_t M>
bool ForRig(const std::array<Rule, N>& topDrive, const std::array<Rule, M>& kelly) {
  // The result tells the caller whether a rule acted; the latch and unlatch buttons clear their
  // lamps on it.
  if (TopDriveRig()) return FirstMatch(topDrive);
  if (KellyRig()) return FirstMatch(kelly);
  // With neither rig type nothing is written, and false keeps the caller's lamp as it is.
  return false;
}

// Top-drive spinner, tong and backup clamp.
const std::array<Rule, 2> TdsSpineRules = {{
    {1, [] { return On(CUnityInputs::Get_TdsStemIn()) && Mode() == 30 && Power() == TdsPower_Fwd &&
                    TorqueMode() == TdsMu_Spine; },
        [] { Set_TdsSpine(13); }},
    {2, [] { return On(CUnityInputs::Get_TdsStemIn()) && TdsTong() == 0 && Mode() == 32 &&
                    Power() == TdsPower_Rev && TorqueMode() == TdsMu_Spine; },
        [] { Set_TdsSpine(15); }},
}};

// Mode and power direction must agree: 32 with forward writes 2, 31 with reverse writes 1. The
// current tong code is not tested, so a rule goes on matching while the switches stay put; the
// setter prints on change only, which keeps the repeats silent.
const std::array<Rule, 2> TdsTongRules = {{
    {1, [] { return Mode() == 32 && Clamp() == 20 && Power() == TdsPower_Fwd && TorqueMode() == TdsMu_Torq; },
        [] { Set_TdsTong(2); }},
    {2, [] { return Mode() == 31 && Clamp() == 20 && Power() == TdsPower_Rev && TorqueMode() == TdsMu_Torq; },
        [] { Set_TdsTong(1); }},
}};

Logical TorqueWrenchSwitch() { return TopDrivePanel().TopDriveTorqueWrench; }

// The backup clamp follows the torque wrench switch; both tests run in one call.
const std::array<Rule, 1> ClampRequestRule = {{
    {1, [] { return Clamp() == 17 && PowerOn() && On(TorqueWrenchSwitch()); }, [] { Set_TdsBackupClamp(19); }},
}};
// Excluding 17 leaves a clamp that was never requested alone, and excluding 18 stops the release
// from being written twice. From 17, switching on writes 19; the release test in the same call
// then fails because the switch is still on. Switching off later turns 19 into 18.
const std::array<Rule, 1> ClampReleaseRule = {{
    {2, [] { return Clamp() != 17 && Clamp() != 18 && PowerOn() && Is0(TorqueWrenchSwitch()); },
        [] { Set_TdsBackupClamp(18); }},
}};

// Top-drive links; each write lights the link-tilt lamp.
bool AboveTdsSingleWindow() {
  // A strict comparison: a hook exactly at the threshold does not count as above it.
  return HH() > Heads().SingleLength - Heads().JointOffset + TL() + NFC();
}
// All link rules write through here, which keeps the request and the lamp together.
void SwingLinks(std::int32_t code) {
  Set_TdsSwing(code);
  TopDrivePanel().TopDriveLinkTiltLed = CTopDrivePanelVariables::LED_ON;
}

// The permissions carry conditions that the rules leave out: rule 1 does not test power or TEM()
// because the drill permission already requires PowerOn() and TEM() 33. The rules start from
// TdsSwing() 7 or 11 and write 6, 8 or 10, so a request is not raised again in the next step. For
// example, tilt permission, TEM() 33, TdsSwing() 7 and the switch at tilt write 10 by rule 4.
const std::array<Rule, 7> TdsSwingRules = {{
    {1, [] { return On(Get_SwingDrillPermission()) && TdsSwing() == 7 && Is0(FMH()) && Link() == TdsLinkTilt_Drill; },
        [] { SwingLinks(8); }},
    {2, [] { return On(Get_SwingTiltPermission()) && TdsSwing() == 11 && Link() == TdsLinkTilt_Tilt; },
        [] { SwingLinks(10); }},
    {3, [] { return On(Get_SwingOffPermission()) && Mode() == 30 && TdsSwing() == 7 && Link() == TdsLinkTilt_Off; },
        [] { SwingLinks(6); }},
    {4, [] { return On(Get_SwingTiltPermission()) && TEM() == 33 && TdsSwing() == 7 && Link() == TdsLinkTilt_Tilt; },
        [] { SwingLinks(10); }},
    {5, [] { return On(Get_SwingOffPermission()) && TEM() == 33 && TdsSwing() == 11 && Link() == TdsLinkTilt_Off; },
        [] { SwingLinks(6); }},
    {6, [] { return AboveTdsSingleWindow() && On(Get_SwingTiltPermission()) && TEM() == 35 && TdsSwing() == 7 &&
                    Link() == TdsLinkTilt_Tilt; },
        [] { SwingLinks(10); }},
    {7, [] { return AboveTdsSingleWindow() && On(Get_SwingOffPermission()) && TEM() == 35 && TdsSwing() == 11 &&
                    Link() == TdsLinkTilt_Off; },
        [] { SwingLinks(6); }},
}};

}  // namespace

namespace CSlipsEnum {
// The notification is only read here, not cleared, unlike the latch lamps.
void ButtonPress_Slips() {
  if (On(Get_SlipsNotification())) ForRig(TopDriveSlipsRules, KellySlipsRules);
}
void Evaluate_Slips() {}
void Subscribe_Slips() {}
}  // namespace CSlipsEnum

namespace CTongNotification {
void ButtonPress_Breakout_TongNotification() {
  if (TopDriveRig()) {
    Printer::Raw(" ButtonPress_Breakout_TongNotification=TopDrive");
  } else if (KellyRig()) {
    Printer::Raw(" ButtonPress_Breakout_TongNotification=Kelly");
  } else {
    // Leaves before the request below, which would otherwise be written on a rig of neither type.
    return;
  }
  // The notification gates the request alone; the rig type above has been printed by now.
  if (On(Get_TongNotification())) Set_Tong(1);
}
void ButtonPress_Makeup_TongNotification() {
  if ((TopDriveRig() || KellyRig()) && On(Get_TongNotification())) Set_Tong(3);
}
// Needs no notification, so on a kelly rig the tong can be sent back to 0 at any time.
void ButtonPress_Neutral_TongNotification() {
  if (KellyRig()) Set_Tong(0);
}
}  // namespace CTongNotification

namespace CTongEnum {
void Evaluate_Tong() {}
void Subscribe_Tong() {}
}  // namespace CTongEnum

namespace CSwingEnum {
// The outcome is dropped, so the swing lamp stays lit whether or not a rule matched.
void ButtonPress_Swing() {
  if (KellyRig() && On(Get_SwingLed())) FirstMatch(SwingRules);
}
void Evaluate_Swing() {}
void Subscribe_Swing() {}
}  // namespace CSwingEnum

namespace CElevatorConnectionEnum {
// The order of the tests matters: the lamp is checked before any rule can write, and it is cleared
// only after one has. A press at the wrong height thus leaves the lamp lit for another try.
void ButtonPress_Latch_ElevatorConnection() {
  if (On(Get_LatchLed()) && ForRig(TopDriveLatchRules, KellyLatchRules)) Set_LatchLed(false);
}
void ButtonPress_Unlatch_ElevatorConnection() {
  if (On(Get_UnlatchLed()) && ForRig(TopDriveUnlatchRules, KellyUnlatchRules)) Set_UnlatchLed(false);
}
void ButtonPress_Breakout_ElevatorConnection() {}
void ButtonPress_Makeup_ElevatorConnection() {}
void Subscribe_ElevatorConnection() {}
}  // namespace CElevatorConnectionEnum

namespace CTdsSpineEnum {
void Evaluate_TdsSpine() {
  if (TopDriveRig()) FirstMatch(TdsSpineRules);
}
void Subscribe_TdsSpine() {}
}  // namespace CTdsSpineEnum

namespace CTdsTongEnum {
// A code of 1 or 2 written here holds back the reverse spinner rule, which waits for TdsTong() 0.
void Evaluate_TdsTong() {
  if (TopDriveRig()) FirstMatch(TdsTongRules);
}
void Subscribe_TdsTong() {}
}  // namespace CTdsTongEnum

namespace CTdsBackupClamp {
void Evaluate_TdsBackupClamp() {
  if (!TopDriveRig()) return;
  // Two separate tables are used because a single one would stop at its first match.
  FirstMatch(ClampRequestRule);
  FirstMatch(ClampReleaseRule);
}
void Subscribe_TdsBackupClamp() {}
}  // namespace CTdsBackupClamp

namespace CTdsSwingEnum {
// Uses the permissions as last stored, so their evaluators should run earlier in the step.
void Evaluate_TdsSwing() {
  if (TopDriveRig()) FirstMatch(TdsSwingRules);
}
void Subscribe_TdsSwing() {}
}  // namespace CTdsSwingEnum

namespace CElevatorEnum {
void Evaluate_Elevator() {}
void Subscribe_Elevator() {}
}  // namespace CElevatorEnum

namespace CKellyEnum {
void Evaluate_Kelly() {}
void Subscribe_Kelly() {}
}  // namespace CKellyEnum

namespace CIbopEnum {
void Evaluate_Ibop() {}
void Subscribe_Ibop() {}
}  // namespace CIbopEnum

namespace CSafetyValveEnum {
void Evaluate_SafetyValve() {}
void Subscribe_SafetyValve() {}
}  // namespace CSafetyValveEnum

namespace CMouseHoleEnum {
void Evaluate_MouseHole() {}
void Subscribe_MouseHole() {}
}  // namespace CMouseHoleEnum

namespace CFlowKellyDisconnectEnum {
void Evaluate_FlowKellyDisconnect() {}
void Subscribe_FlowKellyDisconnect() {}
}  // namespace CFlowKellyDisconnectEnum

namespace CFlowPipeDisconnectEnum {
void Evaluate_FlowPipeDisconnect() {}
void Subscribe_FlowPipeDisconnect() {}
}  // namespace CFlowPipeDisconnectEnum
