// The "Configuration" member of the state document, compared path by path
// and type by type with the key list of the configuration records.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/JsonDocument.h"
#include "core/SimulationVariables.h"
#include "core/Simulator.h"
#include "support/ReferenceRig.h"
#include "support/DocumentPass.h"
#include "support/KeyValueEndpoint.h"
#include "support/StateFixture.h"

using JsonDocument::Json;

namespace {

// Leaf kinds: r real, i integer, b logical, s string; containers: o, a.
struct Key {
  // Only the pointer is stored, so the characters must outlive every list that uses them; literals
  // do, and PumpKeys keeps its own names alive.
  const char* name;
  char type;
};
using Keys = std::vector<Key>;

// Entries stand in the order the document writes them, because the comparison is ordered.
// NumberOfJoint is expected as a real although it counts joints, so writing it as an integer would
// fail.
const Keys kStringItem = {{"ComponentLength", 'r'}, {"ComponentType", 'i'},      {"Grade", 's'},
                          {"LengthPerJoint", 'r'},  {"NominalId", 'r'},          {"NominalOd", 'r'},
                          {"NominalToolJointOd", 'r'}, {"NumberOfJoint", 'r'},   {"WeightPerLength", 'r'}};
const Keys kBit = {{"BitCodeHundreds", 'i'}, {"BitCodeOnes", 'i'}, {"BitCodeTens", 'i'}, {"BitLength", 'r'},
                   {"BitNozzleNo", 'i'},     {"BitNozzleSize", 'r'}, {"BitSize", 'r'},   {"BitType", 'i'},
                   {"BitWeightPerLength", 'r'}, {"FloatValve", 'b'}};
const Keys kLayer = {{"Abrasiveness", 'r'}, {"Drillablity", 'r'},     {"PorePressureGradient", 'r'},
                     {"Thickness", 'r'},    {"ThresholdWeight", 'r'}, {"Top", 'r'}};
const Keys kReservoir = {{"AutoMigrationRate", 'r'}, {"FluidGradient", 'r'}, {"FluidType", 'i'},
                         {"FluidViscosity", 'r'},    {"FormationNo", 'i'},   {"FormationPermeability", 'r'},
                         {"FormationTop", 'r'},      {"GeothermalGradient", 'r'}, {"InactiveInflux", 'b'},
                         {"IsAutoMigrationRateSelected", 'b'}, {"MakeKickSinglePacket", 'b'},
                         {"PressureGradient", 'r'}};
const Keys kShoe = {{"Breakdown", 'r'},        {"FormationNo", 'i'}, {"FracturePropagation", 'r'},
                    {"InactiveFracture", 'b'}, {"LeakOff", 'r'},     {"ShoeDepth", 'r'}};
// Names are matched character for character, so a key such as NumberOfBottels has to stay spelled
// as the document writes it.
const Keys kAccumulator = {{"AccumulatorMinimumOperatingPressure", 'r'}, {"AccumulatorSystemSize", 'r'},
                           {"AirPlungerPumpOutput", 'r'}, {"ElectricPumpOutput", 'r'}, {"NumberOfBottels", 'i'},
                           {"OilTankVolume", 'r'}, {"PrechargePressure", 'r'}, {"StartPressure", 'r'},
                           {"StartPressure2", 'r'}, {"StopPressure", 'r'}, {"StopPressure2", 'r'}};
const Keys kBopStack = {{"AboveAnnularHeight", 'r'}, {"AnnularPreventerClose", 'r'}, {"AnnularPreventerHeight", 'r'},
                        {"AnnularPreventerOpen", 'r'}, {"AnnularStringDrag", 'r'}, {"BlindRamClose", 'r'},
                        {"BlindRamHeight", 'r'}, {"BlindRamOpen", 'r'}, {"ChokeClose", 'r'}, {"ChokeLineId", 'r'},
                        {"ChokeLineLength", 'r'}, {"ChokeOpen", 'r'}, {"GroundLevel", 'r'}, {"KillClose", 'r'},
                        {"KillHeight", 'r'}, {"KillOpen", 'r'}, {"LowerRamClose", 'r'}, {"LowerRamHeight", 'r'},
                        {"LowerRamOpen", 'r'}, {"RamStringDrag", 'r'}, {"UpperRamClose", 'r'},
                        {"UpperRamHeight", 'r'}, {"UpperRamOpen", 'r'}};
const Keys kHoisting = {{"DrillingLineBreakingLoadAbrasiveness", 'r'}, {"DriveTypeAbrasiveness", 'i'},
                        {"KellyWeightAbrasiveness", 'r'}, {"NumberOfLineAbrasiveness", 'i'},
                        {"TopDriveWeightAbrasiveness", 'r'}, {"TravelingBlockWeightAbrasiveness", 'r'}};
const Keys kPower = {{"CementPump", 'r'}, {"Drawworks", 'r'},           {"GeneratorPowerRating", 'r'},
                     {"MudPump1", 'r'},   {"MudPump2", 'r'},            {"NumberOfgenerators", 'i'},
                     {"RotaryTable", 'r'}, {"TopDrive", 'r'}};
// Builds the pump keys from their repeating pattern: three pumps with eight fields each give 24
// reals, followed by nine logicals, 33 keys in all.
Keys PumpKeys() {
  Keys keys;
  // Static because the returned keys point into these strings; a local vector would leave those
  // pointers dangling after the return. It is filled once and never changed afterwards.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    // The pump loop is the outer one, so all fields of a pump stay together: index 0 is
    // MudPump1LinerDiameter and index 8 is MudPump2LinerDiameter.
    for (const char* pump : {"MudPump1", "MudPump2", "CementPump"})
      for (const char* field : {"LinerDiameter", "Stroke", "MechanicalEfficiency", "VolumetricEfficiency", "Output",
                                "OutputBblStroke", "Maximum", "ReliefValvePressure"})
        n.push_back(std::string(pump) + field);
    for (const char* flag : {"MudPump1ReliefValveIsSet", "MudPump2ReliefValveIsSet", "CementPumpReliefValveIsSet",
                             "ManualPumpPower", "Valve1", "Valve2", "Valve3", "Valve4", "Valve5"})
      n.push_back(flag);
    return n;
  }();
  // Index 23, CementPumpReliefValvePressure, is the last real and index 24,
  // MudPump1ReliefValveIsSet, the first logical. Adding a pump field moves this boundary by three.
  for (std::size_t i = 0; i < names.size(); ++i) keys.push_back({names[i].c_str(), i < 24 ? 'r' : 'b'});
  return keys;
}
const Keys kRigSize = {{"RigType", 'i'}, {"CrownHeight", 'r'}, {"MonkeyBoandHeight", 'r'}, {"RigFloorHeight", 'r'}};
const Keys kCasing = {{"CasingDepth", 'r'}, {"CasingId", 'r'}, {"CasingOd", 'r'}, {"CasingWeight", 'r'},
                      {"CasingCollapsePressure", 'r'}, {"CasingTensileStrength", 'r'}, {"LinerTopDepth", 'r'},
                      {"LinerLength", 'r'}, {"LinerId", 'r'}, {"LinerOd", 'r'}, {"LinerWeight", 'r'},
                      {"LinerCollapsePressure", 'r'}, {"LinerTensileStrength", 'r'}, {"OpenHoleId", 'r'},
                      {"OpenHoleLength", 'r'}};
