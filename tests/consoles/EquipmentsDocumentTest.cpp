// The "Equipments" member is the front-end's whole view of the panels: every
// field, in record order, under its exact name and with its JSON type.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "consoles/EquipmentsVariables.h"
#include "core/JsonDocument.h"
#include "core/SimulationVariables.h"
#include "core/Simulator.h"
#include "support/DocumentPass.h"
#include "support/KeyValueEndpoint.h"
#include "support/StateFixture.h"

using JsonDocument::Json;

namespace {

// The names give the storage of a field: integer, logical, 8-byte real, 4-byte real. JSON knows a
// single real type, so R8 and R4 look alike in the document and differ only in the record.
enum Kind { I4, L4, R8, R4 };

struct Field {
  std::string name;
  Kind kind;
};

// The order of the fields counts as much as their names, since the check walks the document and
// this list side by side.
struct Panel {
  std::string member;
  std::vector<Field> fields;
};

// Handles numbered first..last, written one after the other.
std::vector<Field> Numbered(const std::string& stem, int first, int last, Kind kind,
                            const std::string& suffix = "") {
  // Both ends are included: stem "GEN", 1 to 4, suffix "LED" gives GEN1LED, GEN2LED, GEN3LED,
  // GEN4LED. A range with first above last gives nothing.
  std::vector<Field> out;
  for (int i = first; i <= last; ++i) out.push_back({stem + std::to_string(i) + suffix, kind});
  return out;
}

// Concatenates in the order given, so a numbered run can stand between single fields at the place
// where the document has it.
std::vector<Field> Join(std::initializer_list<std::vector<Field>> parts) {
  std::vector<Field> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The panels as the front-end expects them, in document order.
const std::vector<Panel>& ExpectedPanels() {
  // A field added to, removed from or moved within a serialised panel needs the same change here,
  // and a changed number of fields also the total in ExpectInitialEquipments. Take each kind from
  // the record, not from a similar name: MP1CPSwitchT is an integer while MP2SwitchT is a logical.
  // In ChokeManifold the manual chokes stand where valves 3 and 6 would be, so only valves 7 to 13
  // form a numbered run.
  static const std::vector<Panel> panels = {
      {"BopControl",
       {{"AnnularRegulatorSetControl", R8}, {"AirMasterValve", R8}, {"ByePassValve", R8},
        {"AnnularValve", R8}, {"UpperRamsValve", R8}, {"MiddleRamsValve", R8},
        {"KillLineValve", R8}, {"ChokeLineValve", R8}, {"LowerRamsValve", R8},
        {"ManifoldPressureGauge", R8}, {"AirSupplyPressureGauge", R8},
        {"AccumulatorPressureGauge", R8}, {"AnnularPressureGauge", R8},
        {"AnnularOpenLED", I4}, {"AnnularCloseLED", I4}, {"UpperRamsOpenLED", I4},
        {"UpperRamsCloseLED", I4}, {"MiddleRamsOpenLED", I4}, {"MiddleRamsCloseLED", I4},
        {"KillLineOpenLED", I4}, {"KillLineCloseLED", I4}, {"ChokeLineOpenLED", I4},
        {"ChokeLineCloseLED", I4}, {"LowerRamsOpenLED", I4}, {"LowerRamsCloseLED", I4},
        {"AnnularStatus", R8}, {"UpperRamsStatus", R8}, {"MiddleRamsStatus", R8},
        {"LowerRamsStatus", R8}}},
      {"ChokeControl",
       {{"ChokePanelPumpSelectorSwitch", I4}, {"ChokePanelStrokeResetSwitch", L4},
        {"ChokeSelectorSwitch", L4}, {"ChokeRateControlKnob", R8}, {"ChokeControlLever", R8},
        {"ChokePanelRigAirSwitch", L4}, {"EnableAutoChoke", L4}, {"StandPipePressure", R8},
        {"CasingPressure", R8}, {"ChokePosition", R8}, {"ChokePanelSPMCounter", R8},
        {"ChokePanelTotalStrokeCounter", R8}, {"Choke1LED", I4}, {"Choke2LED", I4}}},
      {"ChokeManifold",
       Join({{{"ChokeManifoldValve1", L4}, {"ChokeManifoldValve2", L4}, {"LeftManualChoke", R8},
              {"ChokeManifoldValve4", L4}, {"ChokeManifoldValve5", L4}, {"RightManualChoke", R8}},
             Numbered("ChokeManifoldValve", 7, 13, L4),
             {{"HydraulicChock1", I4}, {"HydraulicChock2", I4}, {"HyChock1OnProblem", L4},
              {"HyChock2OnProblem", L4}, {"LeftManChokeOnProblem", L4},
              {"RightManChokeOnProblem", L4}}})},
      {"DataDisplay",
       {{"TripAlarmLow", R8}, {"TripAlarmHigh", R8}, {"RetFlowAlarmLow", R8},
        {"RetFlowAlarmHigh", R8}, {"PitAlarmLow", R8}, {"PitAlarmHigh", R8},
        {"PortWeightOnBit", R8}, {"PortHookLoad", R8}, {"PortCasingPressure", R8},
        {"PortPumpPressure", R8}, {"TripTankSetAlarmLow", R8}, {"TripTankSetAlarmHigh", R8},
        {"TripTankSetAlarmSwitch", I4}, {"TripTankPowerSwitch", L4}, {"TripTankPumpSwitch", L4},
        {"TripTankHornSwitch", L4}, {"AcidGasDetectionHornSwitch", L4},
        {"TotalStrokeCounterResetSwitch", L4}, {"DrillingTrippingSelectorSwitch", L4},
        {"MVTSetAlarmLowKnob", R8}, {"MVTSetAlarmHighKnob", R8}, {"MVTSetAlarmSwitch", I4},
        {"MudTank1Switch", L4}, {"MudTank2Switch", L4}, {"MudTank3Switch", L4},
        {"MudTank4Switch", L4}, {"MVTFineKnob", R8}, {"MVTCoarseKnob", R8},
        {"MVTHornSwitch", L4}, {"MVTDeviationTripSelectionSwitch", L4}, {"MVTPowerSwitch", L4},
        {"MFFIResetTotalStrokes", L4}, {"MFFIResetFillCounter", L4},
        {"MFFIPumpSelectorSwitch", I4}, {"MFFIFillSPMSelectorSwitch", L4},
        {"MFFISetAlarmLowKnob", R8}, {"MFFISetAlarmHighKnob", R8}, {"MFFISetAlarmSwitch", I4},
        {"MFFIPowerSwitch", L4}, {"MFFIHornSwitch", L4}, {"ResetWob", L4}, {"Clutch", L4},
        {"WOBPointer", R8}, {"HookLoadPointer", R8}, {"TripTankGauge", R8},
        {"TripTankAlarmLED", I4}, {"TripTankPumpLED", I4}, {"StandPipePressureGauge", R8},
        {"CasingPressureGauge", R8}, {"MP1SPMGauge", R8}, {"MP2SPMGauge", R8},
        {"ReturnLineTempGauge", R8}, {"RotaryTorqueGauge", R8}, {"RotaryRPMGauge", R8},
        {"AcidGasDetectionLED", I4}, {"TotalStrokeCounter", R8}, {"PitGainLossGauge", R8},
        {"MudTanksVolumeGauge", R8}, {"MVTAlarmLED", I4}, {"ReturnMudFlowGauge", R8},
        {"FillStrokeCounter", R8}, {"MFFITotalStrokeCounter", R8}, {"MFFIAlarmLED", I4},
        {"MFFIPumpLED", I4}, {"TotalWellDepth", R8}, {"BitDepth", R8}, {"HookLoad", R8},
        {"StandPipePressure", R8}, {"CasingPressure", R8}, {"MP1SPM", R8}, {"MP2SPM", R8},
        {"RTTorque", R8}, {"RTRPM", R8}, {"WOP", R8}, {"ROP", R8}, {"MudWeightIn", R8},
        {"MudWeightOut", R8}, {"Buzzer1", L4}, {"Buzzer2", L4}, {"Buzzer3", L4},
        {"Buzzer4", L4}}},
      {"Drilling",
       Join({{{"AssignmentSwitch", I4}, {"EmergencySwitch", L4}, {"RTTorqueLimitKnob", R8},
              {"MP1CPSwitchI", I4}, {"MP1CPSwitchT", I4}, {"MP1CPSwitch", I4},
              {"MP1ThrottleUpdate", L4}, {"MP1Throttle", R8}, {"MP2SwitchI", I4},
              {"MP2SwitchT", L4}, {"MP2Switch", L4}, {"MP2ThrottleUpdate", L4},
              {"MP2Throttle", R8}, {"DWSwitch", I4}, {"DWThrottle", R8}, {"RTSwitch", I4},
              {"RTThrottle", R8}, {"DWBreak", R8}, {"PreviousDWBreak", R8}, {"ForceBreak", L4},
              {"DWAcceleretor", R8}, {"DWTransmisionLever", R8}, {"DWPowerLever", R8},
              {"TongLever", R8}, {"RTTransmissionLever", R8}, {"DWClutchLever", R8},
              {"EddyBreakLever", R8}, {"AutoDW", L4}},
             Numbered("GEN", 1, 4, L4),
             {{"Permission_OpenKellyCock", L4}, {"OpenKellyCock", L4},
              {"Permission_CloseKellyCock", L4}, {"CloseKellyCock", L4},
              {"Permission_OpenSafetyValve", L4}, {"OpenSafetyValve", L4},
              {"Permission_CloseSafetyValve", L4}, {"CloseSafetyValve", L4},
              {"Permission_IRSafetyValve", L4}, {"IRSafetyValve", L4},
              {"Permission_IRIBop", L4}, {"IRIBop", L4}, {"LatchPipe", L4},
              {"UnlatchPipe", L4}, {"Swing", L4}, {"FillMouseHole", L4}, {"Slips", L4},
              {"BrakeLeverCoefficient", R4}, {"HideDrillingBrake", L4},
              {"ParkingBrakeBtn", L4}, {"ParkingBrakeLed", L4}},
             Numbered("GEN", 1, 4, I4, "LED"), Numbered("SCR", 1, 4, I4, "LED"),
             {{"MP1BLWR", I4}, {"MP2BLWR", I4}, {"DWBLWR", I4}, {"RTBLWR", I4},
              {"PWRLIM", I4}, {"PWRLIMMTR", R8}, {"RTTorqueLimitGauge", R8},
              {"AutoDWLED", I4}},
             Numbered("GEN", 1, 4, I4, "BTNLED"),
             {{"OpenKellyCockLed", I4}, {"CloseKellyCockLed", I4}, {"OpenSafetyValveLed", I4},
              {"CloseSafetyValveLed", I4}, {"IRSafetyValveLed", I4}, {"IRIBopLed", I4},
              {"LatchPipeLED", I4}, {"UnlatchPipeLED", I4}, {"SwingLed", I4},
              {"FillMouseHoleLed", I4}}})},
      {"Hook", {{"HookHeight_S", R4}, {"HookHeight", R4}}},
      {"StandPipeManifold",
       Join({Numbered("StandPipeManifoldValve", 1, 15, L4),
             {{"StandPipeGauge1", R8}, {"StandPipeGauge2", R8}}})},
      {"TopDrivePanel",
       {{"TopDriveTdsPowerState", I4}, {"TopDriveTorqueWrench", L4},
        {"TopDriveDrillTorqueState", I4}, {"TopDriveLinkTiltState", I4}, {"TopDriveIbop", L4},
        {"TopDriveTorqueLimitKnob", R4}, {"RpmKnob", R4}, {"TopDriveOperationFaultLed", I4},
        {"TopDriveTdsPowerLed", I4}, {"TopDriveTorqueWrenchLed", I4},
        {"TopDriveLinkTiltLed", I4}, {"TopDriveIbopLed", I4},
        {"TopDriveTorqueLimitGauge", R4}, {"TopDriveTorqueGauge", R4},
        {"TopDriveRpmGauge", R4}}},
      {"DrillingWatch",
       {{"Depth", R8}, {"BitPosition", R8}, {"HookLoad", R8}, {"WeightOnBit", R8},
        {"RPM", R8}, {"ROP", R8}, {"Torque", R8}, {"PumpPressure", R8}, {"SPM1", R8},
        {"SPM2", R8}, {"CasingPressure", R8}, {"PercentFlow", R8}, {"PitGainLose", R8},
        {"PitVolume", R8}, {"KillMudVolume", R8}, {"TripTankVolume", R8},
        {"MudWeightIn", R8}, {"FillVolume", R8}, {"MudWeightOut", R8}}},
      {"Tank",
       Join({{{"WaterRate", R8}, {"CementTankVolume", R8}, {"CementTankDensity", R8},
              {"TripTankVolume", R8}, {"TripTankDensity", R8}, {"ManualPumpPower", L4}},
             Numbered("Valve", 1, 11, L4)})},
  };
  return panels;
}

// Serialises the global state as it is at the moment of the call, so a test has to set its fields
// before calling this.
Json BuildEquipments() {
  Json root = Json::object();
  Simulator::EquipmentsToJson(root);
  return root;
}

// Tests the JSON type alone, not the value. An integer parsed from text may be held as unsigned;
// is_number_integer accepts that too, so the check works on built and on parsed trees.
bool HasKind(const Json& v, Kind kind) {
  switch (kind) {
    case I4: return v.is_number_integer();
    case L4: return v.is_boolean();
    case R8:
    case R4: return v.is_number_float();
  }
  // Reached only with a value outside the enumeration; the switch returns for each of the four
  // kinds.
  return false;
}

// Diffs the tree path by path against the expected panels: names in order,
// JSON types, and the initial image (0, false, 0.0; the throttles -1.0).
void ExpectInitialEquipments(const Json& root) {
  // The structural checks are fatal because the code after them relies on their result. A fatal
  // failure leaves only this function; the calling test goes on after the call.
  ASSERT_TRUE(root.contains("Equipments"));
  const Json& eq = root["Equipments"];
  ASSERT_TRUE(eq.is_object());
  const auto& panels = ExpectedPanels();
  // Equal sizes keep panels[p] in range in the loop below and also reveal a surplus panel, which
  // comparing names alone would miss.
  ASSERT_EQ(eq.size(), panels.size());
  std::size_t p = 0;
  int leaves = 0;
  for (auto it = eq.begin(); it != eq.end(); ++it, ++p) {
    const Panel& want = panels[p];
    // Compares by position, so two swapped panels fail even when both are present. This relies on
    // Json keeping the order in which members were inserted.
    ASSERT_EQ(it.key(), want.member) << "panel " << p;
    const Json* object = &it.value();
    // The front-end gets Tank as an array holding one object; step into that object so the field
    // loop can treat it like the other panels.
    if (want.member == "Tank") {
      ASSERT_TRUE(object->is_array());
      ASSERT_EQ(object->size(), 1u);
      object = &(*object)[0];
    }
    ASSERT_TRUE(object->is_object()) << want.member;
    // As with the panels, the size has to match before want.fields[f] may be indexed.
    ASSERT_EQ(object->size(), want.fields.size()) << want.member;
    std::size_t f = 0;
    for (auto m = object->begin(); m != object->end(); ++m, ++f) {
      const Field& field = want.fields[f];
      const std::string path = want.member + "/" + field.name;
      // Fatal, since one missing name shifts the fields after it and would bury the cause under
      // follow-up failures. The position in the message counts from 1.
      ASSERT_EQ(m.key(), field.name) << want.member << " member " << f + 1;
      const Json& v = m.value();
      // The type needs its own check: Json compares numbers by value, so an integer 0 in a real
      // field would still equal 0.0 below. Not fatal, so one run lists each wrong leaf.
      EXPECT_TRUE(HasKind(v, field.kind)) << path << " is " << v.type_name();
      // Matched by panel as well as by name, so only the two pump throttles of Drilling may start
      // at -1.0; DWThrottle and RTThrottle start at 0.0 like other reals.
      const bool throttle = want.member == "Drilling" &&
                            (field.name == "MP1Throttle" || field.name == "MP2Throttle");
      switch (field.kind) {
        case I4: EXPECT_EQ(v, 0) << path; break;
        case L4: EXPECT_EQ(v, false) << path; break;
        case R8:
        case R4: EXPECT_EQ(v.get<double>(), throttle ? -1.0 : 0.0) << path; break;
      }
      ++leaves;
    }
  }
  // The sum of the panel tables in document order: 29 + 14 + 19 + 81 + 83 + 2 + 17 + 15 + 19 + 17
  // = 296. It catches a field dropped from both the document and the tables, which the pairwise
  // comparison cannot see.
  EXPECT_EQ(leaves, 296);
}

}  // namespace

using EquipmentsDocumentTest = TestSupport::StateTest;
using EquipmentsFileTest = TestSupport::WorkDirTest;

// Runs on the fixture's fresh state; a default other than 0, false or the throttles' -1.0 in any
// panel record fails here.
TEST_F(EquipmentsDocumentTest, InitialTreeMatchesThePanelTables) {
  ExpectInitialEquipments(BuildEquipments());
}

// What the front-end reads is the text: dump the tree to "test.json", parse
// it back and diff again, so integer, real and boolean survive the trip.
TEST_F(EquipmentsFileTest, TestJsonMatchesThePanelTables) {
  // A real 0.0 has to be written with its decimal point. Written as 0 it would parse as an
  // integer, and the type check would fail although the value is equal.
  const Json parsed = TestSupport::RoundTripThroughFile(BuildEquipments());
  // A text that does not parse comes back as a discarded value; stopping here tells that apart
  // from a tree with wrong contents.
  ASSERT_FALSE(parsed.is_discarded());
  ExpectInitialEquipments(parsed);
}

// Sets values away from the initial image, because 0 and false alone cannot show how lamp codes,
// logical words and signed states are written.
TEST_F(EquipmentsDocumentTest, ValuesKeepTheirKinds) {
  auto& eq = data.Equipments;
  eq.BopControl.AnnularOpenLED = 2;  // blinking lamp code
  // In -1 every bit is set, the lowest included, so it has to read as true, just as the 1 on the
  // next line does.
  eq.ChokeControl.ChokeSelectorSwitch = Logical::FromWord(-1);
  eq.ChokeControl.ChokePanelRigAirSwitch = Logical::FromWord(1);  // front-end writes 1
  eq.ChokeControl.EnableAutoChoke = Logical::FromWord(2);         // lowest bit clear
  eq.Tank.ManualPumpPower = true;
  // Set through the named constants and compared with literal numbers further down, so renumbering
  // a constant fails the test.
  eq.TopDrivePanel.TopDriveTdsPowerState = CTopDrivePanelVariables::TdsPower_Fwd;
  eq.TopDrivePanel.TopDriveDrillTorqueState = CTopDrivePanelVariables::TdsMu_Drill;
  eq.TopDrivePanel.TopDriveLinkTiltState = CTopDrivePanelVariables::TdsLinkTilt_Tilt;
  // A whole number on purpose: 10.0 is where a writer might drop the fraction and turn the real
  // into an integer.
  eq.Drilling.MP1Throttle = 10.0;
  const Json root = BuildEquipments();
  const Json& e = root["Equipments"];

  EXPECT_TRUE(e["BopControl"]["AnnularOpenLED"].is_number_integer());
  // The lamp code goes out as the number 2; a boolean would lose the difference between lit and
  // blinking.
  EXPECT_EQ(e["BopControl"]["AnnularOpenLED"], 2);
  // The document carries true, not the stored word -1, and the next two lines show that the lowest
  // bit decides: 1 gives true, 2 gives false.
  EXPECT_EQ(e["ChokeControl"]["ChokeSelectorSwitch"], true);
  EXPECT_EQ(e["ChokeControl"]["ChokePanelRigAirSwitch"], true);
  EXPECT_EQ(e["ChokeControl"]["EnableAutoChoke"], false);
  EXPECT_EQ(e["Tank"][0]["ManualPumpPower"], true);
  // Forward power and drill mode are -1 on the panel, not 1.
  EXPECT_EQ(e["TopDrivePanel"]["TopDriveTdsPowerState"], -1);
  EXPECT_EQ(e["TopDrivePanel"]["TopDriveDrillTorqueState"], -1);
  // Tilt is +1, unlike the two states above, so the sign cannot be taken from one state and
  // applied to another.
  EXPECT_EQ(e["TopDrivePanel"]["TopDriveLinkTiltState"], 1);
  // A real stays a real even when whole.
  EXPECT_TRUE(e["Drilling"]["MP1Throttle"].is_number_float());
  // Checks the text itself, as the type in memory does not prove that the decimal point is
  // written.
  EXPECT_NE(JsonDocument::Dump(e["Drilling"]["MP1Throttle"]).find('.'), std::string::npos);
}

// The 4-byte reals must stay 4-byte: 0.1 stored in them reads back as the
// single-precision value widened, not as 0.1.
TEST_F(EquipmentsDocumentTest, SinglePrecisionFieldsWriteTheWidenedValue) {
  // Checked by the compiler, so widening one of these fields to double stops the build. The eight
  // fields are the ones marked R4 in the panel tables; a new 4-byte field belongs in both places.
  static_assert(std::is_same_v<decltype(HookType::HookHeight_S), float>);
  static_assert(std::is_same_v<decltype(HookType::HookHeight), float>);
  static_assert(std::is_same_v<decltype(DrillingConsoleType::BrakeLeverCoefficient), float>);
  static_assert(std::is_same_v<decltype(TopDrivePanelType::TopDriveTorqueLimitKnob), float>);
  static_assert(std::is_same_v<decltype(TopDrivePanelType::RpmKnob), float>);
  static_assert(std::is_same_v<decltype(TopDrivePanelType::TopDriveTorqueLimitGauge), float>);
  static_assert(std::is_same_v<decltype(TopDrivePanelType::TopDriveTorqueGauge), float>);
  static_assert(std::is_same_v<decltype(TopDrivePanelType::TopDriveRpmGauge), float>);
  auto& eq = data.Equipments;
  const double tenth = 0.1;
  // The cast rounds 0.1 to the nearest 4-byte value before it is stored. Five of the eight fields
  // are set, with at least one from each panel that has such fields.
  eq.Hook.HookHeight_S = static_cast<float>(tenth);
  eq.Hook.HookHeight = static_cast<float>(tenth);
  eq.Drilling.BrakeLeverCoefficient = static_cast<float>(tenth);
  eq.TopDrivePanel.RpmKnob = static_cast<float>(tenth);
  eq.TopDrivePanel.TopDriveRpmGauge = static_cast<float>(tenth);
  const Json root = BuildEquipments();
  const Json& e = root["Equipments"];
  // The nearest 4-byte value to 0.1, written as a double. Widening is exact, so plain equality is
  // right; a serialiser that went through the short text "0.1" would give a different double and
  // fail.
  const double widened = 0.10000000149011612;
  EXPECT_EQ(e["Hook"]["HookHeight_S"].get<double>(), widened);
  EXPECT_EQ(e["Hook"]["HookHeight"].get<double>(), widened);
  EXPECT_EQ(e["Drilling"]["BrakeLeverCoefficient"].get<double>(), widened);
  EXPECT_EQ(e["TopDrivePanel"]["RpmKnob"].get<double>(), widened);
  EXPECT_EQ(e["TopDrivePanel"]["TopDriveRpmGauge"].get<double>(), widened);
}

// Builds the tree twice from the same state. If the first pass altered a field it reads, such as
// clearing a buzzer once reported, the second text would differ.
TEST_F(EquipmentsDocumentTest, SerialisingChangesNothing) {
  // Values away from the defaults, so that a pass resetting a field to 0 or false would show; 42.5
  // is exact in a 4-byte real.
  data.Equipments.Hook.HookHeight = 42.5f;
  data.Equipments.DataDisplay.Buzzer3 = true;
  const Json first = BuildEquipments();
  const Json second = BuildEquipments();
  // Comparing the texts covers member order and number format as well as the values.
  EXPECT_EQ(JsonDocument::Dump(first), JsonDocument::Dump(second));
}

// The file the driver itself writes after a pass through the store.
using ExchangeEquipmentsDocument = TestSupport::ExchangeTest;

// Applies the same tables to the document the driver produces, so the pass has to leave the panels
// at their initial image and write them in the same order and types as the direct serialisation.
TEST_F(ExchangeEquipmentsDocument, DriversTestJsonMatchesThePanelTables) {
  // Stands before the pass because the pass exchanges its data through the Redis store.
  TORVIK_REQUIRE_REDIS();
  const Json document = TestSupport::DocumentOfPass();
  // Reports an unparsable document as such, before the panel check would complain about a missing
  // "Equipments" member.
  ASSERT_FALSE(document.is_discarded());
  ExpectInitialEquipments(document);
}
