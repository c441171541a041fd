/*
 * Schedules the rotary table faults and switches their flags. Once a running value reaches the due
 * value of an armed problem, its status becomes executed and its switch acts on the RotaryTable
 * state. One table feeds the due tests and the JSON writer, so a row left out would neither fire
 * nor be exported.
 */
#include "malfunctions/CRotaryProblems.h"

#include "core/SimulationVariables.h"
#include "malfunctions/ProblemGroup.h"
#include "malfunctions/ProblemSerialisers.h"

using JsonDocument::Json;

namespace CRotaryProblems {
namespace {

// The group's problems in record order.
constexpr ProblemGroup::Entry<RotaryProblemsType> kProblems[] = {
    {"MotorFail", &RotaryProblemsType::MotorFail, ChangeMotorFail},
    {"OverideTorqueLimit", &RotaryProblemsType::OverideTorqueLimit, ChangeOverideTorqueLimit},
};

RotaryProblemsType& Group() { return data.Problems.RotaryProblems; }

}  // namespace

void ProcessRotaryProblemsDueTime(std::int32_t time) {
  ProblemGroup::DueTime(Group(), kProblems, time);
}
void ProcessRotaryProblemsDuePumpStrokes(std::int32_t strokes) {
  ProblemGroup::DuePumpStrokes(Group(), kProblems, strokes);
}
void ProcessRotaryProblemsDueVolumePumped(double volume) {
  ProblemGroup::DueVolumePumped(Group(), kProblems, volume);
}
// Distance is compared as a real number: a due value of 100.5 is not reached at 100.4.
void ProcessRotaryProblemsDueDistanceDrilled(double distance) {
  ProblemGroup::DueDistanceDrilled(Group(), kProblems, distance);
}

void RotaryProblemsToJson(Json& parent) {
  const auto& g = Group();
  Json o = Json::object();
  ProblemGroup::AddProblems(o, g, kProblems);
  JsonDocument::AddMember(parent, "RotaryProblems", std::move(o));
}

void ChangeMotorFail(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.RotaryTable.RotaryProblems_MotorFail, status);
}
// The spelling Overide is also part of the document key in the table, so correcting it there would
// change the document.
void ChangeOverideTorqueLimit(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.RotaryTable.RotaryProblems_OverideTorqueLimit, status);
}

}  // namespace CRotaryProblems
