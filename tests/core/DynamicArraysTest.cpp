// The growable arrays' observable behaviour, one table of cases run over all
// four element types.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/DynamicArrays.h"

namespace {

// Four distinguishable sample values a, b, c, x per element type. Logicals
// are told apart by their whole word, which the array must keep.
template <typename T> struct Samples;
// The tables below name samples by index into this array, so all four specialisations need four
// entries in the same order: a, b, c, x.
template <> struct Samples<std::int32_t> {
  static std::array<std::int32_t, 4> Values() { return {11, -22, 33, 99}; }
};
template <> struct Samples<float> {
  static std::array<float, 4> Values() { return {1.5f, -2.25f, 3.125f, 0.1f}; }
};
template <> struct Samples<double> {
  // 0.1 has no exact single-precision value, so a double array that narrowed its elements to float
  // would fail on x; the other three samples would survive the narrowing unchanged.
  static std::array<double, 4> Values() { return {1.5, -2.25, 3.125, 0.1}; }
};
template <> struct Samples<Logical> {
  static std::array<Logical, 4> Values() {
    // Words 0 and 2 both read as false, so comparing truth values alone could not tell b from c.
    return {Logical::FromWord(-1), Logical::FromWord(0), Logical::FromWord(2), Logical::FromWord(1)};
  }
};

// Exact equality is right even for floating point, because the elements are only copied and no
// arithmetic touches them.
template <typename T> bool Same(const T& a, const T& b) { return a == b; }
// Compares the raw words, so that 0 and 2, or -1 and 1, count as different elements.
template <> bool Same(const Logical& a, const Logical& b) { return a.word == b.word; }

// The Own kinds pass an element of the array itself as the argument, so the insertion may move the
// storage that its own argument comes from.
enum class Kind { Add, AddToFirst, AddTo, Remove, Empty, AddToFirstOwn, AddToOwn };
struct Op {
  Kind kind;
  // Positions count from 1, unlike sample numbers. Add, AddToFirst and Empty ignore this field.
  int index = 0;  // position for AddTo/Remove
  // The default picks x, so {Kind::Add} appends x. For the Own kinds the number is a position in
  // the array: 3 in "abc" means the element c, whose sample number is 2.
  int value = 3;  // sample 0..3 (a, b, c, x), or the own element for *Own
};

constexpr int a = 0, b = 1, c = 2, x = 3;
struct Case {
  const char* name;
  // This is checked once the start elements are in; it does not set anything up. An empty start
  // makes no Add call, so the array is still unallocated.
  bool startAllocated;
  std::vector<int> start;
  std::vector<Op> ops;
  // Tells apart two kinds of empty array: removing the last element leaves it allocated with
  // length 0, while Empty leaves it unallocated.
  bool endAllocated;
  std::vector<int> expect;
};

const std::vector<Case>& Cases() {
  // Built on the first call and shared by all element types. The rows fix the position rules:
  // AddTo puts the value at the given position and shifts the rest up, so AddTo(2, x) on a, b, c
  // gives a, x, b, c; a position past the end appends; one below 1 changes nothing. Remove ignores
  // any position outside 1 to the length.
  static const std::vector<Case> cases = {
      {"new array", false, {}, {}, false, {}},
      {"new: Remove(1)", false, {}, {{Kind::Remove, 1}}, false, {}},
      {"new: AddTo(0, x)", false, {}, {{Kind::AddTo, 0}}, false, {}},
      {"new: AddTo(5, x) appends", false, {}, {{Kind::AddTo, 5}}, true, {x}},
      {"new: Add(x)", false, {}, {{Kind::Add}}, true, {x}},
      {"new: AddToFirst(x)", false, {}, {{Kind::AddToFirst}}, true, {x}},
      {"new: Empty", false, {}, {{Kind::Empty}}, false, {}},
      {"abc: Add(x)", true, {a, b, c}, {{Kind::Add}}, true, {a, b, c, x}},
      {"abc: AddTo(1, x)", true, {a, b, c}, {{Kind::AddTo, 1}}, true, {x, a, b, c}},
      {"abc: AddTo(2, x)", true, {a, b, c}, {{Kind::AddTo, 2}}, true, {a, x, b, c}},
      {"abc: AddTo(3, x)", true, {a, b, c}, {{Kind::AddTo, 3}}, true, {a, b, x, c}},
      {"abc: AddTo(4, x) appends", true, {a, b, c}, {{Kind::AddTo, 4}}, true, {a, b, c, x}},
      {"abc: AddTo(9, x) appends", true, {a, b, c}, {{Kind::AddTo, 9}}, true, {a, b, c, x}},
      {"abc: AddTo(-1, x)", true, {a, b, c}, {{Kind::AddTo, -1}}, true, {a, b, c}},
      {"abc: AddToFirst(x)", true, {a, b, c}, {{Kind::AddToFirst}}, true, {x, a, b, c}},
      {"abc: Remove(1)", true, {a, b, c}, {{Kind::Remove, 1}}, true, {b, c}},
      {"abc: Remove(2)", true, {a, b, c}, {{Kind::Remove, 2}}, true, {a, c}},
      {"abc: Remove(3)", true, {a, b, c}, {{Kind::Remove, 3}}, true, {a, b}},
      {"abc: Remove(0)", true, {a, b, c}, {{Kind::Remove, 0}}, true, {a, b, c}},
      {"abc: Remove(4)", true, {a, b, c}, {{Kind::Remove, 4}}, true, {a, b, c}},
      {"a: Remove(1) leaves 0 allocated", true, {a}, {{Kind::Remove, 1}}, true, {}},
      {"a: Remove(1), Remove(1)", true, {a}, {{Kind::Remove, 1}, {Kind::Remove, 1}}, true, {}},
      {"a: Remove(1), Add(x)", true, {a}, {{Kind::Remove, 1}, {Kind::Add}}, true, {x}},
      {"a: Remove(1), AddTo(1, x)", true, {a}, {{Kind::Remove, 1}, {Kind::AddTo, 1}}, true, {x}},
      {"abc: Empty", true, {a, b, c}, {{Kind::Empty}}, false, {}},
      {"abc: Empty, AddTo(1, x)", true, {a, b, c}, {{Kind::Empty}, {Kind::AddTo, 1}}, true, {x}},
      {"abc: Empty, AddTo(2, x)", true, {a, b, c}, {{Kind::Empty}, {Kind::AddTo, 2}}, true, {x}},
      {"abc: Empty twice", true, {a, b, c}, {{Kind::Empty}, {Kind::Empty}}, false, {}},
      // Values go in by value, even when they are the array's own elements.
      {"abc: AddToFirst(own 3)", true, {a, b, c}, {{Kind::AddToFirstOwn, 0, 3}}, true, {c, a, b, c}},
      {"abc: AddTo(1, own 3)", true, {a, b, c}, {{Kind::AddToOwn, 1, 3}}, true, {c, a, b, c}},
      {"abc: AddTo(2, own 1)", true, {a, b, c}, {{Kind::AddToOwn, 2, 1}}, true, {a, a, b, c}},
  };
  return cases;
}

template <typename T>
class DynamicArrayTable : public ::testing::Test {};
using ElementTypes = ::testing::Types<std::int32_t, float, double, Logical>;
TYPED_TEST_SUITE(DynamicArrayTable, ElementTypes);

// Replays each row on a fresh array: start elements through Add, then the operations in order,
// then the end state. A failed ASSERT leaves the whole body, so the remaining rows are not run for
// that element type.
TYPED_TEST(DynamicArrayTable, EveryCase) {
  using T = TypeParam;
  const auto v = Samples<T>::Values();
  for (const Case& k : Cases()) {
    SCOPED_TRACE(k.name);
    DynamicArrayType<T> arr;
    for (int s : k.start) arr.Add(v[s]);
    ASSERT_EQ(arr.IsAllocated(), k.startAllocated);
    for (const Op& op : k.ops) {
      switch (op.kind) {
        case Kind::Add: arr.Add(v[op.value]); break;
        case Kind::AddToFirst: arr.AddToFirst(v[op.value]); break;
        case Kind::AddTo: arr.AddTo(op.index, v[op.value]); break;
        case Kind::Remove: arr.Remove(op.index); break;
        case Kind::Empty: arr.Empty(); break;
        // op.value is a position here, not an index into v.
        case Kind::AddToFirstOwn: arr.AddToFirst(arr(op.value)); break;
        case Kind::AddToOwn: arr.AddTo(op.index, arr(op.value)); break;
      }
    }
    EXPECT_EQ(arr.IsAllocated(), k.endAllocated);
    // Has to stop the test on a mismatch, since the loop below reads as many elements as the row
    // expects and could otherwise index past the length.
    ASSERT_EQ(arr.Length(), static_cast<std::int32_t>(k.expect.size()));
    for (std::size_t i = 0; i < k.expect.size(); ++i)
      EXPECT_TRUE(Same(arr(static_cast<int>(i) + 1), v[k.expect[i]])) << "element " << i + 1;
    // The value-initialised element is what First and Last must give for an empty array, allocated
    // or not.
    const T none{};
    EXPECT_TRUE(Same(arr.First(), k.expect.empty() ? none : v[k.expect.front()]));
    EXPECT_TRUE(Same(arr.Last(), k.expect.empty() ? none : v[k.expect.back()]));
  }
}

TEST(DynamicArrayTest, ElementsAreWrittenInPlace) {
  DynamicDoubleArrayType arr;
  DynamicDoubleArray::Add(arr, 1.0);
  DynamicDoubleArray::Add(arr, 2.0);
  // The call yields a reference into the storage, so the assignment changes element 2 itself: Last
  // then reads 7.5 and the length stays 2.
  arr(2) = 7.5;
  EXPECT_EQ(DynamicDoubleArray::Last(arr), 7.5);
  EXPECT_EQ(DynamicDoubleArray::Length(arr), 2);
}

#if defined(TORVIK_CHECKED_ARRAYS)
// Spare storage left by a removal must not count as elements.
TEST(DynamicArrayDeathTest, IndexPastLengthFailsEvenWithSpareStorage) {
  DynamicIntegerArrayType arr;
  for (int i = 1; i <= 4; ++i) arr.Add(i);
  arr.Remove(4);
  arr.Remove(3);
  // The statement runs in a child process, so arr is still intact for the next check. Four
  // elements less two leaves length 2, which makes 3 the first position out of range.
  EXPECT_DEATH(arr(3) = 0, "outside 1..2");
  EXPECT_DEATH(arr(0) = 0, "outside 1..2");
}
#endif

}  // namespace
