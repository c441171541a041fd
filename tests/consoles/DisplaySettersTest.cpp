// Each display setter writes one value into every panel field that shows it,
// and into nothing else.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "consoles/CDataDisplayConsole.h"
#include "core/JsonDocument.h"
#include "core/SimulationVariables.h"
#include "core/Simulator.h"
#include "support/StateFixture.h"

using JsonDocument::Json;

namespace {

// A factor other than 1 marks a change of scale: Set_HookLoad(250) must put 250 into
// DataDisplay/HookLoad but 250000 into DrillingWatch/HookLoad.
struct Write {
  std::string path;  // panel/field
  double factor;     // the value shown is factor times the value given
};

// The list of writes has to be complete. A field that the setter changes but the row leaves out
// fails the test, just as a listed field with the wrong value does.
struct SetterCase {
  const char* name;
  void (*set)(double);
  std::vector<Write> writes;
  // The test compares every field outside the writes anyway. Naming a neighbour adds that its path
  // must exist, so a renamed field fails here instead of dropping out of sight.
  std::vector<std::string> untouched;  // neighbours that must keep their value
};

// Built on the first call and shared by later ones. Setters are held as plain function pointers,
// so a setter needs the signature void(double) to get a row.
const std::vector<SetterCase>& Cases() {
  using namespace CDataDisplayConsole;
  static const std::vector<SetterCase> cases = {
      {"Set_TotalDepth", Set_TotalDepth,
       {{"DataDisplay/TotalWellDepth", 1}, {"DrillingWatch/Depth", 1}},
       {"DataDisplay/BitDepth"}},
      {"Set_BitPosition", Set_BitPosition,
       {{"DataDisplay/BitDepth", 1}, {"DrillingWatch/BitPosition", 1}},
       {"DataDisplay/TotalWellDepth", "DrillingWatch/Depth"}},
      {"Set_RotaryTorque", Set_RotaryTorque,
       {{"DataDisplay/RotaryTorqueGauge", 1}, {"DataDisplay/RTTorque", 1},
        {"DrillingWatch/Torque", 1}},
       {"TopDrivePanel/TopDriveTorqueGauge"}},
      {"Set_MudWeightIn", Set_MudWeightIn,
       {{"DataDisplay/MudWeightIn", 1}, {"DrillingWatch/MudWeightIn", 1}},
       {"DataDisplay/MudWeightOut", "DrillingWatch/MudWeightOut"}},
      {"Set_MudWeightOut", Set_MudWeightOut,
       {{"DataDisplay/MudWeightOut", 1}, {"DrillingWatch/MudWeightOut", 1}},
       {"DataDisplay/MudWeightIn", "DrillingWatch/MudWeightIn"}},
      {"Set_TripTankVolume", Set_TripTankVolume,
       {{"DrillingWatch/TripTankVolume", 1}},
       {"Tank/TripTankVolume", "DataDisplay/TripTankGauge"}},
      {"Set_FillVolume", Set_FillVolume,
       {{"DrillingWatch/FillVolume", 1}},
       {"DataDisplay/FillStrokeCounter"}},
      {"Set_HookLoad", Set_HookLoad,
       {{"DataDisplay/HookLoadPointer", 1}, {"DataDisplay/HookLoad", 1},
        {"DrillingWatch/HookLoad", 1000}},
       {"DataDisplay/PortHookLoad"}},
      {"Set_WeightOnBit", Set_WeightOnBit,
       {{"DataDisplay/WOBPointer", 1}, {"DataDisplay/WOP", 1}, {"DrillingWatch/WeightOnBit", 1}},
       {"DataDisplay/PortWeightOnBit"}},
      {"Set_ROP", Set_ROP,
       {{"DataDisplay/ROP", 1}, {"DrillingWatch/ROP", 1}},
       {}},
      {"Set_CasingPressure", Set_CasingPressure,
       {{"DataDisplay/CasingPressureGauge", 1}, {"DataDisplay/CasingPressure", 1},
        {"DrillingWatch/CasingPressure", 1}, {"ChokeControl/CasingPressure", 1}},
       {"DataDisplay/PortCasingPressure", "ChokeControl/StandPipePressure"}},
      {"Set_StandPipePressure", Set_StandPipePressure,
       {{"DataDisplay/StandPipePressureGauge", 1}, {"DataDisplay/StandPipePressure", 1},
        {"DrillingWatch/PumpPressure", 1}, {"ChokeControl/StandPipePressure", 1}},
       {"StandPipeManifold/StandPipeGauge1", "StandPipeManifold/StandPipeGauge2",
        "DataDisplay/PortPumpPressure"}},
      {"Set_RotaryRPMGauge", Set_RotaryRPMGauge,
       {{"DataDisplay/RotaryRPMGauge", 1}, {"DataDisplay/RTRPM", 1}, {"DrillingWatch/RPM", 1}},
       {"TopDrivePanel/TopDriveRpmGauge"}},
      {"Set_MP1SPMGauge", Set_MP1SPMGauge,
       {{"DataDisplay/MP1SPMGauge", 1}, {"DataDisplay/MP1SPM", 1}},
       {"DrillingWatch/SPM1", "ChokeControl/ChokePanelSPMCounter"}},
      {"Set_MP2SPMGauge", Set_MP2SPMGauge,
       {{"DataDisplay/MP2SPMGauge", 1}, {"DataDisplay/MP2SPM", 1}},
       {"DrillingWatch/SPM2", "ChokeControl/ChokePanelSPMCounter"}},
  };
  return cases;
}

// Every leaf of "Equipments" by panel/field.
std::map<std::string, Json> Leaves() {
  Json root = Json::object();
  Simulator::EquipmentsToJson(root);
  std::map<std::string, Json> out;
  for (auto& [panel, value] : root["Equipments"].items()) {
    // Tank is serialised as an array of one object; unwrapping it gives paths such as
    // Tank/TripTankVolume, in the same form as the other panels.
    const Json& object = value.is_array() ? value[0] : value;
    // Each leaf is copied, so a map taken before a setter runs keeps the old values when the state
    // changes.
    for (auto& [field, leaf] : object.items()) out[panel + "/" + field] = leaf;
  }
  return out;
}

}  // namespace

