/*
 * Gives access to the measured values in the shared data.State.softwareInputs record, such as
 * heights, string pressure and slack-off. Getters return the stored value directly; setters hand
 * the field, the new value and a label to StoreAndPrint, so a repeated measurement adds no output.
 */
#include "operations/SoftwareInputsModule.h"

#include "core/SimulationVariables.h"
#include "operations/OperationChange.h"

namespace SoftwareInputsModule {

using OperationChange::StoreAndPrint;

namespace {
// Returned by reference so that the setters change the shared record itself.
auto& Inputs() { return data.State.softwareInputs; }
}  // namespace

// Changes only through Set_HookHeight in this module, so a rule sees the last height handed over.
float Get_HookHeight() { return Inputs().HookHeight; }
float Get_IbopHeight() { return Inputs().IbopHeight; }
float Get_NearFloorConnection() { return Inputs().NearFloorConnection; }
float Get_SafetyValveHeight() { return Inputs().SafetyValveHeight; }
Logical Get_SlackOff() { return Inputs().SlackOff; }
std::int32_t Get_StandRack() { return Inputs().StandRack; }
float Get_StringPressure() { return Inputs().StringPressure; }
float Get_TdsStemJointHeight() { return Inputs().TdsStemJointHeight; }
Logical Get_ZeroStringSpeed() { return Inputs().ZeroStringSpeed; }

void Set_HookHeight(float value) { StoreAndPrint(Inputs().HookHeight, value, "HookHeight="); }
void Set_IbopHeight(float value) { StoreAndPrint(Inputs().IbopHeight, value, "IbopHeight="); }
// The value is passed on as given; rules that compare it with limits do their own range tests.
void Set_NearFloorConnection(float value) {
  StoreAndPrint(Inputs().NearFloorConnection, value, "NearFloorConnection=");
}
void Set_SafetyValveHeight(float value) {
  StoreAndPrint(Inputs().SafetyValveHeight, value, "SafetyValveHeight=");
}
void Set_SlackOff(Logical value) { StoreAndPrint(Inputs().SlackOff, value, "SlackOff="); }
void Set_StandRack(std::int32_t value) { StoreAndPrint(Inputs().StandRack, value, "StandRack="); }
void Set_StringPressure(float value) { StoreAndPrint(Inputs().StringPressure, value, "StringPressure="); }
void Set_TdsStemJointHeight(float value) {
  StoreAndPrint(Inputs().TdsStemJointHeight, value, "TdsStemJointHeight=");
}
void Set_ZeroStringSpeed(Logical value) {
  StoreAndPrint(Inputs().ZeroStringSpeed, value, "ZeroStringSpeed=");
}

}  // namespace SoftwareInputsModule
