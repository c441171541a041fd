/*
 * Defines the reservoir record that the well physics reads, and writes the configuration's
 * reservoir values to JSON as "Reservoir".
 */
#include "core/SimulationVariables.h"
#include "core/configuration/CReservoirVariables.h"
#include "core/configuration/ConfigurationSerialisers.h"

using JsonDocument::Add;
using JsonDocument::Json;

namespace CReservoirVariables {
// A separate object from data.Configuration.Reservoir: a value stored in one does not appear in
// the other, so whoever fills them must set both.
ReservoirType Reservoir;
}

namespace CReservoir {

void ReservoirToJson(Json& parent) {
  const auto& r = data.Configuration.Reservoir;
  Json o = Json::object();
  Add(o, "AutoMigrationRate", r.AutoMigrationRate);
  Add(o, "FluidGradient", r.FluidGradient);
  Add(o, "FluidType", r.FluidType);
  Add(o, "FluidViscosity", r.FluidViscosity);
  // Counts layers from 1, the same way as data.Configuration.Formations(i).
  Add(o, "FormationNo", r.FormationNo);
  Add(o, "FormationPermeability", r.FormationPermeability);
  Add(o, "FormationTop", r.FormationTop);
  Add(o, "GeothermalGradient", r.GeothermalGradient);
  Add(o, "InactiveInflux", r.InactiveInflux);
  Add(o, "IsAutoMigrationRateSelected", r.IsAutoMigrationRateSelected);
  Add(o, "MakeKickSinglePacket", r.MakeKickSinglePacket);
  Add(o, "PressureGradient", r.PressureGradient);
  JsonDocument::AddMember(parent, "Reservoir", std::move(o));
}

}  // namespace CReservoir
