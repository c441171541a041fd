// The group due routines and the effect callbacks, over every problem.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Simulator.h"
#include "malfunctions/ProblemCatalogue.h"
#include "malfunctions/ProblemsVariables.h"
#include "support/StateFixture.h"

using JsonDocument::Json;
using ProblemCatalogue::Entry;

namespace {

// The bytes of the whole state record: a callback that must act on nothing
// (or only on its flag, once that is put back) leaves them all as they were.
// The record is filled first, so that a stray write of 0 shows.
std::vector<unsigned char> Bytes() {
  std::vector<unsigned char> b(sizeof(data));
  std::memcpy(b.data(), static_cast<const void*>(&data), sizeof(data));
  return b;
}

void RunGroup(const Entry& e, int kind, double running) {
  switch (kind) {
    case 0: e.routines->time(static_cast<std::int32_t>(running)); break;
    case 1: e.routines->strokes(static_cast<std::int32_t>(running)); break;
    case 2: e.routines->volume(running); break;
    default: e.routines->distance(running); break;
  }
}

// Everything non-zero but the problem's own effect flag and mark, which start
// off as they would. The other problems' flags are filled one by one, since
// some sit in State stretches that FillNonZero cannot fill whole.
void StartFilled(const Entry& e) {
  TestSupport::ResetAll();
  TestSupport::FillNonZero();
  for (const Entry& other : ProblemCatalogue::All())
    if (other.flag != nullptr) std::memset(other.flag(), TestSupport::kFillByte, sizeof(std::int32_t));
  if (e.flag != nullptr) *e.flag() = 0;
  if (e.mark != nullptr) *e.mark() = false;
}

std::string Name(const Entry& e) { return std::string(e.groupKey) + "/" + e.key; }

// Keys of every problem object in the document whose "StatusType" is 3.
std::vector<std::string> Executed(const Json& problems) {
  std::vector<std::string> out;
  for (auto g = problems.begin(); g != problems.end(); ++g)
    for (auto m = g.value().begin(); m != g.value().end(); ++m)
      if (m.value().is_object() && m.value()["StatusType"] == 3) out.push_back(g.key() + "/" + m.key());
  return out;
}

class ProblemGroupsTest : public TestSupport::StateTest {};

TEST_F(ProblemGroupsTest, EachProblemFiresByItsKindAloneAndSwitchesOnlyItsFlag) {
  for (const Entry& e : ProblemCatalogue::All()) {
    for (int kind = 0; kind < 4; ++kind) {
      SCOPED_TRACE(Name(e) + " kind " + std::to_string(kind));
      StartFilled(e);
      CProblemDifinition::Problem& p = e.problem();
      p.ProblemType = kind;
      p.StatusType = 1;
      p.DueValue = 5.0;
      const auto armed = Bytes();

      for (int other = 0; other < 4; ++other)
        if (other != kind) RunGroup(e, other, 1000.0);
      RunGroup(e, kind, 4.0);
      EXPECT_TRUE(Bytes() == armed) << "fired early or by another kind";

      RunGroup(e, kind, 5.0);
      EXPECT_EQ(p.StatusType, 3);
      if (e.flag != nullptr) {
        EXPECT_EQ(*e.flag(), 1);
      }
      if (e.mark != nullptr) {
        EXPECT_EQ(e.mark()->word, -1);
      }

      // The next document shows it executed, and nothing else.
      Json root = Json::object();
      Simulator::ProblemsToJson(root);
      EXPECT_EQ(Executed(root["Problems"]), std::vector<std::string>{Name(e)});

      p.StatusType = 1;
      if (e.flag != nullptr) *e.flag() = 0;
      if (e.mark != nullptr) *e.mark() = false;
      EXPECT_TRUE(Bytes() == armed) << "changed more than its own status, flag and mark";
    }
  }
}

TEST_F(ProblemGroupsTest, PumpStrokeProblemsFireInTurn) {
  auto& pumps = data.Problems.PumpProblems;
  pumps.Pump1PowerFail = {1, 1, 0.0, 100.0};
  pumps.Pump2PowerFail = {1, 1, 0.0, 50.0};

  CPumpProblems::ProcessPumpProblemsDuePumpStrokes(60);
  EXPECT_EQ(pumps.Pump1PowerFail.StatusType, 1);
  EXPECT_EQ(pumps.Pump2PowerFail.StatusType, 3);
  EXPECT_EQ(data.State.Pumps.Pump(1).PowerFail, 0);
  EXPECT_EQ(data.State.Pumps.Pump(2).PowerFail, 1);

  CPumpProblems::ProcessPumpProblemsDuePumpStrokes(100);
  EXPECT_EQ(pumps.Pump1PowerFail.StatusType, 3);
  EXPECT_EQ(data.State.Pumps.Pump(1).PowerFail, 1);
  EXPECT_EQ(data.State.Pumps.Pump(2).PowerFail, 1);
}

TEST_F(ProblemGroupsTest, OneCallFiresEveryDueProblemOfTheGroup) {
  auto& bop = data.Problems.BopProblems;
  bop.AnnularFail = {0, 1, 0.0, 10.0};
  bop.LowerRamFail = {0, 2, 0.0, 3.0};
  bop.UpperRamFail = {0, 1, 0.0, 11.0};  // not yet due
  CBopProblems::ProcessBopProblemsDueTime(10);
  EXPECT_EQ(data.State.BOP.BopProblems_AnnularFail, 1);
  EXPECT_EQ(data.State.BOP.BopProblems_LowerRamFail, 1);
  EXPECT_EQ(data.State.BOP.BopProblems_UpperRamFail, 0);
  EXPECT_EQ(bop.UpperRamFail.StatusType, 1);
}

TEST_F(ProblemGroupsTest, CallbacksSwitchOnThreeAndOffOnZeroOnly) {
  for (const Entry& e : ProblemCatalogue::All()) {
    SCOPED_TRACE(Name(e));
    StartFilled(e);
    const auto initial = Bytes();
    auto call = [&](std::int32_t s) {
      std::int32_t status = s;
      e.callback(status);
      EXPECT_EQ(status, s);
    };

    for (std::int32_t s : {1, 2, -1}) call(s);
    EXPECT_TRUE(Bytes() == initial) << "a status other than 0 and 3 changed data";

    call(3);
    if (e.flag == nullptr) {
      EXPECT_TRUE(Bytes() == initial) << "a callback without an effect changed data";
      call(0);
      EXPECT_TRUE(Bytes() == initial);
      continue;
    }
    EXPECT_EQ(*e.flag(), 1);
    if (e.mark != nullptr) {
      EXPECT_EQ(e.mark()->word, -1);
    }
    const auto on = Bytes();

    for (std::int32_t s : {1, 2, -1}) call(s);
    EXPECT_TRUE(Bytes() == on) << "a status other than 0 and 3 changed an active effect";

    call(0);
    EXPECT_EQ(*e.flag(), 0);
    if (e.mark != nullptr) {
      EXPECT_EQ(e.mark()->word, 0);
    }
    EXPECT_TRUE(Bytes() == initial) << "switching on and off left other data changed";
  }
}

}  // namespace

// The tables above walk the catalogue; it must name exactly the problems the
// document carries, or a problem would go unchecked.
TEST_F(ProblemGroupsTest, CatalogueCoversEveryProblemOfTheDocument) {
  Json root = Json::object();
  Simulator::ProblemsToJson(root);
  std::vector<std::string> inDocument;
  for (auto g = root["Problems"].begin(); g != root["Problems"].end(); ++g)
    for (auto m = g.value().begin(); m != g.value().end(); ++m)
      if (m.value().is_object() && m.value().contains("StatusType")) inDocument.push_back(g.key() + "/" + m.key());
  std::vector<std::string> inCatalogue;
  for (const Entry& e : ProblemCatalogue::All()) inCatalogue.push_back(Name(e));
  std::sort(inDocument.begin(), inDocument.end());
  std::sort(inCatalogue.begin(), inCatalogue.end());
  EXPECT_EQ(inCatalogue, inDocument);
}
