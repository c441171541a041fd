/*
 * Turns lamp decisions into stored state, console lamps and valve actions. A setter stores first
 * and goes on only when the value changed, so an evaluator may repeat a call without repeating the
 * valve action or the printed line. The safety-valve setters read their stored position when the
 * lamp changes, so the position has to be set before the lamp. The getters read the same record
 * back, not the console copies.
 */
#include "operations/NotificationModule.h"

#include "consoles/CTopDrivePanelVariables.h"
#include "core/SimulationVariables.h"
#include "network/CManifolds.h"
#include "operations/OperationChange.h"
#include "operations/UnitySignalsModule.h"

namespace NotificationModule {

using OperationChange::Store;
using OperationChange::StoreAndPrint;

namespace {

auto& Lamps() { return data.State.notifications; }
auto& Console() { return data.Equipments.Drilling; }
auto& TopDrivePanel() { return data.Equipments.TopDrivePanel; }

// Gives exactly 1 or 0 from the truth value, so no other bits of the logical's word reach the
// console.
std::int32_t LampCode(Logical lit) { return lit.IsTrue() ? 1 : 0; }

// The safety valve sits in the top-drive position on a top-drive rig and in
// the kelly (0) or trip (1) position on a kelly rig; other rigs and other
// positions have no valve for the lamp to act on.
template <typename TopDrive, typename KellyMode, typename TripMode>
void AtSafetyValvePosition(std::int32_t position, TopDrive topDrive, KellyMode kellyMode,
                           TripMode tripMode) {
  // The rig type decides first, so a top-drive rig ignores the position: position 1 there still
  // runs topDrive, while on a kelly rig it runs tripMode and position 2 runs nothing.
  const std::int32_t driveType = data.Configuration.Hoisting.DriveTypeAbrasiveness;
  if (driveType == CHoistingVariables::TopDrive_DriveType) {
    topDrive();
  } else if (driveType == CHoistingVariables::Kelly_DriveType && position == 0) {
    kellyMode();
  } else if (driveType == CHoistingVariables::Kelly_DriveType && position == 1) {
    tripMode();
  }
}

}  // namespace

Logical Get_CloseKellyCockLed() { return Lamps().CloseKellyCockLed; }
Logical Get_CloseSafetyValveLed() { return Lamps().CloseSafetyValveLed; }
Logical Get_FillMouseHoleLed() { return Lamps().FillMouseHoleLed; }
Logical Get_IrIbopLed() { return Lamps().IrIbopLed; }
Logical Get_IrSafetyValveLed() { return Lamps().IrSafetyValveLed; }
Logical Get_LatchLed() { return Lamps().LatchLed; }
Logical Get_OpenKellyCockLed() { return Lamps().OpenKellyCockLed; }
Logical Get_OpenSafetyValveLed() { return Lamps().OpenSafetyValveLed; }
Logical Get_SlipsNotification() { return Lamps().SlipsNotification; }
Logical Get_SwingLed() { return Lamps().SwingLed; }
Logical Get_IbopLed() { return Lamps().IbopLed; }
Logical Get_PowerLed() { return Lamps().PowerLed; }
Logical Get_TongNotification() { return Lamps().TongNotification; }
Logical Get_UnlatchLed() { return Lamps().UnlatchLed; }
Logical Get_TorqueWrenchLed() { return (Lamps().TorqueWrenchLed & 1) != 0; }

void Set_TongNotification(Logical value) {
  StoreAndPrint(Lamps().TongNotification, value, "data%State%notifications%TongNotification=");
}
void Set_SlipsNotification(Logical value) {
  StoreAndPrint(Lamps().SlipsNotification, value, "data%State%notifications%SlipsNotification=");
}

// The new value is compared with the notification record, not with the console field, so a console
// field altered elsewhere is not refreshed until the lamp next changes.
void Set_UnlatchLed(Logical value) {
  if (Store(Lamps().UnlatchLed, value)) Console().UnlatchPipeLED = LampCode(value);
}
void Set_LatchLed(Logical value) {
  if (Store(Lamps().LatchLed, value)) Console().LatchPipeLED = LampCode(value);
}
void Set_SwingLed(Logical value) {
  if (Store(Lamps().SwingLed, value)) Console().SwingLed = LampCode(value);
}
void Set_FillMouseHoleLed(Logical value) {
  if (Store(Lamps().FillMouseHoleLed, value)) Console().FillMouseHoleLed = LampCode(value);
}
void Set_PowerLed(Logical value) {
  if (Store(Lamps().PowerLed, value)) TopDrivePanel().TopDriveTdsPowerLed = LampCode(value);
}
// Takes the code itself instead of a logical, so going from LED_ON to LED_BLINK is a change too
// and reaches the panel.
void Set_TorqueWrenchLed(std::int32_t code) {
  if (Store(Lamps().TorqueWrenchLed, code)) TopDrivePanel().TopDriveTorqueWrenchLed = code;
}

// Both directions move the valve, and going dark is what opens it. A false sent to a lamp that is
// already dark changes nothing and so opens nothing.
void Set_IbopLed(Logical value) {
  if (!Store(Lamps().IbopLed, value)) return;
  TopDrivePanel().TopDriveIbopLed = LampCode(value);
  if (value.IsTrue()) {
    CManifolds::CloseTopDriveIbop();
  } else {
    CManifolds::OpenTopDriveIbop();
  }
}

// Only a change to lit acts; going dark leaves the valve as it is. From a dark lamp, the calls
// true, true, false, true open it twice, at the first and the last.
void Set_OpenKellyCockLed(Logical value) {
  if (Store(Lamps().OpenKellyCockLed, value) && value.IsTrue()) CManifolds::OpenKellyCock();
}
void Set_CloseKellyCockLed(Logical value) {
  if (Store(Lamps().CloseKellyCockLed, value) && value.IsTrue()) CManifolds::CloseKellyCock();
}

// With the lamp already lit, a new position and another true do nothing; the lamp has to go dark
// before it can act at the new position.
void Set_OpenSafetyValveLed(Logical value) {
  if (!Store(Lamps().OpenSafetyValveLed, value) || !value.IsTrue()) return;
  AtSafetyValvePosition(Lamps().OpenSafetyValveLedOperation, CManifolds::OpenSafetyValve_TopDrive,
                        CManifolds::OpenSafetyValve_KellyMode, CManifolds::OpenSafetyValve_TripMode);
}

void Set_CloseSafetyValveLed(Logical value) {
  if (!Store(Lamps().CloseSafetyValveLed, value) || !value.IsTrue()) return;
  AtSafetyValvePosition(Lamps().CloseSafetyValveLedOperation, CManifolds::CloseSafetyValve_TopDrive,
                        CManifolds::CloseSafetyValve_KellyMode, CManifolds::CloseSafetyValve_TripMode);
}

// Fitting and removal each look up the position afresh, so it must still name the place of fitting
// when the lamp goes dark. On a kelly rig with position 2 the manifold call is skipped, yet the
// console lamp and the signal still follow.
void Set_IrSafetyValveLed(Logical value) {
  if (!Store(Lamps().IrSafetyValveLed, value)) return;
  const std::int32_t position = Lamps().IrSafetyValveLedOperation;
  if (value.IsTrue()) {
    Console().IRSafetyValveLed = 1;
    AtSafetyValvePosition(position, CManifolds::InstallSafetyValve_TopDrive,
                          CManifolds::InstallSafetyValve_KellyMode, CManifolds::InstallSafetyValve_TripMode);
    UnitySignalsModule::Set_SafetyValve_Install();
  } else {
    Console().IRSafetyValveLed = 0;
    AtSafetyValvePosition(position, CManifolds::RemoveSafetyValve_TopDrive,
                          CManifolds::RemoveSafetyValve_KellyMode, CManifolds::RemoveSafetyValve_TripMode);
    UnitySignalsModule::Set_SafetyValve_Remove();
  }
}

// No position or rig type is consulted here, so each change of the lamp reaches both the manifold
// and the signal.
void Set_IrIbopLed(Logical value) {
  if (!Store(Lamps().IrIbopLed, value)) return;
  if (value.IsTrue()) {
    Console().IRIBopLed = 1;
    CManifolds::InstallIbop();
    UnitySignalsModule::Set_Ibop_Install();
  } else {
    Console().IRIBopLed = 0;
    CManifolds::RemoveIbop();
    UnitySignalsModule::Set_Ibop_Remove();
  }
}

void Set_Operation_CloseSafetyValveLed(std::int32_t position) {
  Lamps().CloseSafetyValveLedOperation = position;
}
void Set_Operation_IrSafetyValveLed(std::int32_t position) { Lamps().IrSafetyValveLedOperation = position; }
void Set_Operation_OpenSafetyValveLed(std::int32_t position) {
  Lamps().OpenSafetyValveLedOperation = position;
}

}  // namespace NotificationModule
