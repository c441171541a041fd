// What the rig-floor rule tables are made of: a rule is a condition and its
// effects, tried in table order; and the readers the conditions use, named as
// the rules name them (HH hook height, NFC nearest connection, OC operation
// condition, KC kelly connection, EC elevator connection, TEM top-drive
// elevator mode, P elevator picked up ...). Window bounds are single-precision
// sums in the order written; bounds are inclusive unless a rule says strict.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "consoles/CTopDrivePanelVariables.h"
#include "core/FrontEndRecords.h"
#include "core/SimulationVariables.h"
#include "core/configuration/CHoistingVariables.h"
#include "operations/NotificationModule.h"
#include "operations/OperationScenariosModule.h"
#include "operations/PermissionsModule.h"
#include "operations/SoftwareInputsModule.h"
#include "operations/UnitySignalsModule.h"

namespace OperationRules {

using Condition = bool (*)();
using Effects = void (*)();

struct Rule {
  int number;
  Condition when;
  Effects then;
};

// The first rule whose condition holds performs its effects and ends the
// evaluation; true when one did.
template <std::size_t N>
bool FirstMatch(const std::array<Rule, N>& rules) {
  for (const Rule& rule : rules) {
    if (rule.when()) {
      rule.then();
      return true;
    }
  }
  return false;
}

template <std::size_t N>
bool AnyHolds(const std::array<Condition, N>& conditions) {
  for (Condition c : conditions)
    if (c()) return true;
  return false;
}

inline bool KellyRig() {
  return data.Configuration.Hoisting.DriveTypeAbrasiveness == CHoistingVariables::Kelly_DriveType;
}
inline bool TopDriveRig() {
  return data.Configuration.Hoisting.DriveTypeAbrasiveness == CHoistingVariables::TopDrive_DriveType;
}

// A logical read by its lowest bit, and "is 0", which compares the whole word.
inline bool On(Logical l) { return l.IsTrue(); }
inline bool Is0(Logical l) { return l.word == 0; }

inline bool Between(float low, float x, float high) { return low <= x && x <= high; }
inline bool StrictlyBetween(float low, float x, float high) { return low < x && x < high; }

inline const OperationHeadConstantsType& Heads() { return data.State.OperationHeadConstants; }

inline float HH() { return SoftwareInputsModule::Get_HookHeight(); }
inline float NFC() { return OperationScenariosModule::NFC(); }
inline float TL() { return OperationScenariosModule::TL(); }
inline double TJH() { return OperationScenariosModule::TJH(); }
inline bool NfcIn3To6() { return Between(3.0f, NFC(), 6.0f); }

inline std::int32_t OC() { return UnitySignalsModule::Get_OperationCondition(); }
inline std::int32_t KC() { return OperationScenariosModule::Get_KellyConnection(); }
inline std::int32_t EC() { return OperationScenariosModule::Get_ElevatorConnection(); }
inline std::int32_t TEM() { return UnitySignalsModule::Get_TdsElevatorModes(); }
inline std::int32_t Mode() { return UnitySignalsModule::Get_TdsConnectionModes(); }
inline std::int32_t Tong() { return UnitySignalsModule::Get_Tong(); }
inline std::int32_t Swing() { return UnitySignalsModule::Get_Swing(); }
inline std::int32_t Slips() { return UnitySignalsModule::Get_Slips(); }
inline std::int32_t Elevator() { return UnitySignalsModule::Get_Elevator(); }
inline std::int32_t TdsSwing() { return UnitySignalsModule::Get_TdsSwing(); }
inline std::int32_t TdsSpine() { return UnitySignalsModule::Get_TdsSpine(); }
inline std::int32_t TdsTong() { return UnitySignalsModule::Get_TdsTong(); }
inline std::int32_t Clamp() { return UnitySignalsModule::Get_TdsBackupClamp(); }
inline std::int32_t StandRack() { return SoftwareInputsModule::Get_StandRack(); }
inline Logical FMH() { return NotificationModule::Get_FillMouseHoleLed(); }

// Front-end facts and the rotary speed it shows; RPM 0 means exactly 0.0.
inline Logical P() { return CUnityInputs::Get_ElevatorPickup(); }
inline Logical ECP() { return CUnityInputs::Get_ElevatorConnectionPossible(); }
inline Logical JCP() { return CUnityInputs::Get_JointConnectionPossible(); }
inline bool Rpm0() { return CUnityOutputs::GetRotaryRpm() == 0.0; }

// Elevator windows shared by the latch and unlatch buttons and lamps: the
// top-drive floor joint and stand window (the elevator hangs TL below the
// hook), and the kelly-rig floor joint and stand window.
inline bool AtTdsFloorJoint() { return HH() <= TL() - Heads().JointOffset + NFC(); }
inline bool InTdsStandLatchWindow() {
  const auto& h = Heads();
  return Between(TL() + h.StandLength - h.JointOffset + NFC(), HH(),
                 h.StandLength - h.JointOffset + h.UpperTolerance + TL() + NFC());
}
inline bool AtKellyFloorJoint() { return HH() <= Heads().ElevatorHookHeight - Heads().JointOffset + NFC(); }
inline bool InKellyStandLatchWindow() {
  const auto& h = Heads();
  const float bottom = h.ElevatorHookHeight + h.StandLength - h.JointOffset + NFC();
  return Between(bottom, HH(), bottom + h.HookWindow);
}

// No elevator request, tong request or kelly swing request pending.
inline bool NoElevatorRequest() {
  const std::int32_t e = Elevator();
  return e != 14 && e != 16 && e != 18 && e != 20 && e != 22 && e != 24;
}
inline bool TongIdle() { return Tong() != 1 && Tong() != 3; }
inline bool NoSwingRequest() { return Swing() != 22 && Swing() != 24 && Swing() != 26; }

// Top-drive panel switches.
inline auto& TopDrivePanel() { return data.Equipments.TopDrivePanel; }
inline std::int32_t Power() { return TopDrivePanel().TopDriveTdsPowerState; }
inline bool PowerOn() { return Power() != CTopDrivePanelVariables::TdsPower_Off; }
inline std::int32_t TorqueMode() { return TopDrivePanel().TopDriveDrillTorqueState; }
inline std::int32_t Link() { return TopDrivePanel().TopDriveLinkTiltState; }

}  // namespace OperationRules
