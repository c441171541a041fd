/*
 * Checks how a truth value is held in an integer word and how names, values and duplicates come
 * through the JSON helpers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "core/CoreTypes.h"
#include "core/JsonDocument.h"

TEST(LogicalTest, TrueIsMinusOneAndLowestBitDecides) {
  Logical t = true;
  EXPECT_EQ(t.word, -1);
  EXPECT_TRUE(Logical::FromWord(1).IsTrue());
  // 2 is binary 10: not zero, yet false because its lowest bit is clear.
  EXPECT_FALSE(Logical::FromWord(2).IsTrue());
}

TEST(JsonDocumentTest, FieldKinds) {
  JsonDocument::Json o = JsonDocument::Json::object();
  // The trailing blanks are dropped from the name, so the member is found as "F".
  JsonDocument::Add(o, "F  ", 0.1f);
  JsonDocument::Add(o, "L", Logical::FromWord(2));
  JsonDocument::Add(o, "N", std::nan(""));
  ASSERT_TRUE(o.contains("F"));
  EXPECT_DOUBLE_EQ(o["F"].get<double>(), 0.10000000149011612);
  EXPECT_TRUE(o["L"].is_boolean());
  EXPECT_FALSE(o["L"].get<bool>());
  EXPECT_TRUE(o["N"].is_null());
}

// A word is never read as a truth value by conversion: 2 would become true.
static_assert(!std::is_constructible_v<Logical, int>);
static_assert(!std::is_constructible_v<Logical, std::int32_t>);
static_assert(std::is_constructible_v<Logical, bool>);

TEST(JsonDocumentTest, ParseKeepsOrderAndTheLibrarysDuplicateRule) {
  JsonDocument::Json tree;
  ASSERT_TRUE(JsonDocument::Parse(R"({"b":[1,{"y":2.5,"x":true}],"a":null,"b2":"s","a":3})", tree));
  // The later "a" replaces null with 3 but keeps its place before "b2".
  EXPECT_EQ(tree.dump(), R"({"b":[1,{"y":2.5,"x":true}],"a":3,"b2":"s"})");
}
