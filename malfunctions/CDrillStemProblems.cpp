/*
 * Lets the drag and torque malfunctions of the string come due and appear in the document, without
 * changing the simulation. The table links each record to its name and switch, and the due
 * functions hand it to the shared group code. All three switches are empty, so no drag or torque
 * value changes here.
 */
#include "malfunctions/CDrillStemProblems.h"

#include "core/SimulationVariables.h"
#include "malfunctions/ProblemGroup.h"
#include "malfunctions/ProblemSerialisers.h"

using JsonDocument::Json;

namespace CDrillStemProblems {
namespace {

// The group's problems in record order.
constexpr ProblemGroup::Entry<DrillStemsProblemsType> kProblems[] = {
    {"StringDragIncrease", &DrillStemsProblemsType::StringDragIncrease, ChangeStringDragIncrease},
    {"StringTorqueIncrease", &DrillStemsProblemsType::StringTorqueIncrease, ChangeStringTorqueIncrease},
    {"StringTorqueFluctuation", &DrillStemsProblemsType::StringTorqueFluctuation, ChangeStringTorqueFluctuation},
};

DrillStemsProblemsType& Group() { return data.Problems.DrillStemsProblems; }

}  // namespace

void ProcessDrillStemProblemsDueTime(std::int32_t time) {
  ProblemGroup::DueTime(Group(), kProblems, time);
}
void ProcessDrillStemProblemsDuePumpStrokes(std::int32_t strokes) {
  ProblemGroup::DuePumpStrokes(Group(), kProblems, strokes);
}
void ProcessDrillStemProblemsDueVolumePumped(double volume) {
  ProblemGroup::DueVolumePumped(Group(), kProblems, volume);
}
void ProcessDrillStemProblemsDueDistanceDrilled(double distance) {
  ProblemGroup::DueDistanceDrilled(Group(), kProblems, distance);
}

void DrillStemProblemsToJson(Json& parent) {
  const auto& g = Group();
  Json o = Json::object();
  ProblemGroup::AddProblems(o, g, kProblems);
  // The two times are plain numbers, not problem records, so the table cannot carry them and they
  // are added by hand.
  JsonDocument::Add(o, "StringDragIncreaseTime", g.StringDragIncreaseTime);
  JsonDocument::Add(o, "StringTorqueIncreaseTime", g.StringTorqueIncreaseTime);
  // The key has an "s" after "DrillStem" that the function names lack; altering it would change
  // the document.
  JsonDocument::AddMember(parent, "DrillStemsProblems", std::move(o));
}

// Problems that fire and show in the document but act on nothing.
void ChangeStringDragIncrease(std::int32_t& /*status*/) {}
// Empty, but its table row still refers to it.
void ChangeStringTorqueIncrease(std::int32_t& /*status*/) {}
void ChangeStringTorqueFluctuation(std::int32_t& /*status*/) {}

}  // namespace CDrillStemProblems
