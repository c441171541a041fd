/*
 * Copies the hoisting set-up from the shared configuration into one JSON object, added to the
 * caller's parent as "Hoisting".
 */
#include "core/SimulationVariables.h"
#include "core/configuration/ConfigurationSerialisers.h"

using JsonDocument::Add;
using JsonDocument::Json;

namespace CHoisting {

void HoistingToJson(Json& parent) {
  const auto& h = data.Configuration.Hoisting;
  Json o = Json::object();
  Add(o, "DrillingLineBreakingLoadAbrasiveness", h.DrillingLineBreakingLoadAbrasiveness);
  // Goes out as its code, 0 for a top drive and 1 for a kelly.
  Add(o, "DriveTypeAbrasiveness", h.DriveTypeAbrasiveness);
  Add(o, "KellyWeightAbrasiveness", h.KellyWeightAbrasiveness);
  Add(o, "NumberOfLineAbrasiveness", h.NumberOfLineAbrasiveness);
  Add(o, "TopDriveWeightAbrasiveness", h.TopDriveWeightAbrasiveness);
  Add(o, "TravelingBlockWeightAbrasiveness", h.TravelingBlockWeightAbrasiveness);
  JsonDocument::AddMember(parent, "Hoisting", std::move(o));
}

}  // namespace CHoisting
