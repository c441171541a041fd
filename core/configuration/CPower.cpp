/*
 * Copies the generator and consumer ratings from the shared configuration into a "Power" object on
 * the caller's parent.
 */
#include "core/SimulationVariables.h"
#include "core/configuration/ConfigurationSerialisers.h"

using JsonDocument::Add;
using JsonDocument::Json;

namespace CPower {

void PowerToJson(Json& parent) {
  const auto& p = data.Configuration.Power;
  Json o = Json::object();
  Add(o, "CementPump", p.CementPump);
  Add(o, "Drawworks", p.Drawworks);
  Add(o, "GeneratorPowerRating", p.GeneratorPowerRating);
  Add(o, "MudPump1", p.MudPump1);
  Add(o, "MudPump2", p.MudPump2);
  // The key keeps the field's lower-case g, because JSON names are matched letter for letter.
  Add(o, "NumberOfgenerators", p.NumberOfgenerators);
  Add(o, "RotaryTable", p.RotaryTable);
  Add(o, "TopDrive", p.TopDrive);
  JsonDocument::AddMember(parent, "Power", std::move(o));
}

}  // namespace CPower
