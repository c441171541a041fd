/*
 * Writes the well trajectory as a "Path" object holding two independent arrays, the sections and
 * the plot points. The configuration is only read here.
 */
#include "core/SimulationVariables.h"
#include "core/configuration/ConfigurationSerialisers.h"

using JsonDocument::Add;
using JsonDocument::Json;

namespace CPathGeneration {

void PathGenerationToJson(Json& parent) {
  const auto& p = data.Configuration.Path;
  Json object = Json::object();
  Json items = Json::array();
  // The index is 1-based and the bound is the smaller of count and storage: a count of 5 over 3
  // stored sections writes 3. An empty list still gives an empty array.
  for (std::int32_t i = 1; i <= p.ValidItemCount(); ++i) {
    const auto& item = p.Items(i);
    Json e = Json::object();
    Add(e, "HoleType", item.HoleType);
    Add(e, "Angle", item.Angle);
    Add(e, "Length", item.Length);
    Add(e, "FinalAngle", item.FinalAngle);
    Add(e, "TotalLength", item.TotalLength);
    Add(e, "MeasuredDepth", item.MeasuredDepth);
    Add(e, "TotalVerticalDepth", item.TotalVerticalDepth);
    items.push_back(std::move(e));
  }
  Json points = Json::array();
  for (std::int32_t i = 1; i <= p.ValidDataPointCount(); ++i) {
    Json e = Json::object();
    Add(e, "X", p.DataPoints(i).X);
    Add(e, "Y", p.DataPoints(i).Y);
    points.push_back(std::move(e));
  }
  JsonDocument::AddMember(object, "Items", std::move(items));
  JsonDocument::AddMember(object, "DataPoints", std::move(points));
  JsonDocument::AddMember(parent, "Path", std::move(object));
}

}  // namespace CPathGeneration
