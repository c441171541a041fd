/*
 * Copies the driller's console record, field by field in list order, into a new JSON object added
 * to parent as "Drilling".
 */
#include "consoles/PanelSerialisers.h"
#include "core/SimulationVariables.h"

namespace CDrillingConsole {

void DrillingConsoleToJson(JsonDocument::Json& parent) {
  const auto& record = data.Equipments.Drilling;
  JsonDocument::Json object = JsonDocument::Json::object();
  TORVIK_DRILLING_CONSOLE_FIELDS(TORVIK_PANEL_FIELD_TO_JSON)
  JsonDocument::AddMember(parent, "Drilling", std::move(object));
}

}  // namespace CDrillingConsole