const Keys kPathItem = {{"HoleType", 'i'},    {"Angle", 'r'},         {"Length", 'r'},
                        {"FinalAngle", 'r'},  {"TotalLength", 'r'},   {"MeasuredDepth", 'r'},
                        {"TotalVerticalDepth", 'r'}};
const Keys kDataPoint = {{"X", 'r'}, {"Y", 'r'}};
const Keys kMud = {{"ActiveMudType", 'i'}, {"ActiveRheologyModel", 'i'}, {"ActiveMudVolume", 'r'},
                   {"ActiveMudVolumeGal", 'r'}, {"ActiveDensity", 'r'}, {"ActivePlasticViscosity", 'r'},
                   {"ActiveYieldPoint", 'r'}, {"ActiveThetaThreeHundred", 'r'}, {"ActiveThetaSixHundred", 'r'},
                   {"ReserveMudType", 'i'}, {"ReserveMudVolume", 'r'}, {"ReserveMudVolumeGal", 'r'},
                   {"ReserveDensity", 'r'}, {"ReservePlasticViscosity", 'r'}, {"ReserveYieldPoint", 'r'},
                   {"ReserveThetaThreeHundred", 'r'}, {"ReserveThetaSixHundred", 'r'},
                   {"ActiveTotalTankCapacity", 'r'}, {"ActiveTotalTankCapacityGal", 'r'},
                   {"ActiveSettledContents", 'r'}, {"ActiveSettledContentsGal", 'r'}, {"ActiveTotalContents", 'r'},
                   {"ActiveTotalContentsGal", 'r'}, {"ActiveAutoDensity", 'b'}, {"InitialTripTankMudVolume", 'r'},
                   {"InitialTripTankMudVolumeGal", 'r'}, {"PedalFlowMeter", 'r'}};

