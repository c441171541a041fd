#include "core/SimulationVariables.h"
#include "core/configuration/ConfigurationSerialisers.h"

using JsonDocument::Add;
using JsonDocument::Json;

namespace CFormation {

// The layers go straight into the parent as an array, with no enclosing object.
void FormationToJson(Json& parent) {
  const auto& f = data.Configuration.Formations;
  Json layers = Json::array();
  for (std::int32_t i = 1; i <= f.ValidCount(); ++i) {
    const auto& layer = f(i);
    Json e = Json::object();
    Add(e, "Abrasiveness", layer.Abrasiveness);
    Add(e, "Drillablity", layer.Drillablity);
    Add(e, "PorePressureGradient", layer.PorePressureGradient);
    Add(e, "Thickness", layer.Thickness);
    Add(e, "ThresholdWeight", layer.ThresholdWeight);
    Add(e, "Top", layer.Top);
    layers.push_back(std::move(e));
  }
  JsonDocument::AddMember(parent, "Formations", std::move(layers));
}

}  // namespace CFormation
