// The "Problems" member of the state document, path by path.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Simulator.h"
#include "core/SimulationVariables.h"
#include "support/DocumentPass.h"
#include "support/KeyValueEndpoint.h"
#include "support/StateFixture.h"

using JsonDocument::Json;

namespace {

// What each group object holds, in order: P is a problem object, the other
// members are settings of the named JSON kind.
struct Member {
  // The JSON name, which also becomes the last part of the member's path unless the member is a
  // problem object.
  const char* key;
  const char* kind;  // "P", "integer", "real", "logical"
};
struct Group {
  const char* key;
  std::vector<Member> members;
};

// Order counts, both of the groups and of the members inside them, because the leaves are compared
// position by position. A member added to the document, removed from it or moved must be changed
// here in the same place. The group keys are those of the document, so the lost-circulation record
// is listed under "Configuration".
const std::vector<Group> kExpected = {
    {"BitProblems", {{"JetWashout", "P"}, {"PlugJets", "P"}, {"JetWashoutCount", "integer"}, {"PlugJetsCount", "integer"}}},
    {"BopProblems",
     {{"AnnularWash", "P"}, {"AnnularFail", "P"}, {"AnnularLeak", "P"}, {"UpperRamWash", "P"},
      {"UpperRamFail", "P"}, {"UpperRamLeak", "P"}, {"MiddleRamWash", "P"}, {"MiddleRamFail", "P"},
      {"MiddleRamLeak", "P"}, {"LowerRamWash", "P"}, {"LowerRamFail", "P"}, {"LowerRamLeak", "P"},
      {"AccumulatorPumpFail", "P"}, {"AccumulatorPumpLeak", "P"}, {"AccumulatorSystemFail", "P"},
      {"AccumulatorSystemLeak", "P"}}},
    {"ChokeProblems",
     {{"HydraulicChoke1Plugged", "P"}, {"HydraulicChoke1Fail", "P"}, {"HydraulicChoke1Washout", "P"},
      {"HydraulicChoke2Plugged", "P"}, {"HydraulicChoke2Fail", "P"}, {"HydraulicChoke2Washout", "P"},
      {"ManualChoke1Plugged", "P"}, {"ManualChoke1Fail", "P"}, {"ManualChoke1Washout", "P"},
      {"ManualChoke2Plugged", "P"}, {"ManualChoke2Fail", "P"}, {"ManualChoke2Washout", "P"},
      {"ChokePanelAirFail", "P"}}},
    {"DrillStemsProblems",
     {{"StringDragIncrease", "P"}, {"StringTorqueIncrease", "P"}, {"StringTorqueFluctuation", "P"},
      {"StringDragIncreaseTime", "real"}, {"StringTorqueIncreaseTime", "real"}}},
    {"GaugesProblems",
     {{"WeightIndicator", "P"}, {"RotaryRpm", "P"}, {"RotaryTorque", "P"}, {"StandPipePressure", "P"},
      {"CasingPressure", "P"}, {"Pump1Strokes", "P"}, {"Pump2Strokes", "P"}, {"ReturnLineTemperature", "P"},
      {"TripTank", "P"}, {"PitGainLoss", "P"}, {"MudTankVolume", "P"}, {"ReturnMudFlow", "P"},
      {"TorqueLimit", "P"}, {"PowerLimit", "P"}, {"AccumulatorPressure", "P"}, {"ManifoldPressure", "P"},
      {"AnnularPressure", "P"}, {"RigAirPressure", "P"}, {"StandPipe1", "P"}, {"StandPipe2", "P"},
      {"DrillPipePressure", "P"}, {"ChokePosition", "P"}, {"CasingPressure2", "P"}}},
    {"HoistingProblems", {{"MotorFail", "P"}, {"ClutchEngage", "P"}, {"ClutchDisengage", "P"}}},
    {"KickProblems",
     {{"Kick", "P"}, {"FluidType", "integer"}, {"FlowRate", "integer"}, {"OverBalancePressure", "integer"},
      {"IsAutoMigrationRateSelected", "logical"}, {"AutoMigrationRate", "real"}}},
    {"Configuration", {{"LostCirculation", "P"}, {"FlowRate", "real"}}},
    {"MudTreatmentProblems", {{"Degasser", "P"}, {"ShaleShaker", "P"}, {"Desander", "P"}, {"Desilter", "P"}}},
    {"OtherProblems",
     {{"RigAlarm", "P"}, {"RigWaterSupply", "P"}, {"RigAir", "P"}, {"Gen1", "P"}, {"Gen2", "P"}, {"Gen3", "P"},
      {"Gen4", "P"}, {"Scr1", "P"}, {"Scr2", "P"}, {"Scr3", "P"}, {"Scr4", "P"}}},
    {"PumpProblems",
     {{"Pump1PowerFail", "P"}, {"Pump1BlowPopOffValve", "P"}, {"Pump2PowerFail", "P"},
      {"Pump2BlowPopOffValve", "P"}, {"CementPumpPowerFail", "P"}, {"CementPumpBlowPopOffValve", "P"}}},
    {"RotaryProblems", {{"MotorFail", "P"}, {"OverideTorqueLimit", "P"}}},
};

// The zero value of each kind as it reads in the document.
std::string Zero(const std::string& kind) {
  // The texts must match what dump() prints, where a real zero keeps its decimal point. Any kind
  // other than these two falls through to "false", so a misspelt kind would not be caught here;
  // "P" is handled by the caller and does not get this far.
  if (kind == "integer") return "0";
  if (kind == "real") return "0.0";
  return "false";
}

// One line per leaf, "path kind value", in document order.
std::vector<std::string> ExpectedInitialLeaves() {
  // A problem object expands to four lines and a setting to one, so KickProblems, with one problem
  // and five settings, gives nine.
  std::vector<std::string> out;
  for (const Group& g : kExpected) {
    for (const Member& m : g.members) {
      const std::string path = std::string("/Problems/") + g.key + "/" + m.key;
      // The std::string makes this a comparison of text; == on two char pointers would compare
      // addresses.
      if (std::string(m.kind) == "P") {
        out.push_back(path + "/ProblemType integer 0");
        out.push_back(path + "/StatusType integer 0");
        out.push_back(path + "/Value real 0.0");
        out.push_back(path + "/DueValue real 0.0");
      } else {
        out.push_back(path + " " + m.kind + " " + Zero(m.kind));
      }
    }
  }
  return out;
}

// Walks the tree depth first and appends to `out`. An object adds no line of its own, so an empty
// one leaves no trace. Called with an empty path on the root, it yields lines such as
// "/Problems/BitProblems/JetWashout/ProblemType integer 0", the same form that
// ExpectedInitialLeaves builds.
void Leaves(const Json& node, const std::string& path, std::vector<std::string>& out) {
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) Leaves(it.value(), path + "/" + it.key(), out);
    return;
  }
  // The integer test also accepts the unsigned numbers that a parser produces for non-negative
  // text, so the tree and the file read back give the same kind. Null and arrays end up as
  // "other", which no expected line contains, so they show up as a difference.
  std::string kind = node.is_number_integer() ? "integer"
                     : node.is_number_float() ? "real"
                     : node.is_boolean()      ? "logical"
                                              : "other";
  out.push_back(path + " " + kind + " " + node.dump());
}

