// Permission rules: which fitting or swing action the front-end may offer
// now. Each evaluator writes its permission through its setter (printed on
// change) on its own rig type and leaves the other rig type alone.
#pragma once

namespace CFillupHeadPermission {
void Evaluate_FillupHeadPermission();
void Subscribe_FillupHeadPermission();
}  // namespace CFillupHeadPermission

namespace CInstallFillupHeadPermission {
void Evaluate_InstallFillupHeadPermission();
void Subscribe_InstallFillupHeadPermission();
}  // namespace CInstallFillupHeadPermission

namespace CInstallMudBucketPermission {
void Evaluate_InstallMudBucketPermission();
void Subscribe_InstallMudBucketPermission();
}  // namespace CInstallMudBucketPermission

namespace CIrIbopPermission {
void Evaluate_IrIbopPermission();
void Subscribe_IrIbopPermission();
}  // namespace CIrIbopPermission

namespace CIrSafetyValvePermission {
void Evaluate_IrSafetyValvePermission();
void Subscribe_IrSafetyValvePermission();
}  // namespace CIrSafetyValvePermission

namespace CRemoveFillupHeadPermission {
void Evaluate_RemoveFillupHeadPermission();
void Subscribe_RemoveFillupHeadPermission();
}  // namespace CRemoveFillupHeadPermission

namespace CRemoveMudBucketPermission {
void Evaluate_RemoveMudBucketPermission();
void Subscribe_RemoveMudBucketPermission();
}  // namespace CRemoveMudBucketPermission

namespace CSwingDrillPermission {
void Evaluate_SwingDrillPermission();
void Subscribe_SwingDrillPermission();
}  // namespace CSwingDrillPermission

namespace CSwingOffPermission {
void Evaluate_SwingOffPermission();
void Subscribe_SwingOffPermission();
}  // namespace CSwingOffPermission

namespace CSwingTiltPermission {
void Evaluate_SwingTiltPermission();
void Subscribe_SwingTiltPermission();
}  // namespace CSwingTiltPermission
