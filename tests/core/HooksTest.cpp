// Error and log hooks: what a subscriber receives, replacement, clearing, and
// log routines that never call anything.
#include <gtest/gtest.h>

#include <string>

#include "core/CError.h"
#include "core/CLog.h"
#include "support/StateFixture.h"

namespace {

// The callbacks below all write into one shared record, got, and the tests read it back after
// calling a routine. Each test subscribes a callback, calls a CError or CLog routine and then
// checks what arrived, or that nothing did. SetUp clears the record after the base fixture has
// run, so no test sees the calls of another. OnIntSecond and the log callbacks keep counters of
// their own, which shows which callback ran.
struct Received {
  int calls = 0;
  // Holds the pointer as received, not a copy of the text, so a test can compare addresses; it is
  // usable only while the caller's buffer lives.
  const char* message = nullptr;
  // Starts at -1, which no message length can be, so a callback that never ran is not mistaken for
  // one that got an empty message.
  std::int32_t length = -1;
  double value = 0.0;  // the value read through the pointer, widened
  // The raw 4-byte word from the integer and logical callbacks; the other callbacks leave it 0.
  std::int32_t word = 0;
};
Received got;
int secondCalls = 0;

// The braced list is evaluated before the assignment, so the old call count carries over plus one
// while every other field is overwritten.
void OnMessage(const char* m, std::int32_t n) { got = {got.calls + 1, m, n, 0.0, 0}; }
void OnInt(const char* m, const std::int32_t* v, std::int32_t n) { got = {got.calls + 1, m, n, double(*v), *v}; }
void OnFloat(const char* m, const float* v, std::int32_t n) { got = {got.calls + 1, m, n, double(*v), 0}; }
void OnDouble(const char* m, const double* v, std::int32_t n) { got = {got.calls + 1, m, n, *v, 0}; }
// A logical arrives as its word and not as a number, so only word is filled: true shows up as -1,
// and value stays 0.0.
void OnBool(const char* m, const std::int32_t* v, std::int32_t n) { got = {got.calls + 1, m, n, 0.0, *v}; }
void OnIntSecond(const char*, const std::int32_t*, std::int32_t) { ++secondCalls; }

class HooksTest : public TestSupport::StateTest {
 protected:
  // These globals outlive a single test, so they are reset here for each one.
  void SetUp() override {
    StateTest::SetUp();
    got = {};
    secondCalls = 0;
  }
};

// Covers the ten routines with no callback set. Reaching the checks also shows that the ErrorStop
// routines return to their caller.
TEST_F(HooksTest, WithoutSubscriberNothingHappens) {
  TestSupport::BeginCaptureStdout();
  CError::ErrorStop1("m");
  CError::ErrorStop2("m", 1);
  CError::ErrorStop3("m", 1.0f);
  CError::ErrorStop4("m", 1.0);
  CError::ErrorStop5("m", true);
  CError::Error1("m");
  CError::Error2("m", 1);
  CError::Error3("m", 1.0f);
  CError::Error4("m", 1.0);
  CError::Error5("m", true);
  EXPECT_EQ(TestSupport::EndCaptureStdout(), "");
  EXPECT_EQ(got.calls, 0);
}

// Every routine hands over the message's own characters (no terminator
// needed), the value and the length, to the callback of its own subscription.
TEST_F(HooksTest, SubscriberGetsCharactersValueAndLength) {
  const std::string text = "abcdef";
  // The view ends before 'd', so a routine that looked for a terminator would report length 6
  // instead of 3.
  const std::string_view msg(text.data(), 3);  // "abc", not terminated there
  struct Row {
    const char* name;
    // Plain function pointers; the lambdas in the table capture nothing and therefore convert to
    // them.
    void (*subscribe)();
    void (*call)(std::string_view);
    double value;
    std::int32_t word;
  };
  // The float row expects double(0.1f), since widening keeps the 4-byte value and the double 0.1
  // would not compare equal. The 1e300 row lies outside the range of a float, so it would expose
  // any narrowing on the way.
  const Row rows[] = {
      {"ErrorStop1", [] { SubscribeErrorStop(OnMessage); }, [](std::string_view m) { CError::ErrorStop1(m); }, 0, 0},
      {"ErrorStop2", [] { SubscribeErrorStopInt(OnInt); }, [](std::string_view m) { CError::ErrorStop2(m, 7); }, 7, 7},
      {"ErrorStop3", [] { SubscribeErrorStopFloat(OnFloat); }, [](std::string_view m) { CError::ErrorStop3(m, 0.1f); },
       double(0.1f), 0},
      {"ErrorStop4", [] { SubscribeErrorStopDouble(OnDouble); }, [](std::string_view m) { CError::ErrorStop4(m, 2.5); },
       2.5, 0},
      {"ErrorStop5", [] { SubscribeErrorStopBool(OnBool); }, [](std::string_view m) { CError::ErrorStop5(m, true); },
       0, -1},
      {"Error1", [] { SubscribeErrorMessage(OnMessage); }, [](std::string_view m) { CError::Error1(m); }, 0, 0},
      {"Error2", [] { SubscribeErrorMessageInt(OnInt); }, [](std::string_view m) { CError::Error2(m, -4); }, -4, -4},
      {"Error3", [] { SubscribeErrorMessageFloat(OnFloat); }, [](std::string_view m) { CError::Error3(m, 3.5f); },
       3.5, 0},
      {"Error4", [] { SubscribeErrorMessageDouble(OnDouble); }, [](std::string_view m) { CError::Error4(m, 1e300); },
       1e300, 0},
      {"Error5", [] { SubscribeErrorMessageBool(OnBool); },
       [](std::string_view m) { CError::Error5(m, Logical::FromWord(0)); }, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // With every subscription emptied first, only the row's own callback is set; a routine using
    // another row's slot would leave calls at 0.
    CError::Subscriptions = {};
    got = {};
    r.subscribe();
    r.call(msg);
    EXPECT_EQ(got.calls, 1);
    // On const char* this compares addresses, so it proves that the callback got the caller's
    // characters and not a copy.
    EXPECT_EQ(got.message, text.data());
    EXPECT_EQ(got.length, 3);
    EXPECT_EQ(got.value, r.value);
    EXPECT_EQ(got.word, r.word);
  }
}

TEST_F(HooksTest, EachRoutineUsesOnlyItsOwnSubscription) {
  SubscribeErrorMessageInt(OnInt);
  CError::ErrorStop2("x", 1);  // the error-stop twin has no subscriber
  EXPECT_EQ(got.calls, 0);
  CError::Error2("x", 1);
  EXPECT_EQ(got.calls, 1);
}

TEST_F(HooksTest, ResubscribingReplacesAndNullClears) {
  SubscribeErrorStopInt(OnInt);
  SubscribeErrorStopInt(OnIntSecond);
  CError::ErrorStop2("abc", 7);
  EXPECT_EQ(got.calls, 0);
  EXPECT_EQ(secondCalls, 1);
  SubscribeErrorStopInt(nullptr);
  CError::ErrorStop2("abc", 7);
  EXPECT_EQ(secondCalls, 1);
}

// SetUp does not reset this counter, so the test that uses it sets it to 0 itself.
int logCalls = 0;
void LogMessage(const char*, std::int32_t) { ++logCalls; }
void LogInt(const char*, const std::int32_t*, std::int32_t) { ++logCalls; }
void LogFloat(const char*, const float*, std::int32_t) { ++logCalls; }
void LogDouble(const char*, const double*, std::int32_t) { ++logCalls; }
void LogBool(const char*, const std::int32_t*, std::int32_t) { ++logCalls; }

TEST_F(HooksTest, LogRoutinesCallNothingEvenWhenSubscribed) {
  logCalls = 0;
// The number is pasted into each name, so 1 gives SubscribeLog1Message and CLog1::Log1Log1. The
// check on MsgBool shows that a subscription was really stored, so a count of 0 cannot come from a
// subscription that went nowhere.
#define TORVIK_SUBSCRIBE_AND_LOG(n)                                           \
  SubscribeLog##n##Message(LogMessage);                                       \
  SubscribeLog##n##MsgInt(LogInt);                                            \
  SubscribeLog##n##MsgFloat(LogFloat);                                        \
  SubscribeLog##n##MsgDouble(LogDouble);                                      \
  SubscribeLog##n##MsgBool(LogBool);                                          \
  EXPECT_EQ(CLog##n::Subscriptions.MsgBool, LogBool);                         \
  CLog##n::Log##n##Log1("m");                                                 \
  CLog##n::Log##n##Log2("m", 1);                                              \
  CLog##n::Log##n##Log3("m", 1.0f);                                           \
  CLog##n::Log##n##Log4("m", 1.0);                                            \
  CLog##n::Log##n##Log5("m", true);
  TestSupport::BeginCaptureStdout();
  TORVIK_SUBSCRIBE_AND_LOG(1)
  TORVIK_SUBSCRIBE_AND_LOG(2)
  TORVIK_SUBSCRIBE_AND_LOG(3)
  TORVIK_SUBSCRIBE_AND_LOG(4)
  TORVIK_SUBSCRIBE_AND_LOG(5)
#undef TORVIK_SUBSCRIBE_AND_LOG
  EXPECT_EQ(TestSupport::EndCaptureStdout(), "");
  // Five expansions with five log calls each make 25 chances to call back, and none may be taken.
  EXPECT_EQ(logCalls, 0);
}

}  // namespace
