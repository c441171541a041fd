/*
 * Turns the choke manifold record into one JSON object, row by row from its field list, and hands
 * it to the parent.
 */
#include "consoles/PanelSerialisers.h"
#include "core/SimulationVariables.h"

namespace CChokeManifold {

void ChokeManifoldToJson(JsonDocument::Json& parent) {
  const auto& record = data.Equipments.ChokeManifold;
  JsonDocument::Json object = JsonDocument::Json::object();
  TORVIK_CHOKE_MANIFOLD_FIELDS(TORVIK_PANEL_FIELD_TO_JSON)
  JsonDocument::AddMember(parent, "ChokeManifold", std::move(object));
}

}  // namespace CChokeManifold
