/*
 * Puts the nineteen watch values into one JSON object, in list order, and adds it to parent under
 * the key "DrillingWatch".
 */
#include "consoles/PanelSerialisers.h"
#include "core/SimulationVariables.h"

namespace DrillingWatchModule {

void DrillingWatchToJson(JsonDocument::Json& parent) {
  const auto& record = data.Equipments.DrillingWatch;
  JsonDocument::Json object = JsonDocument::Json::object();
  TORVIK_DRILLING_WATCH_FIELDS(TORVIK_PANEL_FIELD_TO_JSON)
  JsonDocument::AddMember(parent, "DrillingWatch", std::move(object));
}

}  // namespace DrillingWatchModule
