// Lamp and notification rules: what the trainee may do now. The evaluators
// run in the operation step and write through the lamp setters; the valve
// lamps also have buttons, and switching such a lamp fits, opens or closes
// its valve. The latch, unlatch, slips and tong lamps go dark on either rig
// type once none of their rules holds.
#pragma once

namespace CSwingLedNotification {
void Evaluate_SwingLed();
void Subscribe_SwingLed();
}  // namespace CSwingLedNotification

namespace CLatchLedNotification {
void Evaluate_LatchLed();
void Subscribe_LatchLed();
}  // namespace CLatchLedNotification

namespace CUnlatchLedNotification {
void Evaluate_UnlatchLed();
void Subscribe_UnlatchLed();
}  // namespace CUnlatchLedNotification

namespace CSlipsNotification {
void Evaluate_SlipsNotification();
void Subscribe_SlipsNotification();
}  // namespace CSlipsNotification

// Its buttons are in SignalRules.h.
namespace CTongNotification {
void Evaluate_TongNotification();
void Subscribe_TongNotification();
}  // namespace CTongNotification

namespace CIrSafetyValveLedNotification {
void Evaluate_IrSafetyValveLed();
void ButtonPress_IrSafetyValve();
void Subscribe_IrSafetyValveLed();
}  // namespace CIrSafetyValveLedNotification

namespace CIrIBopLedNotification {
void Evaluate_IrIbopLed();
void ButtonPress_IrIbop();
void Subscribe_IrIbopLed();
}  // namespace CIrIBopLedNotification

namespace COpenKellyCockLedNotification {
void Evaluate_OpenKellyCockLed();
void ButtonPress_OpenKellyCock();
void Subscribe_OpenKellyCockLed();
}  // namespace COpenKellyCockLedNotification

namespace CCloseKellyCockLedNotification {
void Evaluate_CloseKellyCockLed();
void ButtonPress_CloseKellyCock();
void Subscribe_CloseKellyCockLed();
}  // namespace CCloseKellyCockLedNotification

namespace COpenSafetyValveLedNotification {
void Evaluate_OpenSafetyValveLed();
void ButtonPress_OpenSafetyValve();
void Subscribe_OpenSafetyValveLed();
}  // namespace COpenSafetyValveLedNotification

namespace CCloseSafetyValveLedNotification {
void Evaluate_CloseSafetyValveLed();
void ButtonPress_CloseSafetyValve();
void Subscribe_CloseSafetyValveLed();
}  // namespace CCloseSafetyValveLedNotification

namespace CFillMouseHoleLedNotification {
void Evaluate_FillMouseHoleLed();
void ButtonPress_FillMouseHole();
void Subscribe_FillMouseHoleLed();
}  // namespace CFillMouseHoleLedNotification

namespace CTdsPowerLedNotification {
void Evaluate_PowerLed();
void Subscribe_PowerLed();
}  // namespace CTdsPowerLedNotification

namespace CTdsIbopLedNotification {
void Evaluate_IbopLed();
void Subscribe_IbopLed();
}  // namespace CTdsIbopLedNotification

namespace CTdsTorqueWrenchLedNotification {
void Evaluate_TorqueWrenchLed();
void Subscribe_TorqueWrenchLed();
}  // namespace CTdsTorqueWrenchLedNotification
