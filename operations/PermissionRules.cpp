#include "operations/PermissionRules.h"

#include "operations/OperationRules.h"

using namespace OperationRules;
using namespace PermissionsModule;

namespace {

// The IBOP and the safety valve may be fitted or removed with the rotary
// stopped, no joint connection under way and the connection at working height.
bool TopDriveFittingAllowed() {
  return Rpm0() && Between(3.0f, NFC(), 10.0f) && Is0(JCP()) && Mode() == 30 &&
         Is0(data.State.unitySignals.FillupHeadInstalled);
}
bool KellyFittingAllowed() {
  return Rpm0() && OC() == 1 && 3.0 <= TJH() && TJH() <= 10.0 && Is0(JCP()) && Swing() == 27 &&
         UnitySignalsModule::Get_FillupHead() == 11;
}

// Sets a fitting permission to the condition of the rig's own type.
void FittingOfRig(void (*set)(Logical)) {
  if (TopDriveRig()) {
    set(TopDriveFittingAllowed());
  } else if (KellyRig()) {
    set(KellyFittingAllowed());
  }
}

// Sets the permission on its own rig type only.
void OnTopDrive(void (*set)(Logical), bool allowed) {
  if (TopDriveRig()) set(allowed);
}
void OnKellyRig(void (*set)(Logical), bool allowed) {
  if (KellyRig()) set(allowed);
}

}  // namespace

namespace CFillupHeadPermission {
void Evaluate_FillupHeadPermission() {
  OnTopDrive(Set_FillupHeadPermission, Between(3.0f, NFC(), 10.0f) && TEM() == 33 && Mode() == 30);
}
void Subscribe_FillupHeadPermission() {}
}  // namespace CFillupHeadPermission

namespace CInstallFillupHeadPermission {
void Evaluate_InstallFillupHeadPermission() {
  OnKellyRig(Set_InstallFillupHeadPermission,
             OC() == 1 && 3.0 <= TJH() && TJH() <= 9.0 && Is0(JCP()) && EC() == 8);
}
void Subscribe_InstallFillupHeadPermission() {}
}  // namespace CInstallFillupHeadPermission

namespace CInstallMudBucketPermission {
void Evaluate_InstallMudBucketPermission() {}
void Subscribe_InstallMudBucketPermission() {}
}  // namespace CInstallMudBucketPermission

namespace CIrIbopPermission {
void Evaluate_IrIbopPermission() { FittingOfRig(Set_IrIbopPermission); }
void Subscribe_IrIbopPermission() {}
}  // namespace CIrIbopPermission

namespace CIrSafetyValvePermission {
// Withdrawn as soon as its condition fails, on either rig.
void Evaluate_IrSafetyValvePermission() { FittingOfRig(Set_IrSafetyValvePermission); }
void Subscribe_IrSafetyValvePermission() {}
}  // namespace CIrSafetyValvePermission

namespace CRemoveFillupHeadPermission {
void Evaluate_RemoveFillupHeadPermission() {}
void Subscribe_RemoveFillupHeadPermission() {}
}  // namespace CRemoveFillupHeadPermission

namespace CRemoveMudBucketPermission {
void Evaluate_RemoveMudBucketPermission() {}
void Subscribe_RemoveMudBucketPermission() {}
}  // namespace CRemoveMudBucketPermission

namespace CSwingDrillPermission {
void Evaluate_SwingDrillPermission() {
  OnTopDrive(Set_SwingDrillPermission, TEM() == 33 && TdsSwing() == 7 && PowerOn());
}
void Subscribe_SwingDrillPermission() {}
}  // namespace CSwingDrillPermission

namespace CSwingOffPermission {
// Back to off from tilt with the slips set, or from drill.
void Evaluate_SwingOffPermission() {
  OnTopDrive(Set_SwingOffPermission, TEM() == 33 && Mode() == 30 && PowerOn() &&
                                         ((TdsSwing() == 11 && Slips() == 2) || TdsSwing() == 9));
}
void Subscribe_SwingOffPermission() {}
}  // namespace CSwingOffPermission

namespace CSwingTiltPermission {
void Evaluate_SwingTiltPermission() {
  OnTopDrive(Set_SwingTiltPermission, TEM() == 33 && Mode() == 30 && TdsSwing() == 7 && Slips() == 2 && PowerOn());
}
void Subscribe_SwingTiltPermission() {}
}  // namespace CSwingTiltPermission