using Flat = std::vector<std::pair<std::string, char>>;

// Adds the container first and then its leaves, the same order in which Flatten walks a document.
// For "/Shoe" that gives 'o' at /Shoe, then 'r' at /Shoe/Breakdown, and so on.
void AddObject(Flat& out, const std::string& path, const Keys& keys) {
  out.emplace_back(path, 'o');
  for (const Key& k : keys) out.emplace_back(path + "/" + k.name, k.type);
}
// Each element adds its index to the path, as in /Formations/0/Top. With n = 0 the 'a' entry still
// stands, so an empty list must appear in the document as an array and not be left out.
void AddList(Flat& out, const std::string& path, const Keys& keys, int n) {
  out.emplace_back(path, 'a');
  for (int i = 0; i < n; ++i) AddObject(out, path + "/" + std::to_string(i), keys);
}

// The document's "Configuration" member as the records describe it, for
// lists of the given lengths.
Flat Expected(int items, int layers, int pathItems, int points) {
  Flat out;
  // The empty path stands for the member itself, which matches the start of FlattenTree and is
  // also the JSON pointer to a whole document.
  out.emplace_back("", 'o');
  // This object and /Path hold only containers, so they are added directly instead of through a
  // key list.
  out.emplace_back("/StringConfiguration", 'o');
  // The calls from here on follow the order of the members in the document; swapping two of them
  // would fail the comparison.
  AddList(out, "/StringConfiguration/StringConfigurationItems", kStringItem, items);
  AddObject(out, "/StringConfiguration/BitDefenition", kBit);
  AddList(out, "/Formations", kLayer, layers);
  AddObject(out, "/Reservoir", kReservoir);
  AddObject(out, "/Shoe", kShoe);
  AddObject(out, "/Accumulator", kAccumulator);
  AddObject(out, "/BopStack", kBopStack);
  AddObject(out, "/Hoisting", kHoisting);
  AddObject(out, "/Power", kPower);
  AddObject(out, "/Pumps", PumpKeys());
  AddObject(out, "/RigSize", kRigSize);
  AddObject(out, "/CasingLinerChoke", kCasing);
  out.emplace_back("/Path", 'o');
  AddList(out, "/Path/Items", kPathItem, pathItems);
  AddList(out, "/Path/DataPoints", kDataPoint, points);
  AddObject(out, "/Mud", kMud);
  return out;
}

char TypeOf(const Json& j) {
  if (j.is_object()) return 'o';
  if (j.is_array()) return 'a';
  if (j.is_boolean()) return 'b';
  if (j.is_number_float()) return 'r';
  if (j.is_number_integer()) return 'i';
  if (j.is_string()) return 's';
  if (j.is_null()) return 'n';
  return '?';
}

