/*
 * Copies the rig dimensions from the shared configuration into a "RigSize" object on the caller's
 * parent.
 */
#include "core/SimulationVariables.h"
#include "core/configuration/ConfigurationSerialisers.h"

using JsonDocument::Add;
using JsonDocument::Json;

namespace CRigSize {

void RigSizeToJson(Json& parent) {
  const auto& r = data.Configuration.RigSize;
  Json o = Json::object();
  Add(o, "RigType", r.RigType);
  Add(o, "CrownHeight", r.CrownHeight);
  // The key repeats the field's spelling, which readers must match exactly.
  Add(o, "MonkeyBoandHeight", r.MonkeyBoandHeight);
  Add(o, "RigFloorHeight", r.RigFloorHeight);
  JsonDocument::AddMember(parent, "RigSize", std::move(o));
}

}  // namespace CRigSize
