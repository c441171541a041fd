// Accessors of the rig-floor operation state that the drill-string model uses.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

namespace UnitySignalsModule {
std::int32_t Get_OperationCondition();
std::int32_t Get_Slips();
std::int32_t Get_TdsConnectionModes();
std::int32_t Get_TdsElevatorModes();
std::int32_t Get_Ibop();
std::int32_t Get_SafetyValve();
}  // namespace UnitySignalsModule

namespace OperationScenariosModule {
std::int32_t Get_KellyConnection();
std::int32_t Get_ElevatorConnection();
std::int32_t Get_StringUpdate();
void Set_StringUpdate(std::int32_t& v);
}  // namespace OperationScenariosModule

namespace SoftwareInputsModule {
float Get_NearFloorConnection();
Logical Get_ZeroStringSpeed();
void Set_NearFloorConnection(float& v);
void Set_ZeroStringSpeed(Logical& v);
}  // namespace SoftwareInputsModule
