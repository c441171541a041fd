// Placeholder serialisers until the configuration modules exist.
#include "core/configuration/ConfigurationSerialisers.h"

using JsonDocument::Json;

namespace CStringConfiguration {
// Keeps the outer shape of the full serialiser, with both members present but empty. It has the
// same name and signature as the function in CStringConfiguration.cpp, so a program may link only
// one of the two.
void StringConfigurationToJson(Json& parent) {
  Json o = Json::object();
  o["StringConfigurationItems"] = Json::array();
  o["BitDefenition"] = Json::object();
  JsonDocument::AddMember(parent, "StringConfiguration", std::move(o));
}
}  // namespace CStringConfiguration
namespace CFormation {
// An array and not an object, because the layers sit directly under the parent; an empty one reads
// as no layers.
void FormationToJson(Json& parent) { JsonDocument::AddMember(parent, "Formations", Json::array()); }
}
namespace CReservoir {
void ReservoirToJson(Json& parent) { JsonDocument::AddMember(parent, "Reservoir", Json::object()); }
}
namespace CShoe {
void ShoeToJson(Json& parent) { JsonDocument::AddMember(parent, "Shoe", Json::object()); }
}
namespace CAccumulator {
// An empty object keeps the "Accumulator" key in the document while giving no values.
void AccumulatorToJson(Json& parent) { JsonDocument::AddMember(parent, "Accumulator", Json::object()); }
}
namespace CBopStack {
void BopStackToJson(Json& parent) { JsonDocument::AddMember(parent, "BopStack", Json::object()); }
}
namespace CHoisting {
void HoistingToJson(Json& parent) { JsonDocument::AddMember(parent, "Hoisting", Json::object()); }
}
namespace CPower {
void PowerToJson(Json& parent) { JsonDocument::AddMember(parent, "Power", Json::object()); }
}
namespace CPumps {
void PumpsToJson(Json& parent) { JsonDocument::AddMember(parent, "Pumps", Json::object()); }
}
namespace CRigSize {
void RigSizeToJson(Json& parent) { JsonDocument::AddMember(parent, "RigSize", Json::object()); }
}
namespace CCasingLinerChoke {
void CasingLinerChokeToJson(Json& parent) { JsonDocument::AddMember(parent, "CasingLinerChoke", Json::object()); }
}
namespace CPathGeneration {
// Gives both lists as empty arrays, so a reader can loop over them without first testing that they
// exist.
void PathGenerationToJson(Json& parent) {
  Json o = Json::object();
  o["Items"] = Json::array();
  o["DataPoints"] = Json::array();
  JsonDocument::AddMember(parent, "Path", std::move(o));
}
}  // namespace CPathGeneration
namespace MudPropertiesModule {
void MudPropertiesToJson(Json& parent) { JsonDocument::AddMember(parent, "Mud", Json::object()); }
}
