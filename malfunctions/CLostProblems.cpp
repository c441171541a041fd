/*
 * Schedules lost circulation and exports it with its flow rate. Coming due marks the record
 * executed and calls an empty switch, so the visible result is the changed status. The same
 * one-row table serves the four due tests and the JSON writer.
 */
#include "malfunctions/CLostProblems.h"

#include "core/SimulationVariables.h"
#include "malfunctions/ProblemGroup.h"
#include "malfunctions/ProblemSerialisers.h"

using JsonDocument::Json;

namespace CLostProblems {
namespace {

// The group's problems in record order.
constexpr ProblemGroup::Entry<LostProblemsType> kProblems[] = {
    {"LostCirculation", &LostProblemsType::LostCirculation, ChangeLostCirculation},
};

LostProblemsType& Group() { return data.Problems.LostProblems; }

}  // namespace

void ProcessLostProblemsDueTime(std::int32_t time) {
  ProblemGroup::DueTime(Group(), kProblems, time);
}
void ProcessLostProblemsDuePumpStrokes(std::int32_t strokes) {
  ProblemGroup::DuePumpStrokes(Group(), kProblems, strokes);
}
void ProcessLostProblemsDueVolumePumped(double volume) {
  ProblemGroup::DueVolumePumped(Group(), kProblems, volume);
}
void ProcessLostProblemsDueDistanceDrilled(double distance) {
  ProblemGroup::DueDistanceDrilled(Group(), kProblems, distance);
}

void LostProblemsToJson(Json& parent) {
  const auto& g = Group();
  Json o = Json::object();
  ProblemGroup::AddProblems(o, g, kProblems);
  // FlowRate is a plain number, not a Problem, so the table cannot carry it and it is added
  // separately. The due tests do not depend on it.
  JsonDocument::Add(o, "FlowRate", g.FlowRate);
  JsonDocument::AddMember(parent, "Configuration", std::move(o));
}

// Problems that fire and show in the document but act on nothing.
void ChangeLostCirculation(std::int32_t& /*status*/) {}

}  // namespace CLostProblems