using DisplaySettersTest = TestSupport::StateTest;

// Takes a snapshot of all leaves on either side of one setter call, then splits the second
// snapshot: listed paths must hold factor times value, the rest must equal the first snapshot.
TEST_F(DisplaySettersTest, EachSetterWritesExactlyItsFields) {
  // Whole, fractional and negative values are all stored as given.
  for (double value : {250.0, -3.5}) {
    for (const SetterCase& c : Cases()) {
      SCOPED_TRACE(std::string(c.name) + "(" + std::to_string(value) + ")");
      // Start again for each setter and value, or fields left by the previous setter would pass
      // for the work of this one. The fill has to follow the reset, which would wipe it.
      TestSupport::ResetAll();
      TestSupport::FillNonZero();  // a stray write of 0 must show too
      const auto before = Leaves();
      c.set(value);
      const auto after = Leaves();

      std::map<std::string, double> expected;
      // With -3.5 the hook load row expects -3500 in DrillingWatch/HookLoad. Both test values and
      // their products are exact in binary, so the comparison below needs no tolerance.
      for (const Write& w : c.writes) expected[w.path] = w.factor * value;
      for (const auto& [path, want] : expected) {
        // Checked first because at() throws on a missing key; the message then names the misspelt
        // or renamed path.
        ASSERT_TRUE(after.count(path)) << path;
        EXPECT_EQ(after.at(path).get<double>(), want) << path;
      }
      for (const auto& [path, leaf] : after) {
        if (expected.count(path)) continue;
        EXPECT_EQ(leaf, before.at(path)) << path << " must be left alone";
      }
      for (const std::string& path : c.untouched) {
        ASSERT_TRUE(after.count(path)) << path;
        EXPECT_EQ(after.at(path), before.at(path)) << path;
      }
    }
  }
}

// Zero is a value like any other: an unloaded hook shows 0 on every readout.
TEST_F(DisplaySettersTest, ZeroOverwritesAnEarlierValue) {
  // A non-zero load first, so that the zeros below can only come from the second call and not from
  // the initial state.
  CDataDisplayConsole::Set_HookLoad(250.0);
  CDataDisplayConsole::Set_HookLoad(0.0);
  EXPECT_EQ(data.Equipments.DataDisplay.HookLoad, 0.0);
  EXPECT_EQ(data.Equipments.DataDisplay.HookLoadPointer, 0.0);
  EXPECT_EQ(data.Equipments.DrillingWatch.HookLoad, 0.0);
}
