/*
 * Writes the drill string as a "StringConfiguration" object with two members, an array of
 * components and one object for the bit. Both are built as locals from the shared configuration
 * and joined at the end.
 */
#include "core/SimulationVariables.h"
#include "core/configuration/ConfigurationSerialisers.h"

using JsonDocument::Add;
using JsonDocument::Json;

namespace CStringConfiguration {

void StringConfigurationToJson(Json& parent) {
  const auto& s = data.Configuration.StringConfiguration;
  Json object = Json::object();
  Json items = Json::array();
  // Runs from 1 in stored order, so the array lists components from the bit upwards; element 1
  // here becomes JSON index 0.
  for (std::int32_t i = 1; i <= s.ValidItemCount(); ++i) {
    const auto& item = s.StringConfigurationItems(i);
    Json e = Json::object();
    Add(e, "ComponentLength", item.ComponentLength);
    Add(e, "ComponentType", item.ComponentType);
    // One character wide, and a blank when no grade was set.
    Add(e, "Grade", item.Grade);
    Add(e, "LengthPerJoint", item.LengthPerJoint);
    Add(e, "NominalId", item.NominalId);
    Add(e, "NominalOd", item.NominalOd);
    Add(e, "NominalToolJointOd", item.NominalToolJointOd);
    Add(e, "NumberOfJoint", item.NumberOfJoint);
    Add(e, "WeightPerLength", item.WeightPerLength);
    items.push_back(std::move(e));
  }
  const auto& b = s.BitDefenition;
  Json bit = Json::object();
  Add(bit, "BitCodeHundreds", b.BitCodeHundreds);
  Add(bit, "BitCodeOnes", b.BitCodeOnes);
  Add(bit, "BitCodeTens", b.BitCodeTens);
  Add(bit, "BitLength", b.BitLength);
  Add(bit, "BitNozzleNo", b.BitNozzleNo);
  Add(bit, "BitNozzleSize", b.BitNozzleSize);
  Add(bit, "BitSize", b.BitSize);
  Add(bit, "BitType", b.BitType);
  Add(bit, "BitWeightPerLength", b.BitWeightPerLength);
  Add(bit, "FloatValve", b.FloatValve);
  // Moving hands the finished array over without a deep copy; items must not be used after this.
  JsonDocument::AddMember(object, "StringConfigurationItems", std::move(items));
  JsonDocument::AddMember(object, "BitDefenition", std::move(bit));
  JsonDocument::AddMember(parent, "StringConfiguration", std::move(object));
}

}  // namespace CStringConfiguration
