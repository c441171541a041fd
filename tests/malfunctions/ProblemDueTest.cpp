// Due processing of one problem record and its document object.
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "malfunctions/CProblemDifinition.h"
#include "malfunctions/ProblemSerialisers.h"

using CProblemDifinition::Problem;

namespace {

// Record receives nothing but the status, so it reports through these two globals. The value -99
// is used by no case, so finding it unchanged means the callback did not run.
int calls = 0;
std::int32_t lastStatus = -99;
void Record(std::int32_t& status) {
  ++calls;
  lastStatus = status;
}

// The globals outlive each fixture object, so they are reset before every test; otherwise one
// test's calls would count in the next.
class ProblemDueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    calls = 0;
    lastStatus = -99;
  }
};

// Runs the due test of a kind (0 time, 1 strokes, 2 volume, 3 distance).
void RunDue(int kind, Problem& p, CProblemDifinition::ProblemCallback cb, double running) {
  // Kinds 0 and 1 take a 32-bit count, so their running value must fit that range: casting NaN or
  // a larger double is undefined. That is why the cases with a NaN running value use kinds 2 and 3
  // only.
  switch (kind) {
    case 0: CProblemDifinition::ProcessDueTime(p, cb, static_cast<std::int32_t>(running)); break;
    case 1: CProblemDifinition::ProcessDuePumpStrokes(p, cb, static_cast<std::int32_t>(running)); break;
    case 2: CProblemDifinition::ProcessDueVolumePumped(p, cb, running); break;
    default: CProblemDifinition::ProcessDueDistanceDrilled(p, cb, running); break;
  }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// A double holds both limits exactly, so the casts in RunDue give the extreme counts without
// rounding.
constexpr double kIntMax = 2147483647.0;
constexpr double kIntMin = -2147483648.0;

struct DueCase {
  const char* name;
  int kind;                  // which due test runs
  std::int32_t problemType;  // the record's kind
  std::int32_t status;
  double due;
  double running;
  bool fires;
};

// The rows pin these rules. A record fires only when its own kind is tested, its status is neither
// 0 nor 3, and the running value has reached the due value. For time and strokes the due value is
// first cut toward zero: 2.9 becomes 2 and fires at 2, -0.9 becomes 0 and does not fire at -1. So
// 2147483647.5 still fires at the largest count, while 3e9 stays out of reach. NaN on either side
// never fires.
const DueCase kCases[] = {
    {"volume below due", 2, 2, 1, 10.0, 9.999, false},
    {"volume at due", 2, 2, 1, 10.0, 10.0, true},
    {"distance below due", 3, 3, 1, 10.0, 9.999, false},
    {"distance at due", 3, 3, 1, 10.0, 10.0, true},
    {"time 2.9 not due at 1", 0, 0, 1, 2.9, 1, false},
    {"time 2.9 due at 2", 0, 0, 1, 2.9, 2, true},
    {"time -0.9 due at 0", 0, 0, 1, -0.9, 0, true},
    {"time -0.9 not due at -1", 0, 0, 1, -0.9, -1, false},
    {"strokes 2.9 not due at 1", 1, 1, 1, 2.9, 1, false},
    {"strokes 2.9 due at 2", 1, 1, 1, 2.9, 2, true},
    {"strokes past due", 1, 1, 1, 100.0, 160, true},
    {"armed with 2", 0, 0, 2, 5.0, 5, true},
    {"armed with -1", 2, 2, -1, 5.0, 5.0, true},
    {"strokes test on a time problem", 1, 0, 1, 0.0, 100, false},
    {"time test on a volume problem", 0, 2, 1, 0.0, 100, false},
    {"volume test on a distance problem", 2, 3, 1, 0.0, 100.0, false},
    {"distance test on a strokes problem", 3, 1, 1, 0.0, 100.0, false},
    {"kind code outside 0..3", 3, 4, 1, 0.0, 100.0, false},
    {"off time problem far past due", 0, 0, 0, 1.0, 1000000, false},
    {"off strokes problem far past due", 1, 1, 0, 1.0, 1000000, false},
    {"off volume problem far past due", 2, 2, 0, 1.0, 1e9, false},
    {"off distance problem far past due", 3, 3, 0, 1.0, 1e9, false},
    {"executed problem not fired again", 2, 2, 3, 10.0, 20.0, false},
    {"NaN due time", 0, 0, 1, kNaN, kIntMax, false},
    {"NaN due strokes", 1, 1, 1, kNaN, kIntMax, false},
    {"NaN due volume", 2, 2, 1, kNaN, 1e300, false},
    {"NaN due distance", 3, 3, 1, kNaN, 1e300, false},
    {"NaN volume pumped", 2, 2, 1, 0.0, kNaN, false},
    {"NaN distance drilled", 3, 3, 1, -1.0, kNaN, false},
    {"time due above the 32-bit range", 0, 0, 1, 3e9, kIntMax, false},
    {"strokes due above the 32-bit range", 1, 1, 1, 1e12, kIntMax, false},
    {"time due just above the largest count", 0, 0, 1, 2147483647.5, kIntMax, true},
    {"strokes due below the 32-bit range", 1, 1, 1, -3e9, kIntMin, true},
    {"infinite distance due", 3, 3, 1, kInf, 1e308, false},
};

TEST_F(ProblemDueTest, CasesOverTheFourKinds) {
  for (const DueCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once for the whole loop, so each case has to clear the counters itself.
    calls = 0;
    lastStatus = -99;
    Problem p;
    p.ProblemType = c.problemType;
    p.StatusType = c.status;
    // An arbitrary non-zero value that the due test must leave alone, as checked below.
    p.Value = 7.5;
    p.DueValue = c.due;
    RunDue(c.kind, p, Record, c.running);
    EXPECT_EQ(p.ProblemType, c.problemType);
    EXPECT_EQ(p.Value, 7.5);
    // NaN is unequal to itself, so a plain comparison would fail in the NaN rows even when the
    // field is untouched.
    EXPECT_TRUE(p.DueValue == c.due || (std::isnan(c.due) && std::isnan(p.DueValue)));
    if (c.fires) {
      EXPECT_EQ(p.StatusType, 3);
      EXPECT_EQ(calls, 1);
      // Record copied the status at the moment of the call, so a 3 here shows that the record is
      // updated before its callback runs.
      EXPECT_EQ(lastStatus, 3);
    } else {
      EXPECT_EQ(p.StatusType, c.status);
      EXPECT_EQ(calls, 0);
    }
  }
}

TEST_F(ProblemDueTest, FiresOnceAsTheRunningValueGrows) {
  Problem p;
  p.ProblemType = 2;
  p.StatusType = 1;
  p.DueValue = 10.0;
  // 9.999 is too early, 10.0 fires and sets status 3, and 20.0 and 30.0 then find the record
  // already executed.
  for (double v : {9.999, 10.0, 20.0, 30.0}) CProblemDifinition::ProcessDueVolumePumped(p, Record, v);
  EXPECT_EQ(p.StatusType, 3);
  EXPECT_EQ(calls, 1);
}

TEST_F(ProblemDueTest, EmptyCallbackSlotStillExecutes) {
  for (int kind = 0; kind < 4; ++kind) {
    SCOPED_TRACE(kind);
    Problem p;
    p.ProblemType = kind;
    p.StatusType = 1;
    p.DueValue = 4.0;
    // The running value equals the due value, and 4.0 survives the cast to a count unchanged, so
    // one pair of numbers fires all four kinds.
    RunDue(kind, p, nullptr, 4.0);
    EXPECT_EQ(p.StatusType, 3);
  }
}

TEST_F(ProblemDueTest, ExecuteFiresWhateverTheStatusAndRepeatsTheCall) {
  Problem off;  // due by time, off
  CProblemDifinition::Execute(off, Record);
  EXPECT_EQ(off.StatusType, 3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(lastStatus, 3);
  // Execute has no guard against status 3, so the callback runs again. Firing only once is a rule
  // of the due tests, not of Execute.
  CProblemDifinition::Execute(off, Record);
  EXPECT_EQ(off.StatusType, 3);
  EXPECT_EQ(calls, 2);

  // Neither a kind outside 0 to 3 nor an empty callback stops Execute, and the kind is left as it
  // was.
  Problem odd;
  odd.ProblemType = 9;
  odd.StatusType = 1;
  CProblemDifinition::Execute(odd, nullptr);
  EXPECT_EQ(odd.StatusType, 3);
  EXPECT_EQ(odd.ProblemType, 9);
}

TEST(ProblemToJsonTest, FourTypedMembersInOrder) {
  JsonDocument::Json parent = JsonDocument::Json::object();
  CProblemDifinition::ProblemToJson(parent, "Zero", Problem{});
  Problem p;
  p.ProblemType = 2;
  p.StatusType = 1;
  p.Value = 0.5;
  p.DueValue = 2.9;
  CProblemDifinition::ProblemToJson(parent, "Set", p);
  // The same record is reused, so only the due value differs from "Set".
  p.DueValue = kNaN;
  CProblemDifinition::ProblemToJson(parent, "NaN", p);

  ASSERT_EQ(parent.size(), 3u);
  // Members keep the order in which they were added: sorted by name, "NaN" would come first.
  EXPECT_EQ(parent.begin().key(), "Zero");
  const auto& zero = parent["Zero"];
  const char* order[] = {"ProblemType", "StatusType", "Value", "DueValue"};
  ASSERT_EQ(zero.size(), 4u);
  int i = 0;
  for (auto it = zero.begin(); it != zero.end(); ++it, ++i) EXPECT_EQ(it.key(), order[i]);
  EXPECT_TRUE(zero["ProblemType"].is_number_integer());
  EXPECT_TRUE(zero["StatusType"].is_number_integer());
  EXPECT_TRUE(zero["Value"].is_number_float());
  EXPECT_TRUE(zero["DueValue"].is_number_float());
  // The text also fixes the number types: a real zero reads 0.0, an integer zero reads 0.
  EXPECT_EQ(zero.dump(), R"({"ProblemType":0,"StatusType":0,"Value":0.0,"DueValue":0.0})");

  EXPECT_EQ(parent["Set"].dump(), R"({"ProblemType":2,"StatusType":1,"Value":0.5,"DueValue":2.9})");
  // The member is already null in the tree, before any text is written.
  EXPECT_TRUE(parent["NaN"]["DueValue"].is_null());
}

}  // namespace
