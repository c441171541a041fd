/*
 * Runs the blowout preventer and accumulator malfunctions from one table of records, names and
 * effect switches. Time, strokes, volume and distance each have an entry point that passes the
 * table to the shared group code. Nine of the sixteen switches change a flag in the BOP state; the
 * other seven are empty. The records live in data.Problems and the flags in data.State.BOP, so the
 * effect is kept apart from the problem that caused it.
 */
#include "malfunctions/CBopProblems.h"

#include "core/SimulationVariables.h"
#include "malfunctions/ProblemGroup.h"
#include "malfunctions/ProblemSerialisers.h"

using JsonDocument::Json;

namespace CBopProblems {
namespace {

// The group's problems in record order.
constexpr ProblemGroup::Entry<BopProblemsType> kProblems[] = {
    {"AnnularWash", &BopProblemsType::AnnularWash, ChangeAnnularWash},
    {"AnnularFail", &BopProblemsType::AnnularFail, ChangeAnnularFail},
    {"AnnularLeak", &BopProblemsType::AnnularLeak, ChangeAnnularLeak},
    {"UpperRamWash", &BopProblemsType::UpperRamWash, ChangeUpperRamWash},
    {"UpperRamFail", &BopProblemsType::UpperRamFail, ChangeUpperRamFail},
    {"UpperRamLeak", &BopProblemsType::UpperRamLeak, ChangeUpperRamLeak},
    {"MiddleRamWash", &BopProblemsType::MiddleRamWash, ChangeMiddleRamWash},
    {"MiddleRamFail", &BopProblemsType::MiddleRamFail, ChangeMiddleRamFail},
    {"MiddleRamLeak", &BopProblemsType::MiddleRamLeak, ChangeMiddleRamLeak},
    {"LowerRamWash", &BopProblemsType::LowerRamWash, ChangeLowerRamWash},
    {"LowerRamFail", &BopProblemsType::LowerRamFail, ChangeLowerRamFail},
    {"LowerRamLeak", &BopProblemsType::LowerRamLeak, ChangeLowerRamLeak},
    {"AccumulatorPumpFail", &BopProblemsType::AccumulatorPumpFail, ChangeAccumulatorPumpFail},
    {"AccumulatorPumpLeak", &BopProblemsType::AccumulatorPumpLeak, ChangeAccumulatorPumpLeak},
    {"AccumulatorSystemFail", &BopProblemsType::AccumulatorSystemFail, ChangeAccumulatorSystemFail},
    {"AccumulatorSystemLeak", &BopProblemsType::AccumulatorSystemLeak, ChangeAccumulatorSystemLeak},
};

// Returns a reference, not a copy, so the due functions work on the live records and the JSON
// writer sees the same ones.
BopProblemsType& Group() { return data.Problems.BopProblems; }

}  // namespace

void ProcessBopProblemsDueTime(std::int32_t time) {
  ProblemGroup::DueTime(Group(), kProblems, time);
}
void ProcessBopProblemsDuePumpStrokes(std::int32_t strokes) {
  ProblemGroup::DuePumpStrokes(Group(), kProblems, strokes);
}
// Volume and distance come in as doubles, so fractions reach the group code, whereas time and
// strokes are whole numbers.
void ProcessBopProblemsDueVolumePumped(double volume) {
  ProblemGroup::DueVolumePumped(Group(), kProblems, volume);
}
void ProcessBopProblemsDueDistanceDrilled(double distance) {
  ProblemGroup::DueDistanceDrilled(Group(), kProblems, distance);
}

void BopProblemsToJson(Json& parent) {
  const auto& g = Group();
  Json o = Json::object();
  // Names come from the table rows, so renaming a row's string changes the key in the document.
  ProblemGroup::AddProblems(o, g, kProblems);
  JsonDocument::AddMember(parent, "BopProblems", std::move(o));
}

// With status 3 the flag goes on, and with 0 it goes off; the record in data.Problems is not
// touched here.
void ChangeAnnularFail(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.BOP.BopProblems_AnnularFail, status);
}
void ChangeAnnularLeak(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.BOP.BopProblems_AnnularLeak, status);
}
void ChangeUpperRamFail(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.BOP.BopProblems_UpperRamFail, status);
}
void ChangeUpperRamLeak(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.BOP.BopProblems_UpperRamLeak, status);
}
void ChangeMiddleRamFail(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.BOP.BopProblems_MiddleRamFail, status);
}
void ChangeMiddleRamLeak(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.BOP.BopProblems_MiddleRamLeak, status);
}
void ChangeLowerRamFail(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.BOP.BopProblems_LowerRamFail, status);
}
void ChangeLowerRamLeak(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.BOP.BopProblems_LowerRamLeak, status);
}
// The only accumulator problem with an effect; its flag sits in the BOP state beside the ram
// flags.
void ChangeAccumulatorPumpFail(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.BOP.BopProblems_AccumulatorPumpFail, status);
}

// Problems that fire and show in the document but act on nothing.
void ChangeAnnularWash(std::int32_t& /*status*/) {}
void ChangeUpperRamWash(std::int32_t& /*status*/) {}
void ChangeMiddleRamWash(std::int32_t& /*status*/) {}
void ChangeLowerRamWash(std::int32_t& /*status*/) {}
// The table row needs a function of this signature, so the empty body has to stay even though
// nothing happens. The status is left as it came in, and the commented-out name avoids an
// unused-parameter warning.
void ChangeAccumulatorPumpLeak(std::int32_t& /*status*/) {}
void ChangeAccumulatorSystemFail(std::int32_t& /*status*/) {}
void ChangeAccumulatorSystemLeak(std::int32_t& /*status*/) {}

}  // namespace CBopProblems
