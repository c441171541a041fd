/*
 * Moves the connection states along by tables of numbered rules, each pairing a condition with the
 * action to run when it holds. An Evaluate function checks the rig type and hands its table to
 * FirstMatch, so where two rules hold at once their order in the table decides. The actions write
 * the new state and, in many rules, reset the tong or elevator answer that led to it, so that the
 * answer does not drive a second transition on the next call. The machines share the tong,
 * elevator, mouse hole and stand rack state with each other and with the lamp rules.
 */
#include "operations/ConnectionMachines.h"

#include "core/CLog.h"
#include "core/Printer.h"
#include "operations/OperationRules.h"

using namespace OperationRules;
using namespace NotificationModule;
using namespace UnitySignalsModule;
using OperationScenariosModule::Set_ElevatorConnection;
using OperationScenariosModule::Set_KellyConnection;
using OperationScenariosModule::Set_StringUpdate;

namespace {

// Both kelly rules that leave state 6 compare this with exactly 0, so any other reading holds the
// kelly in 6.
float StringPressure() { return SoftwareInputsModule::Get_StringPressure(); }

// Kelly rig, every rule at the kelly (OC 0).
const std::array<Rule, 6> KellyConnectionRules = {{
    {1, [] { return KC() == 5 && Swing() == 27 && Tong() == 4; },
        [] { Set_Tong(0); Set_KellyConnection(6); }},
    {2, [] { return StringPressure() == 0.0f && HH() <= Heads().KellyHookHeight + NFC() && KC() == 6 &&
                    Swing() == 27 && Tong() == 2; },
        [] { Set_Tong(0); Set_KellyConnection(5); Set_SwingLed(true); }},
    {3, [] { return KC() == 5 && Swing() == 23 && On(FMH()) && Tong() == 4; },
        [] { Set_Tong(0); Set_KellyConnection(7); Set_SwingLed(false); Set_FillMouseHoleLed(false); Set_MouseHole(5); }},
    {4, [] { return KC() == 7 && Swing() == 23 && Is0(FMH()) && Tong() == 2; },
        [] { Set_Tong(0); Set_KellyConnection(5); Set_FillMouseHoleLed(true); Set_MouseHole(5); }},
    {5, [] { return KC() == 7 && Swing() == 27 && Tong() == 4; },
        [] { Set_Tong(0); Set_KellyConnection(6); Set_StringUpdate(1); Set_SwingLed(false); }},
    {6, [] { return StringPressure() == 0.0f && HH() > 70.0f && KC() == 6 && Swing() == 27 && Tong() == 2; },
        [] { Set_Tong(0); Set_KellyConnection(7); Set_StringUpdate(3); }},
}};

// The single and stand windows of the kelly-rig elevator.
float ElevatorSingleTop() { return Heads().ElevatorHookHeight + Heads().SingleLength + NFC(); }
// Single rules need the hook at or below ElevatorSingleTop, stand rules at or above this height.
// With the hook between the two, a tong answer of 2 matches none of them and stays pending.
float ElevatorStandBottom() {
  return Heads().ElevatorHookHeight + Heads().StandLength - Heads().HookWindow + NFC();
}
// The rack limits are kept by the lamps: the stand rules of the latch and unlatch lamps ask for at
// least 1 stand and for fewer than 80.
void StandFromRack() { CCommon::SetStandRack(StandRack() - 1); }
void StandToRack() { CCommon::SetStandRack(StandRack() + 1); }

// Example: from 8, elevator answer 15 gives 12, P() on gives 9, and tong answer 2 with the hook
// low enough gives 11 with string update 3. From there P() alone swaps 11 with 13, as it swaps 10
// with 14. In all tables, string updates 1 and 2 follow tong answer 4, and 3 and 4 follow answer
// 2; the odd numbers go with a single, the even ones with a stand.
const std::array<Rule, 18> ElevatorConnectionRules = {{
    {1, [] { return Is0(P()) && Tong() == 2 && HH() <= ElevatorSingleTop() && EC() == 12; },
        [] { Set_ElevatorConnection(13); }},
    {2, [] { return Is0(P()) && Tong() == 2 && HH() >= ElevatorStandBottom() && EC() == 12; },
        [] { Set_ElevatorConnection(14); }},
    {3, [] { return On(P()) && EC() == 13; }, [] { Set_ElevatorConnection(11); }},
    {4, [] { return On(P()) && EC() == 14; }, [] { Set_ElevatorConnection(10); }},
    {5, [] { return OC() == 1 && EC() == 8 && Elevator() == 19; },
        [] { Set_ElevatorConnection(10); StandFromRack(); Set_Elevator(13); }},
    {6, [] { return OC() == 1 && EC() == 10 && Elevator() == 21; },
        [] { Set_ElevatorConnection(8); StandToRack(); Set_Elevator(13); CLog3::Log3Log1("OPERATION-CODE=8"); }},
    {7, [] { return OC() == 1 && EC() == 8 && Elevator() == 15; },
        [] { Set_ElevatorConnection(12); Set_Elevator(13); }},
    {8, [] { return OC() == 1 && Is0(P()) && Slips() == 2 && EC() == 9; }, [] { Set_ElevatorConnection(12); }},
    {9, [] { return OC() == 1 && On(P()) && EC() == 12; }, [] { Set_ElevatorConnection(9); }},
    {10, [] { return OC() == 1 && (EC() == 9 || EC() == 12) && Elevator() == 17; },
         [] { Set_ElevatorConnection(8); Set_Elevator(13); }},
    {11, [] { return OC() == 1 && On(P()) && EC() == 8 && Elevator() == 23; },
         [] { Set_ElevatorConnection(11); Set_FillMouseHoleLed(false); Set_MouseHole(5); Set_Elevator(13); }},
    {12, [] { return OC() == 1 && EC() == 11 && Elevator() == 25; },
         [] { Set_ElevatorConnection(8); Set_FillMouseHoleLed(true); Set_MouseHole(5); Set_Elevator(13); }},
    {13, [] { return OC() == 1 && HH() <= ElevatorSingleTop() && EC() == 9 && On(P()) && Tong() == 2; },
         [] { Set_ElevatorConnection(11); Set_StringUpdate(3); Set_Tong(0); }},
    {14, [] { return OC() == 1 && HH() <= ElevatorSingleTop() && EC() == 11 && On(P()) && Tong() == 4; },
         [] { Set_Tong(0); Set_ElevatorConnection(9); Set_StringUpdate(1); }},
    {15, [] { return OC() == 1 && HH() >= ElevatorStandBottom() && EC() == 9 && On(P()) && Tong() == 2; },
         [] { Set_Tong(0); Set_ElevatorConnection(10); Set_StringUpdate(4); }},
    {16, [] { return OC() == 1 && EC() == 10 && On(P()) && Tong() == 4; },
         [] { Set_Tong(0); Set_ElevatorConnection(9); Set_StringUpdate(2); }},
    {17, [] { return Is0(P()) && EC() == 11; }, [] { Set_ElevatorConnection(13); }},
    {18, [] { return Is0(P()) && EC() == 10; }, [] { Set_ElevatorConnection(14); }},
}};

// Top-drive elevator windows: the string top is the elevator offset TL above
// the hook less the joint offset.
float TdsSingleWindowTop() { return Heads().SingleLength - Heads().JointOffset + TL() + NFC(); }
float TdsStandWindowTop() { return Heads().StandLength - Heads().JointOffset + TL() + NFC(); }
// The two windows have a top but no bottom. With a stand longer than a single, each height in the
// single window also lies in the stand window, so rules 9 and 10 must stay ahead of 15 and 16 or a
// single would be taken for a stand.
bool InTdsSingleWindow() { return HH() <= TdsSingleWindowTop(); }
bool InTdsStandWindow() { return HH() <= TdsStandWindowTop(); }
// Computed in double from the single-precision values.
bool AtToolJoint() {
  // In single precision the sum could round to the other side of HH() at the edge. TJH() is added
  // to a value that is already double and needs no cast.
  return static_cast<double>(HH()) <= static_cast<double>(TL()) - static_cast<double>(Heads().JointOffset) + TJH();
}

// P() swaps the states in pairs: 37 with 34, 38 with 35, 39 with 36. Turning on, it is enough by
// itself; turning off, the hook must also be within the height limit of rule 2, 12 or 18. The
// rules for tong answer 2 need Mode() 30 as well, so that answer changes nothing while the top
// drive is spun in or made up.
const std::array<Rule, 20> TdsElevatorModesRules = {{
    {1, [] { return Elevator() == 15 && TEM() == 33 && TdsSwing() == 7; },
        [] { Set_TdsElevatorModes(37); Set_Elevator(13); }},
    {2, [] { return AtToolJoint() && Is0(P()) && TEM() == 34; }, [] { Set_TdsElevatorModes(37); }},
    {3, [] { return On(P()) && TEM() == 37; }, [] { Set_TdsElevatorModes(34); }},
    {4, [] { return Elevator() == 17 && TEM() == 37; }, [] { Set_TdsElevatorModes(33); Set_Elevator(13); }},
    {5, [] { return Elevator() == 19 && TEM() == 33; },
        [] { Set_TdsElevatorModes(36); Set_Elevator(13); StandFromRack(); }},
    {6, [] { return Elevator() == 21 && TEM() == 36; },
        [] { Set_TdsElevatorModes(33); Set_Elevator(13); StandToRack(); }},
    {7, [] { return Elevator() == 23 && TEM() == 33 && TdsSwing() == 11 && On(FMH()); },
        [] { Set_TdsElevatorModes(35); Set_Elevator(13); Set_UnlatchLed(true); Set_FillMouseHoleLed(false); Set_MouseHole(5); }},
    {8, [] { return Elevator() == 25 && TEM() == 35 && TdsSwing() == 11 && Is0(FMH()); },
        [] { Set_TdsElevatorModes(33); Set_Elevator(13); Set_UnlatchLed(false); Set_FillMouseHoleLed(true); Set_MouseHole(5); }},
    {9, [] { return InTdsSingleWindow() && Tong() == 2 && TEM() == 37 && Mode() == 30; },
        [] { Set_TdsElevatorModes(38); Set_Tong(0); Set_StringUpdate(3); }},
    {10, [] { return InTdsSingleWindow() && Tong() == 2 && TEM() == 34 && Mode() == 30; },
         [] { Set_TdsElevatorModes(35); Set_Tong(0); Set_StringUpdate(3); }},
    {11, [] { return On(P()) && TEM() == 38; }, [] { Set_TdsElevatorModes(35); }},
    {12, [] { return InTdsSingleWindow() && Is0(P()) && TEM() == 35; }, [] { Set_TdsElevatorModes(38); }},
    {13, [] { return Tong() == 4 && TEM() == 35; },
         [] { Set_TdsElevatorModes(34); Set_Tong(0); Set_StringUpdate(1); }},
    {14, [] { return Tong() == 4 && TEM() == 38; },
         [] { Set_TdsElevatorModes(37); Set_Tong(0); Set_StringUpdate(1); }},
    {15, [] { return InTdsStandWindow() && Tong() == 2 && TEM() == 37 && Mode() == 30; },
         [] { Set_TdsElevatorModes(39); Set_Tong(0); Set_StringUpdate(4); }},
    {16, [] { return InTdsStandWindow() && Tong() == 2 && TEM() == 34 && Mode() == 30; },
         [] { Set_TdsElevatorModes(36); Set_Tong(0); Set_StringUpdate(4); }},
    {17, [] { return On(P()) && TEM() == 39; }, [] { Set_TdsElevatorModes(36); }},
    {18, [] { return InTdsStandWindow() && Is0(P()) && TEM() == 36; }, [] { Set_TdsElevatorModes(39); }},
    {19, [] { return Tong() == 4 && TEM() == 36; },
         [] { Set_TdsElevatorModes(34); Set_Tong(0); Set_StringUpdate(2); }},
    {20, [] { return Tong() == 4 && TEM() == 39; },
         [] { Set_TdsElevatorModes(37); Set_Tong(0); Set_StringUpdate(2); }},
}};

// Writes the panel field directly, not through Set_TorqueWrenchLed, whose value
// Evaluate_TorqueWrenchLed works out from the clamp.
void TorqueWrenchLampOff() { TopDrivePanel().TopDriveTorqueWrenchLed = CTopDrivePanelVariables::LED_OFF; }

// Spin in, torque, break out, spin out: 30 -> 32 -> 31 -> 32 -> 30. The mode
// setter re-wires the top-drive outlet and prints.
const std::array<Rule, 4> TdsConnectionModesRules = {{
    {1, [] { return On(CUnityInputs::Get_TdsStemIn()) && TdsSpine() == 14 && Mode() == 30; },
        [] { Set_TdsConnectionModes(32); }},
    {2, [] { return TdsTong() == 3 && Mode() == 32; }, [] { Set_TdsConnectionModes(31); TorqueWrenchLampOff(); }},
    {3, [] { return TdsTong() == 0 && Mode() == 31; }, [] { Set_TdsConnectionModes(32); TorqueWrenchLampOff(); }},
    {4, [] { return TdsSpine() == 16 && Mode() == 32; }, [] { Set_TdsConnectionModes(30); }},
}};

}  // namespace

