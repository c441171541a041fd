// Accessors of State.softwareInputs, the values the front-end and the
// drill-string model measure. The setters store on change and print.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

namespace SoftwareInputsModule {

float Get_HookHeight();
float Get_IbopHeight();
float Get_NearFloorConnection();
float Get_SafetyValveHeight();
Logical Get_SlackOff();
std::int32_t Get_StandRack();
float Get_StringPressure();
float Get_TdsStemJointHeight();
Logical Get_ZeroStringSpeed();

// The hook height the rig-floor rules read; the hook record is CHook's.
void Set_HookHeight(float value);
void Set_IbopHeight(float value);
void Set_NearFloorConnection(float value);
void Set_SafetyValveHeight(float value);
void Set_SlackOff(Logical value);
void Set_StandRack(std::int32_t value);
void Set_StringPressure(float value);
void Set_TdsStemJointHeight(float value);
void Set_ZeroStringSpeed(Logical value);

}  // namespace SoftwareInputsModule
