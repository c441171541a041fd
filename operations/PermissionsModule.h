// Accessors of State.permissions. The setters store on change and print.
#pragma once

#include "core/CoreTypes.h"

namespace PermissionsModule {

// Each getter reads the flag last stored, so run the matching evaluator first when the current rig
// state matters.
Logical Get_FillupHeadPermission();
Logical Get_InstallFillupHeadPermission();
Logical Get_InstallMudBucketPermission();
Logical Get_IrIbopPermission();
Logical Get_IrSafetyValvePermission();
Logical Get_RemoveFillupHeadPermission();
Logical Get_RemoveMudBucketPermission();
Logical Get_SwingDrillPermission();
Logical Get_SwingOffPermission();
Logical Get_SwingTiltPermission();

// Keep the void(Logical) form: PermissionRules passes several of these setters as function
// pointers. Setting the same value again prints nothing, so an evaluator may call them in every
// step.
void Set_FillupHeadPermission(Logical value);
void Set_InstallFillupHeadPermission(Logical value);
void Set_InstallMudBucketPermission(Logical value);
void Set_IrIbopPermission(Logical value);
void Set_IrSafetyValvePermission(Logical value);
void Set_RemoveFillupHeadPermission(Logical value);
void Set_RemoveMudBucketPermission(Logical value);
void Set_SwingDrillPermission(Logical value);
void Set_SwingOffPermission(Logical value);
void Set_SwingTiltPermission(Logical value);

}  // namespace PermissionsModule
