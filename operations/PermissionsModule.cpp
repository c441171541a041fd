/*
 * Gives access to the ten permission flags in the shared data.State.permissions record. The
 * evaluators in PermissionRules work out a condition and hand it to a setter here, and the
 * top-drive swing rules in SignalRules read the swing flags back through the getters. Nothing is
 * computed on reading, so a permission is only as fresh as the last evaluator run.
 */
#include "operations/PermissionsModule.h"

#include "core/SimulationVariables.h"
#include "operations/OperationChange.h"

namespace PermissionsModule {

using OperationChange::StoreAndPrint;

namespace {
// Must return a reference: the setters pass its fields on to be overwritten, and a copy would lose
// the write.
auto& Permissions() { return data.State.permissions; }
}  // namespace

// Getters return the stored flag as it stands and do not test the rig state again.
Logical Get_FillupHeadPermission() { return Permissions().FillupHeadPermission; }
Logical Get_InstallFillupHeadPermission() { return Permissions().InstallFillupHeadPermission; }
Logical Get_InstallMudBucketPermission() { return Permissions().InstallMudBucketPermission; }
Logical Get_IrIbopPermission() { return Permissions().IrIbopPermission; }
Logical Get_IrSafetyValvePermission() { return Permissions().IrSafetyValvePermission; }
Logical Get_RemoveFillupHeadPermission() { return Permissions().RemoveFillupHeadPermission; }
Logical Get_RemoveMudBucketPermission() { return Permissions().RemoveMudBucketPermission; }
Logical Get_SwingDrillPermission() { return Permissions().SwingDrillPermission; }
Logical Get_SwingOffPermission() { return Permissions().SwingOffPermission; }
Logical Get_SwingTiltPermission() { return Permissions().SwingTiltPermission; }

// The evaluators pass this setter and others as plain function pointers of type void(Logical), so
// an added parameter would break those calls.
void Set_FillupHeadPermission(Logical value) {
  StoreAndPrint(Permissions().FillupHeadPermission, value, "FillupHeadPermission=");
}
void Set_InstallFillupHeadPermission(Logical value) {
  StoreAndPrint(Permissions().InstallFillupHeadPermission, value, "InstallFillupHeadPermission=");
}
// The label is output text and differs between setters: some print the bare field name, others the
// full data%State path.
void Set_InstallMudBucketPermission(Logical value) {
  StoreAndPrint(Permissions().InstallMudBucketPermission, value,
                "data%State%permissions%InstallMudBucketPermission=");
}
void Set_IrIbopPermission(Logical value) {
  StoreAndPrint(Permissions().IrIbopPermission, value, "data%State%permissions%IrIbopPermission=");
}
void Set_IrSafetyValvePermission(Logical value) {
  StoreAndPrint(Permissions().IrSafetyValvePermission, value,
                "data%State%permissions%IrSafetyValvePermission=");
}
void Set_RemoveFillupHeadPermission(Logical value) {
  StoreAndPrint(Permissions().RemoveFillupHeadPermission, value,
                "data%State%permissions%RemoveFillupHeadPermission=");
}
void Set_RemoveMudBucketPermission(Logical value) {
  StoreAndPrint(Permissions().RemoveMudBucketPermission, value,
                "data%State%permissions%RemoveMudBucketPermission=");
}
void Set_SwingDrillPermission(Logical value) {
  StoreAndPrint(Permissions().SwingDrillPermission, value, "data%State%permissions%SwingDrillPermission=");
}
void Set_SwingOffPermission(Logical value) {
  StoreAndPrint(Permissions().SwingOffPermission, value, "data%State%permissions%SwingOffPermission=");
}
void Set_SwingTiltPermission(Logical value) {
  StoreAndPrint(Permissions().SwingTiltPermission, value, "data%State%permissions%SwingTiltPermission=");
}

}  // namespace PermissionsModule
