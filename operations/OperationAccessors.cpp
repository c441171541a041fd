/*
 * Reads and writes single fields of the shared state directly, with no side effect beyond the two
 * printed lines. The setters take references but only read through them, so a caller needs a
 * variable, not a literal, and its value stays as it was.
 */
#include "operations/OperationAccessors.h"

#include "core/Printer.h"
#include "core/SimulationVariables.h"

namespace UnitySignalsModule {
std::int32_t Get_OperationCondition() { return data.State.unitySignals.OperationCondition; }
std::int32_t Get_Slips() { return data.State.unitySignals.Slips; }
std::int32_t Get_TdsConnectionModes() { return data.State.unitySignals.TdsConnectionModes; }
std::int32_t Get_TdsElevatorModes() { return data.State.unitySignals.TdsElevatorModes; }
std::int32_t Get_Ibop() { return data.State.unitySignals.Ibop; }
std::int32_t Get_SafetyValve() { return data.State.unitySignals.SafetyValve; }
}  // namespace UnitySignalsModule

namespace OperationScenariosModule {
std::int32_t Get_KellyConnection() { return data.State.OperationScenario.KellyConnection; }
std::int32_t Get_ElevatorConnection() { return data.State.OperationScenario.ElevatorConnection; }
std::int32_t Get_StringUpdate() { return data.State.OperationScenario.StringUpdate; }
void Set_StringUpdate(std::int32_t& v) {
  if (data.State.OperationScenario.StringUpdate != v) data.State.OperationScenario.StringUpdate = v;
}
}  // namespace OperationScenariosModule

namespace SoftwareInputsModule {
float Get_NearFloorConnection() { return data.State.softwareInputs.NearFloorConnection; }
Logical Get_ZeroStringSpeed() { return data.State.softwareInputs.ZeroStringSpeed; }
void Set_NearFloorConnection(float& v) {
  float& stored = data.State.softwareInputs.NearFloorConnection;
  if (stored == v) return;  // a NaN always counts as a change
  stored = v;
  Printer::LabelValue("NearFloorConnection=", v);
}
void Set_ZeroStringSpeed(Logical& v) {
  Logical& stored = data.State.softwareInputs.ZeroStringSpeed;
  // The whole word is compared here, so two different words with the same truth value still count
  // as a change, unlike in OperationChange::Store.
  if (stored.word == v.word) return;
  stored = v;
  Printer::LabelValue("ZeroStringSpeed=", v);
}
}  // namespace SoftwareInputsModule
