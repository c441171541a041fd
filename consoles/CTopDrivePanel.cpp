/*
 * Turns the top-drive record into a JSON object under "TopDrivePanel"; switch and lamp states go
 * out as their integer codes.
 */
#include "consoles/PanelSerialisers.h"
#include "core/SimulationVariables.h"

namespace CTopDrivePanel {

void TopDrivePanelToJson(JsonDocument::Json& parent) {
  const auto& record = data.Equipments.TopDrivePanel;
  JsonDocument::Json object = JsonDocument::Json::object();
  TORVIK_TOP_DRIVE_PANEL_FIELDS(TORVIK_PANEL_FIELD_TO_JSON)
  JsonDocument::AddMember(parent, "TopDrivePanel", std::move(object));
}

}  // namespace CTopDrivePanel
