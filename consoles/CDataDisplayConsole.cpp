/*
 * Fans each simulated reading out to the panels that show it, and writes the data display's own
 * record to JSON. A setter stores one value in the display, the drilling watch or both, and the
 * two pressure setters also reach the choke panel. All of them write straight into the shared
 * global data, so a later serialisation picks up the last value set.
 */
#include "consoles/CDataDisplayConsole.h"

#include "consoles/PanelSerialisers.h"
#include "core/SimulationVariables.h"

namespace CDataDisplayConsole {

namespace {
DataDisplayConsoleType& Display() { return data.Equipments.DataDisplay; }
DrillingWatchType& Watch() { return data.Equipments.DrillingWatch; }
}  // namespace

void DataDisplayConsoleToJson(JsonDocument::Json& parent) {
  const auto& record = data.Equipments.DataDisplay;
  JsonDocument::Json object = JsonDocument::Json::object();
  TORVIK_DATA_DISPLAY_CONSOLE_FIELDS(TORVIK_PANEL_FIELD_TO_JSON)
  JsonDocument::AddMember(parent, "DataDisplay", std::move(object));
}

void Set_TotalDepth(double v) {
  Display().TotalWellDepth = v;
  Watch().Depth = v;
}

void Set_BitPosition(double v) {
  Display().BitDepth = v;
  Watch().BitPosition = v;
}

void Set_RotaryTorque(double v) {
  Display().RotaryTorqueGauge = v;
  Display().RTTorque = v;
  Watch().Torque = v;
}

void Set_MudWeightIn(double v) {
  Display().MudWeightIn = v;
  Watch().MudWeightIn = v;
}

void Set_MudWeightOut(double v) {
  Display().MudWeightOut = v;
  Watch().MudWeightOut = v;
}

// Trip tank and fill volumes go to the drilling watch alone; the data display is left untouched.
void Set_TripTankVolume(double v) { Watch().TripTankVolume = v; }

void Set_FillVolume(double v) { Watch().FillVolume = v; }

void Set_HookLoad(double v) {
  Display().HookLoadPointer = v;
  Display().HookLoad = v;
  // The watch holds the load in units a thousand times smaller than the display: 250 passed in is
  // stored here as 250,000.
  Watch().HookLoad = v * 1000.0;
}

void Set_WeightOnBit(double v) {
  Display().WOBPointer = v;
  Display().WOP = v;
  Watch().WeightOnBit = v;
}

void Set_ROP(double v) {
  Display().ROP = v;
  Watch().ROP = v;
}

void Set_CasingPressure(double v) {
  Display().CasingPressureGauge = v;
  Display().CasingPressure = v;
  Watch().CasingPressure = v;
  // The choke panel keeps its own copy, which would go stale if the display were written without
  // this setter.
  data.Equipments.ChokeControl.CasingPressure = v;
}

void Set_StandPipePressure(double v) {
  Display().StandPipePressureGauge = v;
  Display().StandPipePressure = v;
  Watch().PumpPressure = v;
  data.Equipments.ChokeControl.StandPipePressure = v;
}

void Set_RotaryRPMGauge(double v) {
  Display().RotaryRPMGauge = v;
  Display().RTRPM = v;
  Watch().RPM = v;
}

// The pump outputs copy the gauges into the drilling watch themselves.
void Set_MP1SPMGauge(double v) {
  Display().MP1SPMGauge = v;
  Display().MP1SPM = v;
}

void Set_MP2SPMGauge(double v) {
  Display().MP2SPMGauge = v;
  Display().MP2SPM = v;
}

}  // namespace CDataDisplayConsole
