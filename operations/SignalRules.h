// Signal rules and operation buttons: the trainee's buttons and the
// top-drive panel switches become request codes for the front-end. Button
// handlers run when the button is pressed, the evaluators in the operation
// step. Every routine acts only on its own rig type.
#pragma once

namespace CSlipsEnum {
void ButtonPress_Slips();
void Evaluate_Slips();
void Subscribe_Slips();
}  // namespace CSlipsEnum

// The rig-tong buttons; the break-out button prints the rig type on every call.
namespace CTongNotification {
void ButtonPress_Breakout_TongNotification();
void ButtonPress_Makeup_TongNotification();
void ButtonPress_Neutral_TongNotification();
}  // namespace CTongNotification

namespace CTongEnum {
using CTongNotification::ButtonPress_Breakout_TongNotification;
using CTongNotification::ButtonPress_Makeup_TongNotification;
using CTongNotification::ButtonPress_Neutral_TongNotification;
void Evaluate_Tong();
void Subscribe_Tong();
}  // namespace CTongEnum

// Kelly swing between well centre, mouse hole and park.
namespace CSwingEnum {
void ButtonPress_Swing();
void Evaluate_Swing();
void Subscribe_Swing();
}  // namespace CSwingEnum

// Elevator latch and unlatch buttons; each clears its lamp once it has
// written a request.
namespace CElevatorConnectionEnum {
void ButtonPress_Latch_ElevatorConnection();
void ButtonPress_Unlatch_ElevatorConnection();
void ButtonPress_Breakout_ElevatorConnection();
void ButtonPress_Makeup_ElevatorConnection();
void Subscribe_ElevatorConnection();
}  // namespace CElevatorConnectionEnum

// Top-drive spinner, tong, backup clamp and links.
namespace CTdsSpineEnum {
void Evaluate_TdsSpine();
void Subscribe_TdsSpine();
}  // namespace CTdsSpineEnum

namespace CTdsTongEnum {
void Evaluate_TdsTong();
void Subscribe_TdsTong();
}  // namespace CTdsTongEnum

namespace CTdsBackupClamp {
void Evaluate_TdsBackupClamp();
void Subscribe_TdsBackupClamp();
}  // namespace CTdsBackupClamp

namespace CTdsSwingEnum {
void Evaluate_TdsSwing();
void Subscribe_TdsSwing();
}  // namespace CTdsSwingEnum

// Signals that no rule evaluates yet.
namespace CElevatorEnum {
void Evaluate_Elevator();
void Subscribe_Elevator();
}  // namespace CElevatorEnum

namespace CKellyEnum {
void Evaluate_Kelly();
void Subscribe_Kelly();
}  // namespace CKellyEnum

namespace CIbopEnum {
void Evaluate_Ibop();
void Subscribe_Ibop();
}  // namespace CIbopEnum

namespace CSafetyValveEnum {
void Evaluate_SafetyValve();
void Subscribe_SafetyValve();
}  // namespace CSafetyValveEnum

namespace CMouseHoleEnum {
void Evaluate_MouseHole();
void Subscribe_MouseHole();
}  // namespace CMouseHoleEnum

namespace CFlowKellyDisconnectEnum {
void Evaluate_FlowKellyDisconnect();
void Subscribe_FlowKellyDisconnect();
}  // namespace CFlowKellyDisconnectEnum

namespace CFlowPipeDisconnectEnum {
void Evaluate_FlowPipeDisconnect();
void Subscribe_FlowPipeDisconnect();
}  // namespace CFlowPipeDisconnectEnum