// Walks depth first and adds a parent before its children, so an empty object or array still
// leaves one entry. Keys go into the path unescaped, which makes it a valid JSON pointer as long
// as no key contains '/' or '~'.
void Flatten(const Json& j, const std::string& path, Flat& out) {
  out.emplace_back(path, TypeOf(j));
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) Flatten(it.value(), path + "/" + it.key(), out);
  } else if (j.is_array()) {
    for (std::size_t i = 0; i < j.size(); ++i) Flatten(j[i], path + "/" + std::to_string(i), out);
  }
}

Flat FlattenTree(const Json& j) {
  Flat out;
  Flatten(j, "", out);
  return out;
}

// One line per entry, such as "r /Shoe/LeakOff", lets a failed comparison of two lists show the
// differing lines as text.
std::string Describe(const Flat& f) {
  std::ostringstream s;
  for (const auto& [path, type] : f) s << type << ' ' << path << '\n';
  return s.str();
}

// Fresh working directory per test, for "test.json" and the bit data file.
class ConfigurationFileTest : public TestSupport::WorkDirTest {
 protected:
  // The member as built, and as read back from "test.json".
  std::pair<Json, Json> BuildAndRoundTrip() {
    Json root = Json::object();
    Simulator::ConfigurationToJson(root);
    // Exactly one member may be added to the root. The checks here are EXPECT, since the fatal
    // ASSERT forms need a function that returns void.
    EXPECT_EQ(root.size(), 1u);
    Json back = TestSupport::RoundTripThroughFile(root);
    EXPECT_FALSE(back.is_discarded());
    // If the member were missing, operator[] would insert a null, which the callers' comparison
    // then reports as 'n' at the root.
    return {root["Configuration"], back["Configuration"]};
  }
};

// Counts values only; objects and arrays are left out.
int Leaves(const Flat& f) {
  int n = 0;
  for (const auto& [path, type] : f) n += (type != 'o' && type != 'a');
  return n;
}

TEST_F(ConfigurationFileTest, InitialImageHasEveryKeyInOrderWithItsTypeAndValue) {
  const Flat expected = Expected(0, 0, 0, 0);
  // With empty lists the fixed records add up as 10 bit, 12 reservoir, 6 shoe, 11 accumulator, 23
  // BOP stack, 6 hoisting, 8 power, 33 pump, 4 rig size, 15 casing and 27 mud keys. A key lost
  // from the lists above is caught here, before any document is compared.
  ASSERT_EQ(Leaves(expected), 155);  // the hand-written key list itself

  // The numbers that do not start at zero; any numeric path not named here is expected to be 0.
  const std::map<std::string, double> bopDefaults = {
      {"/BopStack/AboveAnnularHeight", 10.0}, {"/BopStack/AnnularPreventerHeight", 10.2},
      {"/BopStack/UpperRamHeight", 14.632},   {"/BopStack/LowerRamHeight", 21.35},
      {"/BopStack/BlindRamHeight", 16.24},    {"/BopStack/KillHeight", 18.8},
      {"/BopStack/KillOpen", 1.5},            {"/BopStack/KillClose", 1.5},
      {"/BopStack/GroundLevel", 30.0}};

  auto [built, readBack] = BuildAndRoundTrip();
  // The same checks run on the tree in memory and on the one parsed from the file, so a failure in
  // the second alone points to writing or reading.
  for (const Json* doc : {&built, &readBack}) {
    const Flat actual = FlattenTree(*doc);
    // Fatal, because the value checks below rely on the paths and types being right.
    ASSERT_EQ(Describe(actual), Describe(expected));
    for (const auto& [path, type] : actual) {
      const Json& v = doc->at(Json::json_pointer(path));
      // Strings need no branch here: Grade is the only string key, and the list it belongs to is
      // empty.
      if (type == 'b') {
        EXPECT_FALSE(v.get<bool>()) << path;
      } else if (type == 'r' || type == 'i') {
        auto it = bopDefaults.find(path);
        // The comparison is exact, so the file must carry enough digits for 14.632 to read back as
        // the same double. Integers are converted to double for it without loss.
        EXPECT_EQ(v.get<double>(), it == bopDefaults.end() ? 0.0 : it->second) << path;
      }
    }
  }
  // The 0 expected for this integer above is itself a drive type and not an unset mark, so
  // renumbering the drive types would change what a fresh record means.
  EXPECT_EQ(data.Configuration.Hoisting.DriveTypeAbrasiveness, CHoistingVariables::TopDrive_DriveType);
}