// Empty when equal; otherwise the first line where they part.
std::string FirstDifference(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  // The loop runs to the end of the longer list, so a missing or extra leaf at the tail is
  // reported as "(nothing)" instead of being passed over.
  for (std::size_t i = 0; i < actual.size() || i < expected.size(); ++i) {
    const std::string a = i < actual.size() ? actual[i] : "(nothing)";
    const std::string e = i < expected.size() ? expected[i] : "(nothing)";
    // Only the first difference is reported, because one missing leaf shifts all the lines after
    // it and would bury the cause.
    if (a != e) return "leaf " + std::to_string(i) + ": got \"" + a + "\", expected \"" + e + "\"";
  }
  return "";
}

class ProblemsDocumentTest : public TestSupport::WorkDirTest {};

TEST_F(ProblemsDocumentTest, InitialImageInTreeAndInTheFileReadBack) {
  Json root = Json::object();
  Simulator::ProblemsToJson(root);
  // ProblemsToJson may add only its own single member to the root it is given.
  ASSERT_EQ(root.size(), 1u);
  std::vector<std::string> tree;
  Leaves(root, "", tree);
  EXPECT_EQ(FirstDifference(tree, ExpectedInitialLeaves()), "");

  // Checking the file as well as the tree catches losses in the text: a real zero written as 0
  // would come back as an integer and differ from "real 0.0".
  const Json back = TestSupport::RoundTripThroughFile(root);
  // A discarded value marks text that did not parse; stopping here keeps the walk below from
  // reporting a misleading leaf.
  ASSERT_FALSE(back.is_discarded());
  std::vector<std::string> file;
  Leaves(back, "", file);
  EXPECT_EQ(FirstDifference(file, ExpectedInitialLeaves()), "");
}

