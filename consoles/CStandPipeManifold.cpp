/*
 * Writes the fifteen valve states and both gauges into one JSON object and adds it to parent as
 * "StandPipeManifold"; the record is only read.
 */
#include "consoles/PanelSerialisers.h"
#include "core/SimulationVariables.h"

namespace CStandPipeManifold {

void StandPipeManifoldToJson(JsonDocument::Json& parent) {
  const auto& record = data.Equipments.StandPipeManifold;
  JsonDocument::Json object = JsonDocument::Json::object();
  TORVIK_STAND_PIPE_MANIFOLD_FIELDS(TORVIK_PANEL_FIELD_TO_JSON)
  JsonDocument::AddMember(parent, "StandPipeManifold", std::move(object));
}

}  // namespace CStandPipeManifold