namespace OperationScenariosModule {
void Evaluate_KellyConnection() {
  // OC() is tested once for the whole table. Example: in 5 with swing 27, tong answer 4 gives 6
  // and resets the tong to 0. A later answer 2 at zero pressure leads back to 5 with the hook at
  // or below KellyHookHeight + NFC(), or to 7 with it above 70.
  if (KellyRig() && OC() == 0) FirstMatch(KellyConnectionRules);
}
}  // namespace OperationScenariosModule

namespace CElevatorConnectionEnum {
void Evaluate_ElevatorConnection() {
  // OC() is left to the rules here, because rules 1 to 4, 17 and 18 apply whatever its value;
  // testing it at this point would stop them outside OC 1.
  if (KellyRig()) FirstMatch(ElevatorConnectionRules);
}
}  // namespace CElevatorConnectionEnum

namespace CTdsElevatorModesEnum {
void Evaluate_TdsElevatorModes() {
  if (TopDriveRig()) FirstMatch(TdsElevatorModesRules);
}
}  // namespace CTdsElevatorModesEnum

namespace UnitySignalsModule {
void Evaluate_TdsConnectionModes() {
  if (TopDriveRig()) {
    Printer::Raw(" Evaluate_TdsConnectionModes=TopDrive");
    // In 32 both the tong and the spine can end the state. If TdsTong() is 3 and TdsSpine() is 16
    // together, the tong rule comes first and gives 31, and the spin-out has to wait for the tong
    // to return to 0.
    FirstMatch(TdsConnectionModesRules);
  } else if (KellyRig()) {
    Printer::Raw(" Evaluate_TdsConnectionModes=Kelly");
  }
}
}  // namespace UnitySignalsModule
