/*
 * Copies the accumulator settings from the global record into one object and attaches it to the
 * parent as "Accumulator". Members go in alphabetically, not in the struct's order, and the tree
 * keeps that order.
 */
#include "core/SimulationVariables.h"
#include "core/configuration/ConfigurationSerialisers.h"

using JsonDocument::Add;
using JsonDocument::Json;

namespace CAccumulator {

void AccumulatorToJson(Json& parent) {
  const auto& a = data.Configuration.Accumulator;
  Json o = Json::object();
  Add(o, "AccumulatorMinimumOperatingPressure", a.AccumulatorMinimumOperatingPressure);
  Add(o, "AccumulatorSystemSize", a.AccumulatorSystemSize);
  Add(o, "AirPlungerPumpOutput", a.AirPlungerPumpOutput);
  Add(o, "ElectricPumpOutput", a.ElectricPumpOutput);
  // The one integer here, so it takes the int32 overload of Add.
  Add(o, "NumberOfBottels", a.NumberOfBottels);
  Add(o, "OilTankVolume", a.OilTankVolume);
  Add(o, "PrechargePressure", a.PrechargePressure);
  Add(o, "StartPressure", a.StartPressure);
  Add(o, "StartPressure2", a.StartPressure2);
  Add(o, "StopPressure", a.StopPressure);
  Add(o, "StopPressure2", a.StopPressure2);
  JsonDocument::AddMember(parent, "Accumulator", std::move(o));
}

}  // namespace CAccumulator
