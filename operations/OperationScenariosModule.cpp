/*
 * Keeps the connection codes of the rig-floor scenario and supplies the heights its rules compare.
 * The setters act only on a change and store a code without a range check; the kelly setter also
 * drives the manifold. TJH comes from the TorqueDrag state and NFC from the software inputs, while
 * TL is a constant.
 */
#include "operations/OperationScenariosModule.h"

#include "core/SimulationVariables.h"
#include "network/CManifolds.h"
#include "operations/OperationChange.h"
#include "operations/SoftwareInputsModule.h"

namespace OperationScenariosModule {

using OperationChange::Store;
using OperationChange::StoreAndPrint;

namespace {
auto& Scenario() { return data.State.OperationScenario; }
}  // namespace

std::int32_t Get_KellyConnection() { return Scenario().KellyConnection; }
std::int32_t Get_StringUpdate() { return Scenario().StringUpdate; }
std::int32_t Get_ElevatorConnection() { return Scenario().ElevatorConnection; }

void Set_KellyConnection(std::int32_t value) {
  if (!Store(Scenario().KellyConnection, value)) return;
  // Any code but String disconnects, so going from 5 to 7 calls KellyDisconnected although 5 was
  // not a string connection either.
  if (value == KellyConnectionEnum::String) {
    CManifolds::KellyConnected();
  } else {
    CManifolds::KellyDisconnected();
  }
  Printer::LabelValue("data%State%OperationScenario%KellyConnection=", value);
}

void Set_ElevatorConnection(std::int32_t value) {
  StoreAndPrint(Scenario().ElevatorConnection, value, "data%State%OperationScenario%ElevatorConnection=");
}

void Set_StringUpdate(std::int32_t value) { Store(Scenario().StringUpdate, value); }

double TJH() { return data.State.TorqueDrag.ToolJointHeight; }
float TL() { return 26.97f; }
float NFC() { return SoftwareInputsModule::Get_NearFloorConnection(); }

void ButtonPress_Breakout() {}
void ButtonPress_Makeup() {}

void OperationScenariosToJson(JsonDocument::Json& parent) {
  const auto& s = Scenario();
  JsonDocument::Json object = JsonDocument::Json::object();
  JsonDocument::Add(object, "ElevatorConnection", s.ElevatorConnection);
  JsonDocument::Add(object, "StringUpdate", s.StringUpdate);
  JsonDocument::Add(object, "KellyConnection", s.KellyConnection);
  JsonDocument::AddMember(parent, "OperationScenarios", std::move(object));
}

}  // namespace OperationScenariosModule
