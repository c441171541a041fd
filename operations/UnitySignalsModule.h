// Accessors of State.unitySignals, the signal codes exchanged with the
// front-end. SlipsTarget, SwingTarget, Operation, FillupHeadInstalled,
// MudBucketInstalled, PitGainLossReset and StandPipeGaugeSelector have no
// getter: their readers read the field.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

namespace UnitySignalsModule {

std::int32_t Get_TdsElevatorModes();
std::int32_t Get_Tong();
std::int32_t Get_TdsTong();
std::int32_t Get_TdsSwing();
std::int32_t Get_TdsSpine();
std::int32_t Get_TdsBackupClamp();
std::int32_t Get_Swing();
std::int32_t Get_Slips();
std::int32_t Get_SafetyValve();
std::int32_t Get_OperationCondition();
std::int32_t Get_MouseHole();
std::int32_t Get_Kelly();
std::int32_t Get_Ibop();
std::int32_t Get_FillupHead();
std::int32_t Get_Elevator();
std::int32_t Get_MudBucket();
std::int32_t Get_TdsConnectionModes();

// Store on change and print "<field>=".
void Set_Tong(std::int32_t value);
void Set_TdsTong(std::int32_t value);
void Set_TdsSwing(std::int32_t value);
void Set_TdsSpine(std::int32_t value);
void Set_TdsBackupClamp(std::int32_t value);
void Set_Swing(std::int32_t value);
void Set_Slips(std::int32_t value);
void Set_OperationCondition(std::int32_t value);
void Set_MouseHole(std::int32_t value);
void Set_Kelly(std::int32_t value);
void Set_Ibop(std::int32_t value);
void Set_Elevator(std::int32_t value);

// On change: re-wire the kelly outlet (30 free disconnects, any other mode
// connects), then print.
void Set_TdsConnectionModes(std::int32_t value);
// On change: fit (12) or remove (11) the fill-up head, then print.
void Set_FillupHead(std::int32_t value);
// On change: open (27) or shut (26) the mud box, then print.
void Set_MudBucket(std::int32_t value);
// Ibop := 29 or 28 on change, printed.
void Set_Ibop_Install();
void Set_Ibop_Remove();

// Silent.
void Set_TdsElevatorModes(std::int32_t value);
void Set_Operation(std::int32_t value);
void Set_SafetyValve(std::int32_t value);
void Set_SafetyValve_Install();  // 6
void Set_SafetyValve_Remove();   // 5

// Derived flags; they do not test the drive type.
void Evaluate_FillupHead();
void Evaluate_MudBucket();
void Evaluate_OperationCondition();

}  // namespace UnitySignalsModule
