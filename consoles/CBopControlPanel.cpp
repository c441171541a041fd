/*
 * Adds the BOP panel to a parent JSON object as member "BopControl", filled by expanding the field
 * list that also declares its struct.
 */
#include "consoles/PanelSerialisers.h"
#include "core/SimulationVariables.h"

namespace CBopControlPanel {

void BopControlPanelToJson(JsonDocument::Json& parent) {
  const auto& record = data.Equipments.BopControl;
  JsonDocument::Json object = JsonDocument::Json::object();
  TORVIK_BOP_CONTROL_PANEL_FIELDS(TORVIK_PANEL_FIELD_TO_JSON)
  JsonDocument::AddMember(parent, "BopControl", std::move(object));
}

}  // namespace CBopControlPanel
