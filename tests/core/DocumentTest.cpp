// The state document built from the initial image: root members, their order
// and the field-kind rules, without the key-value store.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/JsonDocument.h"
#include "core/Simulator.h"
#include "core/SimulationVariables.h"
#include "support/StateFixture.h"

namespace {

using JsonDocument::Json;
using DocumentTest = TestSupport::StateTest;

std::vector<std::string> Keys(const Json& object) {
  std::vector<std::string> keys;
  for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
  return keys;
}

Json BuildRoot() {
  Json root = Json::object();
  Simulator::AddDocumentMembers(root);
  return root;
}

TEST_F(DocumentTest, RootAndGroupMembersInOrder) {
  const Json root = BuildRoot();
  EXPECT_EQ(Keys(root), (std::vector<std::string>{"Configuration", "Warnings", "Problems", "Equipments"}));
  EXPECT_EQ(Keys(root["Configuration"]),
            (std::vector<std::string>{"StringConfiguration", "Formations", "Reservoir", "Shoe", "Accumulator",
                                      "BopStack", "Hoisting", "Power", "Pumps", "RigSize", "CasingLinerChoke", "Path",
                                      "Mud"}));
  EXPECT_TRUE(root["Configuration"]["StringConfiguration"].is_object());
  EXPECT_TRUE(root["Configuration"]["Formations"].is_array());
  EXPECT_TRUE(root["Configuration"]["Formations"].empty());
  EXPECT_TRUE(root["Configuration"]["Path"].is_object());
  EXPECT_EQ(Keys(root["Problems"]),
            (std::vector<std::string>{"BitProblems", "BopProblems", "ChokeProblems", "DrillStemsProblems",
                                      "GaugesProblems", "HoistingProblems", "KickProblems", "Configuration",
                                      "MudTreatmentProblems", "OtherProblems", "PumpProblems", "RotaryProblems"}));
  EXPECT_EQ(Keys(root["Equipments"]),
            (std::vector<std::string>{"BopControl", "ChokeControl", "ChokeManifold", "DataDisplay", "Drilling", "Hook",
                                      "StandPipeManifold", "TopDrivePanel", "DrillingWatch", "Tank"}));
  const Json& tank = root["Equipments"]["Tank"];
  ASSERT_TRUE(tank.is_array());
  ASSERT_EQ(tank.size(), 1u);
  EXPECT_TRUE(tank[0].is_object());
}

TEST_F(DocumentTest, StateMemberHoldsOnlyNotifications) {
  Json root = Json::object();
  Simulator::StateToJson(root);
  EXPECT_EQ(root, Json::parse(R"({"State":{"Notifications":{}}})"));
  Json other = Json::object();
  JsonDocument::Add(other, "A", std::int32_t{1});
  Simulator::NotificationsToJson(other);
  EXPECT_EQ(Keys(other), (std::vector<std::string>{"A", "Notifications"}));
}

TEST_F(DocumentTest, FieldKinds) {
  Json o = Json::object();
  JsonDocument::Add(o, "Single", 0.1f);
  JsonDocument::Add(o, "Double", 10.0);
  JsonDocument::Add(o, "Int", std::int32_t{10});
  JsonDocument::Add(o, "True", Logical::FromWord(-1));
  JsonDocument::Add(o, "Even", Logical::FromWord(2));
  JsonDocument::Add(o, "Odd", Logical::FromWord(1));
  JsonDocument::Add(o, "Grade", FixedString<3>("E"));
  JsonDocument::Add(o, "CementPumpReliefValvePressure   ", 1.0);
  EXPECT_EQ(o["Single"].get<double>(), 0.10000000149011612);
  EXPECT_TRUE(o["Double"].is_number_float());
  EXPECT_TRUE(o["Int"].is_number_integer());
  EXPECT_EQ(o["True"], Json(true));
  EXPECT_EQ(o["Even"], Json(false));
  EXPECT_EQ(o["Odd"], Json(true));
  EXPECT_EQ(o["Grade"], Json("E  "));
  EXPECT_TRUE(o.contains("CementPumpReliefValvePressure"));
  // A real written as 10.0 must come back as a real, not as the integer 10.
  Json back;
  ASSERT_TRUE(JsonDocument::Parse(JsonDocument::Dump(o), back));
  EXPECT_TRUE(back["Double"].is_number_float());
}

// Not a number and infinities are written as null, so the text stays JSON and
// parses back.
TEST_F(DocumentTest, NonFiniteRealsBecomeNullAndTheTextParses) {
  Json o = Json::object();
  JsonDocument::Add(o, "NaN", std::nan(""));
  JsonDocument::Add(o, "Inf", std::numeric_limits<double>::infinity());
  JsonDocument::Add(o, "MinusInf", -std::numeric_limits<float>::infinity());
  JsonDocument::Add(o, "NaN4", std::numeric_limits<float>::quiet_NaN());
  Json back;
  ASSERT_TRUE(JsonDocument::Parse(JsonDocument::Dump(o), back));
  for (const char* k : {"NaN", "Inf", "MinusInf", "NaN4"}) EXPECT_TRUE(back[k].is_null()) << k;
}

TEST_F(DocumentTest, ParseRejectsWithoutThrowing) {
  Json tree;
  for (const char* text : {"", "abc", "{\"a\":", "{} trailing"}) EXPECT_FALSE(JsonDocument::Parse(text, tree)) << text;
}

}  // namespace
