/*
 * Copies the casing, liner and open-hole values of the shared configuration into one JSON object
 * and hangs it on the caller's parent under "CasingLinerChoke".
 */
#include "core/SimulationVariables.h"
#include "core/configuration/ConfigurationSerialisers.h"

using JsonDocument::Add;
using JsonDocument::Json;

namespace CCasingLinerChoke {

void CasingLinerChokeToJson(Json& parent) {
  const auto& c = data.Configuration.CasingLinerChoke;
  Json o = Json::object();
  Add(o, "CasingDepth", c.CasingDepth);
  Add(o, "CasingId", c.CasingId);
  Add(o, "CasingOd", c.CasingOd);
  Add(o, "CasingWeight", c.CasingWeight);
  Add(o, "CasingCollapsePressure", c.CasingCollapsePressure);
  Add(o, "CasingTensileStrength", c.CasingTensileStrength);
  // The liner values go out even when the well has no liner; a reader tells that case by a
  // LinerLength of 0.
  Add(o, "LinerTopDepth", c.LinerTopDepth);
  Add(o, "LinerLength", c.LinerLength);
  Add(o, "LinerId", c.LinerId);
  Add(o, "LinerOd", c.LinerOd);
  Add(o, "LinerWeight", c.LinerWeight);
  Add(o, "LinerCollapsePressure", c.LinerCollapsePressure);
  Add(o, "LinerTensileStrength", c.LinerTensileStrength);
  Add(o, "OpenHoleId", c.OpenHoleId);
  Add(o, "OpenHoleLength", c.OpenHoleLength);
  JsonDocument::AddMember(parent, "CasingLinerChoke", std::move(o));
}

}  // namespace CCasingLinerChoke
