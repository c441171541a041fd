/*
 * Schedules the failures of the mud treatment equipment and reports them in the document. All four
 * switches are empty, so a problem that comes due changes its own status and no simulation flag.
 * The table still gives each one a key and a callback, which lets this group run through the same
 * firing path as groups that do have effects.
 */
#include "malfunctions/CMudTreatmentProblems.h"

#include "core/SimulationVariables.h"
#include "malfunctions/ProblemGroup.h"
#include "malfunctions/ProblemSerialisers.h"

using JsonDocument::Json;

namespace CMudTreatmentProblems {
namespace {

// The group's problems in record order.
constexpr ProblemGroup::Entry<MudTreatmentProblemsType> kProblems[] = {
    {"Degasser", &MudTreatmentProblemsType::Degasser, ChangeDegasser},
    {"ShaleShaker", &MudTreatmentProblemsType::ShaleShaker, ChangeShaleShaker},
    {"Desander", &MudTreatmentProblemsType::Desander, ChangeDesander},
    {"Desilter", &MudTreatmentProblemsType::Desilter, ChangeDesilter},
};

MudTreatmentProblemsType& Group() { return data.Problems.MudTreatmentProblems; }

}  // namespace

// Time counts in whole units, so a due value of 59.9 is already reached when time is 59.
void ProcessMudTreatmentProblemsDueTime(std::int32_t time) {
  ProblemGroup::DueTime(Group(), kProblems, time);
}
void ProcessMudTreatmentProblemsDuePumpStrokes(std::int32_t strokes) {
  ProblemGroup::DuePumpStrokes(Group(), kProblems, strokes);
}
void ProcessMudTreatmentProblemsDueVolumePumped(double volume) {
  ProblemGroup::DueVolumePumped(Group(), kProblems, volume);
}
void ProcessMudTreatmentProblemsDueDistanceDrilled(double distance) {
  ProblemGroup::DueDistanceDrilled(Group(), kProblems, distance);
}

void MudTreatmentProblemsToJson(Json& parent) {
  const auto& g = Group();
  Json o = Json::object();
  ProblemGroup::AddProblems(o, g, kProblems);
  JsonDocument::AddMember(parent, "MudTreatmentProblems", std::move(o));
}

// Problems that fire and show in the document but act on nothing.
void ChangeDegasser(std::int32_t& /*status*/) {}
// Being a real function rather than a null slot, it gives an effect a place to go without a change
// to the table.
void ChangeShaleShaker(std::int32_t& /*status*/) {}
void ChangeDesander(std::int32_t& /*status*/) {}
void ChangeDesilter(std::int32_t& /*status*/) {}

}  // namespace CMudTreatmentProblems