TEST_F(ConfigurationFileTest, ReferenceRigListsAndValuesSurviveTheFile) {
  ReferenceRig::Load();
  auto [built, readBack] = BuildAndRoundTrip();
  // The reference rig has five string items, six layers, one path item and two data points; these
  // lengths must follow any change to it.
  const Flat expected = Expected(5, 6, 1, 2);
  for (const Json* doc : {&built, &readBack}) {
    const Json& c = *doc;
    ASSERT_EQ(Describe(FlattenTree(c)), Describe(expected));

    // Items and layers in index order, bottom-up and shallowest first.
    const auto& items = c["StringConfiguration"]["StringConfigurationItems"];
    const double lengths[] = {1.0, 3.0, 549.0, 450.0, 9000.0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(items[i]["ComponentLength"].get<double>(), lengths[i]);
    // A grade of a single blank must survive as that blank, neither trimmed to an empty string nor
    // dropped.
    EXPECT_EQ(items[0]["Grade"], " ");
    EXPECT_EQ(items[4]["Grade"], "G");
    EXPECT_EQ(items[4]["ComponentType"], 3);
    const double tops[] = {0.0, 2500.0, 5800.0, 8500.0, 9850.0, 10100.0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(c["Formations"][i]["Top"].get<double>(), tops[i]);
    EXPECT_EQ(c["Path"]["Items"][0]["TotalVerticalDepth"].get<double>(), 10000.0);
    EXPECT_EQ(c["Path"]["DataPoints"][0]["Y"].get<double>(), 0.0);
    EXPECT_EQ(c["Path"]["DataPoints"][1]["Y"].get<double>(), 10000.0);

    // 8-byte reals keep every digit; -1 logicals are true.
    EXPECT_EQ(c["BopStack"]["UpperRamHeight"].get<double>(), 14.632);
    // 8.681 has no exact binary form, so passing it through a 4-byte real would change the value
    // and fail this exact comparison.
    EXPECT_EQ(c["CasingLinerChoke"]["CasingId"].get<double>(), 8.681);
    EXPECT_EQ(c["Shoe"]["LeakOff"].get<double>(), 0.78);
    EXPECT_TRUE(c["Pumps"]["MudPump1ReliefValveIsSet"].get<bool>());
    EXPECT_TRUE(c["Reservoir"]["IsAutoMigrationRateSelected"].get<bool>());
    EXPECT_FALSE(c["StringConfiguration"]["BitDefenition"]["FloatValve"].get<bool>());
    EXPECT_EQ(c["Pumps"]["CementPumpReliefValvePressure"].get<double>(), 5000.0);
    EXPECT_EQ(c["Hoisting"]["NumberOfLineAbrasiveness"], 10);
  }
}

TEST_F(ConfigurationFileTest, BitDatabaseHoldsEveryClassAfterItsHeader) {
  ASSERT_TRUE(ReferenceRig::WriteBitDatabase());
  // Opened by its bare name, which works because the fixture gives each test its own working
  // directory and the writer has just filled it.
  std::ifstream in("Bit_Database.TXT");
  std::string header;
  ASSERT_TRUE(std::getline(in, header));
  // rfind with start position 0 can match only at the front, so this tests that the header begins
  // with "Class".
  EXPECT_EQ(header.rfind("Class", 0), 0u);
  // The header has to be consumed before the rows, as its text would stop the numeric reads at
  // once. Each row is a class number and four values, stored under the class.
  std::map<int, std::vector<double>> classes;
  int cls;
  double h1, h2, h3, wd;
  while (in >> cls >> h1 >> h2 >> h3 >> wd) classes[cls] = {h1, h2, h3, wd};
  // Counts distinct classes: a repeated class would overwrite its entry, and a row that does not
  // parse would end the loop early, so both lower this number.
  EXPECT_EQ(classes.size(), 13u);
  // Bit code 137 is class 13.
  EXPECT_EQ(classes[13], (std::vector<double>{1.80, 5.0, 1.0, 8.5}));
  EXPECT_EQ(classes[41], (std::vector<double>{1.40, 1.5, 0.5, 11.0}));
}

// A count that disagrees with the storage never reads past the storage.
TEST_F(ConfigurationFileTest, ListLengthIsTheSmallerOfCountAndStorage) {
  struct Case {
    int count;
    int allocated;  // -1: unallocated
    std::size_t written;
  };
  // The written length is the smaller of the two and never below zero: count 3 with storage 2
  // gives 2, count 2 with storage 3 gives 2, count -1 gives 0, and count 2 without storage gives
  // 0.
  const Case cases[] = {{3, 2, 2}, {2, 3, 2}, {0, 2, 0}, {-1, 2, 0}, {2, -1, 0}};
  for (const Case& k : cases) {
    // Each case needs fresh records, above all the last, which relies on the lists being
    // unallocated after the case before had storage.
    TestSupport::ResetAll();
    auto& c = data.Configuration;
    // Generic because the four lists hold different element types. A negative size skips the
    // allocation altogether, which is a different state from allocating zero elements.
    auto alloc = [&](auto& a) {
      if (k.allocated >= 0) a.Allocate(k.allocated);
    };
    // Each of the four lists has a count of its own, so all are set alike and checked separately
    // below.
    c.StringConfiguration.ItemCount = k.count;
    alloc(c.StringConfiguration.StringConfigurationItems);
    c.Formations.Count = k.count;
    alloc(c.Formations.Layers);
    c.Path.ItemCount = k.count;
    alloc(c.Path.Items);
    c.Path.DataPointCount = k.count;
    alloc(c.Path.DataPoints);

    Json root = Json::object();
    Simulator::ConfigurationToJson(root);
    const Json& doc = root["Configuration"];
    SCOPED_TRACE("count " + std::to_string(k.count) + ", storage " + std::to_string(k.allocated));
    EXPECT_EQ(doc["StringConfiguration"]["StringConfigurationItems"].size(), k.written);
    EXPECT_EQ(doc["Formations"].size(), k.written);
    EXPECT_EQ(doc["Path"]["Items"].size(), k.written);
    EXPECT_EQ(doc["Path"]["DataPoints"].size(), k.written);
  }
}

}  // namespace

// The file the driver itself writes after a pass through the store.
using ExchangeConfigurationDocument = TestSupport::ExchangeTest;

TEST_F(ExchangeConfigurationDocument, DriversTestJsonCarriesTheReferenceRig) {
  TORVIK_REQUIRE_REDIS();
  // Has to come before the pass, so that the document is built from the reference rig and not from
  // the initial records.
  ReferenceRig::Load();
  const Json document = TestSupport::DocumentOfPass();
  ASSERT_FALSE(document.is_discarded());
  // The document is const, and operator[] on a const object must not be given a missing key, so
  // the member's presence is asserted first.
  ASSERT_TRUE(document.contains("Configuration"));
  const Json& c = document["Configuration"];
  // Uses the same list lengths as the file test, so the driver's own document must match the
  // direct build in keys, order and types.
  EXPECT_EQ(Describe(FlattenTree(c)), Describe(Expected(5, 6, 1, 2)));
  EXPECT_EQ(c["BopStack"]["UpperRamHeight"].get<double>(), 14.632);
  EXPECT_EQ(c["CasingLinerChoke"]["CasingId"].get<double>(), 8.681);
  EXPECT_EQ(c["StringConfiguration"]["StringConfigurationItems"][0]["Grade"], " ");
}
