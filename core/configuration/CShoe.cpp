/*
 * Defines the shoe record that the well physics reads, and writes the configuration's shoe values
 * to JSON as "Shoe".
 */
#include "core/SimulationVariables.h"
#include "core/configuration/CShoeVariables.h"
#include "core/configuration/ConfigurationSerialisers.h"

using JsonDocument::Add;
using JsonDocument::Json;

namespace CShoeVariables {
ShoeType Shoe;
}

namespace CShoe {

void ShoeToJson(Json& parent) {
  // Taken from the configuration, so a change made to the module record alone does not show here.
  const auto& s = data.Configuration.Shoe;
  Json o = Json::object();
  Add(o, "Breakdown", s.Breakdown);
  Add(o, "FormationNo", s.FormationNo);
  Add(o, "FracturePropagation", s.FracturePropagation);
  Add(o, "InactiveFracture", s.InactiveFracture);
  Add(o, "LeakOff", s.LeakOff);
  Add(o, "ShoeDepth", s.ShoeDepth);
  JsonDocument::AddMember(parent, "Shoe", std::move(o));
}

}  // namespace CShoe
