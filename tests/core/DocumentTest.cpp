// The state document built from the initial image: root members, their order
// and the field-kind rules, without the key-value store.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>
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

std::string Nested(std::size_t depth, const char* open, const char* close) {
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += open;
  for (std::size_t i = 0; i < depth; ++i) text += close;
  return text;
}

// The document is five levels deep; 64 is the most the reader takes.
TEST_F(DocumentTest, ParseRefusesNestingDeeperThan64) {
  struct Case {
    const char* name;
    std::string text;
    bool accepted;
  };
  const Case cases[] = {
      {"64 arrays", Nested(64, "[", "]"), true},
      {"65 arrays", Nested(65, "[", "]"), false},
      {"64 objects", Nested(63, "{\"a\":", "}").insert(63 * 5, "{}"), true},
      {"65 objects", Nested(64, "{\"a\":", "}").insert(64 * 5, "{}"), false},
      {"arrays inside objects", "{\"a\":" + Nested(64, "[", "]") + "}", false},
      // 200 KB of brackets: refused before anything recurses over it.
      {"100,000 arrays", Nested(100000, "[", "]"), false},
  };
  for (const Case& c : cases) {
    Json tree;
    EXPECT_EQ(JsonDocument::Parse(c.text, tree), c.accepted) << c.name;
    if (!c.accepted) {
      EXPECT_TRUE(tree.is_discarded()) << c.name;
    }
  }
}

// A NUL ends nothing: text after it is not silently dropped.
TEST_F(DocumentTest, ParseRefusesANulAnywhere) {
  using namespace std::string_literals;
  Json tree;
  for (const std::string& text : {"{\"a\": 1}\0garbage"s, "\0{}"s, "{\"a\": 1}\0"s, "{\"a\": \"x\0y\"}"s})
    EXPECT_FALSE(JsonDocument::Parse(text, tree)) << text.size() << " bytes";
  // An escaped NUL is text, not a NUL byte.
  ASSERT_TRUE(JsonDocument::Parse(R"({"a": "x\u0000y"})", tree));
  EXPECT_EQ(tree["a"].get<std::string>(), "x\0y"s);
}

// A name given twice keeps its first place and the later value, as the
// library's own reader does, in small objects and in large ones alike (the
// library's reader is quadratic, hence 3,000 members).
TEST_F(DocumentTest, DuplicateNamesKeepTheLibrarysRule) {
  std::string large = "{";
  for (int i = 0; i < 3000; ++i) large += "\"m" + std::to_string(i % 2000) + "\": " + std::to_string(i) + ",";
  large += "\"m7\": {\"x\": 1, \"x\": [2]}}";
  const std::string texts[] = {
      R"({"a": 1, "b": 2, "a": 3})",
      R"({"a": {"c": 1}, "b": [{"d": 1, "d": 2}], "a": true})",
      large,
  };
  for (const std::string& text : texts) {
    Json ours;
    ASSERT_TRUE(JsonDocument::Parse(text, ours)) << text.substr(0, 40);
    const Json library = Json::parse(text);
    EXPECT_EQ(ours, library) << text.substr(0, 40);
    EXPECT_EQ(Keys(ours), Keys(library)) << text.substr(0, 40);
  }
  Json small;
  ASSERT_TRUE(JsonDocument::Parse(texts[0], small));
  EXPECT_EQ(Keys(small), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(small["a"], Json(3));
  Json big;
  ASSERT_TRUE(JsonDocument::Parse(large, big));
  EXPECT_EQ(big.size(), 2000u);
  EXPECT_EQ(big["m0"], Json(2000));  // the second "m0" is member 2,001
  EXPECT_EQ(big["m7"], Json::parse(R"({"x": [2]})"));
}

TEST_F(DocumentTest, MembersGoToAnObjectOrStartOne) {
  Json fresh;
  JsonDocument::Add(fresh, "A", std::int32_t{1});
  EXPECT_EQ(fresh, Json::parse(R"({"A": 1})"));
#if defined(TORVIK_CHECKED_ARRAYS)
  // Anything else would be replaced by an empty object and its content lost.
  for (Json parent : {Json::array({1}), Json(2.5), Json("text")})
    EXPECT_DEATH(JsonDocument::Add(parent, "A", std::int32_t{1}), "added to a") << parent.dump();
#endif
}

}  // namespace