// Fields that could be mistaken for each other get different values, so a setting written from its
// neighbour's field shows up. Examples are the two bit counts (2 and 1), the two FlowRate fields
// (4 and 7.25) and the two MotorFail records (11.0 and 22.0).
TEST_F(ProblemsDocumentTest, SettingsAreWrittenFromTheirOwnFields) {
  auto& pr = data.Problems;
  pr.BitProblems.PlugJetsCount = 2;
  pr.BitProblems.JetWashoutCount = 1;
  // These two percentages are set to non-zero values although the document has no member for them;
  // the size check at the end shows that they add none.
  pr.ChokeProblems.HydraulicChoke1PlugPercent = 40;
  pr.ChokeProblems.ManualChoke2PlugPercent = 75;
  pr.DrillStemsProblems.StringDragIncreaseTime = 1.5;
  pr.DrillStemsProblems.StringTorqueIncreaseTime = 2.5;
  pr.KickProblems.FluidType = 3;
  pr.KickProblems.FlowRate = 4;
  pr.KickProblems.OverBalancePressure = 5;
  pr.KickProblems.IsAutoMigrationRateSelected = true;
  pr.KickProblems.AutoMigrationRate = 6.5;
  pr.LostProblems.FlowRate = 7.25;
  pr.HoistingProblems.MotorFail.DueValue = 11.0;
  pr.RotaryProblems.MotorFail.DueValue = 22.0;

  Json root = Json::object();
  Simulator::ProblemsToJson(root);
  // Through a const reference, operator[] cannot add a missing key, so each key looked up below
  // must already exist.
  const Json& p = root["Problems"];
  // Comparing the whole text fixes the order too: JetWashoutCount comes before PlugJetsCount,
  // although the values were set the other way round.
  EXPECT_EQ(p["BitProblems"].dump(),
            R"({"JetWashout":{"ProblemType":0,"StatusType":0,"Value":0.0,"DueValue":0.0},)"
            R"("PlugJets":{"ProblemType":0,"StatusType":0,"Value":0.0,"DueValue":0.0},)"
            R"("JetWashoutCount":1,"PlugJetsCount":2})");
  EXPECT_EQ(p["DrillStemsProblems"]["StringDragIncreaseTime"], 1.5);
  EXPECT_EQ(p["DrillStemsProblems"]["StringTorqueIncreaseTime"], 2.5);
  EXPECT_EQ(p["KickProblems"]["FluidType"], 3);
  EXPECT_EQ(p["KickProblems"]["FlowRate"], 4);
  EXPECT_EQ(p["KickProblems"]["OverBalancePressure"], 5);
  EXPECT_EQ(p["KickProblems"]["IsAutoMigrationRateSelected"], true);
  EXPECT_EQ(p["KickProblems"]["AutoMigrationRate"], 6.5);
  EXPECT_EQ(p["Configuration"]["FlowRate"], 7.25);
  EXPECT_EQ(p["HoistingProblems"]["MotorFail"]["DueValue"], 11.0);
  EXPECT_EQ(p["RotaryProblems"]["MotorFail"]["DueValue"], 22.0);
  EXPECT_EQ(p["ChokeProblems"].size(), 13u);  // the plug percentages stay out
}

}  // namespace

// The file the driver itself writes after a pass through the store.
using ExchangeProblemsDocument = TestSupport::ExchangeTest;

TEST_F(ExchangeProblemsDocument, DriversTestJsonMatchesTheGroupLists) {
  TORVIK_REQUIRE_REDIS();
  const Json document = TestSupport::DocumentOfPass();
  ASSERT_FALSE(document.is_discarded());
  // `document` is const, so the lookup below needs the key to be present; a missing one has to
  // stop the test here.
  ASSERT_TRUE(document.contains("Problems"));
  Json only = Json::object();
  // Copies just this member under its own name: the paths still start with "/Problems", and leaves
  // from the rest of the document cannot disturb the comparison.
  only["Problems"] = document["Problems"];
  std::vector<std::string> file;
  Leaves(only, "", file);
  // The expected list is the initial one, so the pass must also leave every problem off and every
  // setting at zero.
  EXPECT_EQ(FirstDifference(file, ExpectedInitialLeaves()), "");
}
