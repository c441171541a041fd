/*
 * Keeps the mud part of the shared configuration in touch with the outside. Four setters store
 * volume and density values for the active system and the reserve tank, and the serialiser writes
 * the complete mud record as "Mud". Both work on data.Configuration.Mud, so a stored value shows
 * in the next JSON written.
 */
#include "core/configuration/MudPropertiesModule.h"

#include "core/SimulationVariables.h"

using JsonDocument::Add;
using JsonDocument::Json;

namespace MudPropertiesModule {

namespace {
// `!=` is true when either side is NaN, which is the change rule wanted.
void StoreOnChange(double& field, double value) {
  // With 9.5 stored, another 9.5 writes nothing and 10.0 replaces it. A NaN is stored too, since
  // it compares unequal even to itself.
  if (field != value) field = value;
}
}  // namespace

// Takes barrels. The gallon figure is a field of its own, which this call does not touch.
void Set_ActiveMudVolume_StudentStation(double value) { StoreOnChange(data.Configuration.Mud.ActiveMudVolume, value); }
// Density in ppg, stored as given with no range check.
void Set_ActiveDensity_StudentStation(double value) { StoreOnChange(data.Configuration.Mud.ActiveDensity, value); }
void Set_ReserveMudVolume_StudentStation(double value) { StoreOnChange(data.Configuration.Mud.ReserveMudVolume, value); }
void Set_ReserveDensity_StudentStation(double value) { StoreOnChange(data.Configuration.Mud.ReserveDensity, value); }

void MudPropertiesToJson(Json& parent) {
  const auto& m = data.Configuration.Mud;
  Json o = Json::object();
  Add(o, "ActiveMudType", m.ActiveMudType);
  // The codes in use are 0, 1 and 3, so a reader must not treat them as a running index.
  Add(o, "ActiveRheologyModel", m.ActiveRheologyModel);
  Add(o, "ActiveMudVolume", m.ActiveMudVolume);
  // Copied from its own field, not worked out from the barrel value on the line before.
  Add(o, "ActiveMudVolumeGal", m.ActiveMudVolumeGal);
  Add(o, "ActiveDensity", m.ActiveDensity);
  Add(o, "ActivePlasticViscosity", m.ActivePlasticViscosity);
  Add(o, "ActiveYieldPoint", m.ActiveYieldPoint);
  Add(o, "ActiveThetaThreeHundred", m.ActiveThetaThreeHundred);
  Add(o, "ActiveThetaSixHundred", m.ActiveThetaSixHundred);
  Add(o, "ReserveMudType", m.ReserveMudType);
  Add(o, "ReserveMudVolume", m.ReserveMudVolume);
  Add(o, "ReserveMudVolumeGal", m.ReserveMudVolumeGal);
  Add(o, "ReserveDensity", m.ReserveDensity);
  Add(o, "ReservePlasticViscosity", m.ReservePlasticViscosity);
  Add(o, "ReserveYieldPoint", m.ReserveYieldPoint);
  Add(o, "ReserveThetaThreeHundred", m.ReserveThetaThreeHundred);
  Add(o, "ReserveThetaSixHundred", m.ReserveThetaSixHundred);
  Add(o, "ActiveTotalTankCapacity", m.ActiveTotalTankCapacity);
  Add(o, "ActiveTotalTankCapacityGal", m.ActiveTotalTankCapacityGal);
  Add(o, "ActiveSettledContents", m.ActiveSettledContents);
  Add(o, "ActiveSettledContentsGal", m.ActiveSettledContentsGal);
  Add(o, "ActiveTotalContents", m.ActiveTotalContents);
  Add(o, "ActiveTotalContentsGal", m.ActiveTotalContentsGal);
  Add(o, "ActiveAutoDensity", m.ActiveAutoDensity);
  Add(o, "InitialTripTankMudVolume", m.InitialTripTankMudVolume);
  Add(o, "InitialTripTankMudVolumeGal", m.InitialTripTankMudVolumeGal);
  Add(o, "PedalFlowMeter", m.PedalFlowMeter);
  JsonDocument::AddMember(parent, "Mud", std::move(o));
}

}  // namespace MudPropertiesModule
