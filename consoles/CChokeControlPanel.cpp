/*
 * Builds the choke panel's JSON object from the shared field list and moves it into the parent
 * under "ChokeControl".
 */
#include "consoles/PanelSerialisers.h"
#include "core/SimulationVariables.h"

namespace CChokeControlPanel {

void ChokeControlPanelToJson(JsonDocument::Json& parent) {
  const auto& record = data.Equipments.ChokeControl;
  JsonDocument::Json object = JsonDocument::Json::object();
  TORVIK_CHOKE_CONTROL_PANEL_FIELDS(TORVIK_PANEL_FIELD_TO_JSON)
  JsonDocument::AddMember(parent, "ChokeControl", std::move(object));
}

}  // namespace CChokeControlPanel
