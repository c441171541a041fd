/*
 * Schedules the drawworks faults and switches their flags. A running value that reaches a due
 * value marks the problem executed, then the matching switch acts on a flag in the Drawworks
 * state. Firing and JSON output share one table, so both follow the same rows.
 */
#include "malfunctions/CHoistingProblems.h"

#include "core/SimulationVariables.h"
#include "malfunctions/ProblemGroup.h"
#include "malfunctions/ProblemSerialisers.h"

using JsonDocument::Json;

namespace CHoistingProblems {
namespace {

// The group's problems in record order.
constexpr ProblemGroup::Entry<HoistingProblemsType> kProblems[] = {
    {"MotorFail", &HoistingProblemsType::MotorFail, ChangeMotorFail},
    {"ClutchEngage", &HoistingProblemsType::ClutchEngage, ChangeClutchEngage},
    {"ClutchDisengage", &HoistingProblemsType::ClutchDisengage, ChangeClutchDisengage},
};

HoistingProblemsType& Group() { return data.Problems.HoistingProblems; }

}  // namespace

void ProcessHoistingProblemsDueTime(std::int32_t time) {
  ProblemGroup::DueTime(Group(), kProblems, time);
}
void ProcessHoistingProblemsDuePumpStrokes(std::int32_t strokes) {
  ProblemGroup::DuePumpStrokes(Group(), kProblems, strokes);
}
void ProcessHoistingProblemsDueVolumePumped(double volume) {
  ProblemGroup::DueVolumePumped(Group(), kProblems, volume);
}
void ProcessHoistingProblemsDueDistanceDrilled(double distance) {
  ProblemGroup::DueDistanceDrilled(Group(), kProblems, distance);
}

void HoistingProblemsToJson(Json& parent) {
  const auto& g = Group();
  Json o = Json::object();
  ProblemGroup::AddProblems(o, g, kProblems);
  // The move hands the built object over instead of copying it, so o must be complete by this
  // point and not be used afterwards.
  JsonDocument::AddMember(parent, "HoistingProblems", std::move(o));
}

// CRotaryProblems has a function of the same name; the namespaces keep them apart, and this one
// acts on the Drawworks flag.
void ChangeMotorFail(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.Drawworks.HoistingProblems_MotorFail, status);
}
// Engage and disengage faults have separate flags, and switching this one does not clear the
// other.
void ChangeClutchEngage(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.Drawworks.HoistingProblems_ClutchEngage, status);
}
void ChangeClutchDisengage(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.Drawworks.HoistingProblems_ClutchDisengage, status);
}

}  // namespace CHoistingProblems
