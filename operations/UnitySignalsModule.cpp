/*
 * Gives access to the signal codes in the shared data.State.unitySignals record, through which
 * requests and rig states are exchanged. Ordinary setters store and print on change. Those for the
 * connection mode, fill-up head and mud bucket also switch the manifolds, so writing these fields
 * directly would leave the flow paths behind. The two working evaluators then turn the head and
 * bucket codes into installed flags, which other rules read.
 */
#include "operations/UnitySignalsModule.h"

#include "core/SimulationVariables.h"
#include "network/CManifolds.h"
#include "operations/OperationChange.h"

namespace UnitySignalsModule {

using OperationChange::Store;
using OperationChange::StoreAndPrint;

namespace {
// A reference, since setters and evaluators write through it.
auto& Signals() { return data.State.unitySignals; }
}  // namespace

std::int32_t Get_TdsElevatorModes() { return Signals().TdsElevatorModes; }
std::int32_t Get_Tong() { return Signals().Tong; }
std::int32_t Get_TdsTong() { return Signals().TdsTong; }
std::int32_t Get_TdsSwing() { return Signals().TdsSwing; }
std::int32_t Get_TdsSpine() { return Signals().TdsSpine; }
std::int32_t Get_TdsBackupClamp() { return Signals().TdsBackupClamp; }
std::int32_t Get_Swing() { return Signals().Swing; }
std::int32_t Get_Slips() { return Signals().Slips; }
std::int32_t Get_SafetyValve() { return Signals().SafetyValve; }
std::int32_t Get_OperationCondition() { return Signals().OperationCondition; }
std::int32_t Get_MouseHole() { return Signals().MouseHole; }
std::int32_t Get_Kelly() { return Signals().Kelly; }
std::int32_t Get_Ibop() { return Signals().Ibop; }
std::int32_t Get_FillupHead() { return Signals().FillupHead; }
std::int32_t Get_Elevator() { return Signals().Elevator; }
std::int32_t Get_MudBucket() { return Signals().MudBucket; }
std::int32_t Get_TdsConnectionModes() { return Signals().TdsConnectionModes; }

void Set_Tong(std::int32_t value) { StoreAndPrint(Signals().Tong, value, "Tong="); }
void Set_TdsTong(std::int32_t value) { StoreAndPrint(Signals().TdsTong, value, "TdsTong="); }
void Set_TdsSwing(std::int32_t value) { StoreAndPrint(Signals().TdsSwing, value, "TdsSwing="); }
void Set_TdsSpine(std::int32_t value) { StoreAndPrint(Signals().TdsSpine, value, "TdsSpine="); }
void Set_TdsBackupClamp(std::int32_t value) {
  StoreAndPrint(Signals().TdsBackupClamp, value, "TdsBackupClamp=");
}
void Set_Swing(std::int32_t value) { StoreAndPrint(Signals().Swing, value, "Swing="); }
void Set_Slips(std::int32_t value) { StoreAndPrint(Signals().Slips, value, "Slips="); }
void Set_OperationCondition(std::int32_t value) {
  StoreAndPrint(Signals().OperationCondition, value, "OperationCondition=");
}
void Set_MouseHole(std::int32_t value) { StoreAndPrint(Signals().MouseHole, value, "MouseHole="); }
void Set_Kelly(std::int32_t value) { StoreAndPrint(Signals().Kelly, value, "Kelly="); }
void Set_Ibop(std::int32_t value) { StoreAndPrint(Signals().Ibop, value, "Ibop="); }
void Set_Elevator(std::int32_t value) { StoreAndPrint(Signals().Elevator, value, "Elevator="); }

// An unchanged value returns at once, so the manifold is switched once per change and not on every
// call.
void Set_TdsConnectionModes(std::int32_t value) {
  if (!Store(Signals().TdsConnectionModes, value)) return;
  if (value == TdsConnectionModesEnum::Free) {
    CManifolds::KellyDisconnected();
  } else {
    // Any code other than Free counts as connected.
    CManifolds::KellyConnected();
  }
  Printer::LabelValue("data%State%unitySignals%TdsConnectionModes=", value);
}

// Only Installed and Removed move the manifold. Any other code is still stored and printed, but
// the flow path keeps its last setting.
void Set_FillupHead(std::int32_t value) {
  if (!Store(Signals().FillupHead, value)) return;
  if (value == FillupHeadEnum::Installed) CManifolds::ToggleFillupHead(true);
  if (value == FillupHeadEnum::Removed) CManifolds::ToggleFillupHead(false);
  Printer::LabelValue("FillupHead=", value);
}

// Works as for the fill-up head, with the mud box as the manifold part that is switched.
void Set_MudBucket(std::int32_t value) {
  if (!Store(Signals().MudBucket, value)) return;
  if (value == MudBucketEnum::Installed) CManifolds::ToggleMudBox(true);
  if (value == MudBucketEnum::Removed) CManifolds::ToggleMudBox(false);
  Printer::LabelValue("MudBucket=", value);
}

// Goes through Set_Ibop, so the change is printed, unlike the safety valve shortcuts, which write
// the field directly.
void Set_Ibop_Install() { Set_Ibop(IbopEnum::Installed); }
void Set_Ibop_Remove() { Set_Ibop(IbopEnum::Removed); }

// This and the next four setters store without comparing or printing, so a change made here leaves
// no trace in the output.
void Set_TdsElevatorModes(std::int32_t value) { Signals().TdsElevatorModes = value; }
void Set_Operation(std::int32_t value) { Signals().Operation = value; }
void Set_SafetyValve(std::int32_t value) { Signals().SafetyValve = value; }
void Set_SafetyValve_Install() { Signals().SafetyValve = SafetyValveEnum::Installed; }
void Set_SafetyValve_Remove() { Signals().SafetyValve = SafetyValveEnum::Removed; }

// Codes other than Installed and Removed leave the flag alone, so it holds the last settled state
// while a request is pending. The top-drive fitting permissions need this flag to be off, so run
// this before them.
void Evaluate_FillupHead() {
  if (Signals().FillupHead == FillupHeadEnum::Installed) Signals().FillupHeadInstalled = true;
  if (Signals().FillupHead == FillupHeadEnum::Removed) Signals().FillupHeadInstalled = false;
}

// Keeps the bucket flag in the same way: it changes only once a final code arrives.
void Evaluate_MudBucket() {
  if (Signals().MudBucket == MudBucketEnum::Installed) Signals().MudBucketInstalled = true;
  if (Signals().MudBucket == MudBucketEnum::Removed) Signals().MudBucketInstalled = false;
}

void Evaluate_OperationCondition() {}

}  // namespace UnitySignalsModule
