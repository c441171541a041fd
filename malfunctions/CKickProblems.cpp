/*
 * Schedules the kick and exports it together with its settings. When the kick comes due its record
 * is marked executed, but its switch is empty, so no simulation flag is set from here. The
 * settings go into the document and take no part in the due test.
 */
#include "malfunctions/CKickProblems.h"

#include "core/SimulationVariables.h"
#include "malfunctions/ProblemGroup.h"
#include "malfunctions/ProblemSerialisers.h"

using JsonDocument::Json;

namespace CKickProblems {
namespace {

// The group's problems in record order.
constexpr ProblemGroup::Entry<KickProblemsType> kProblems[] = {
    {"Kick", &KickProblemsType::Kick, ChangeKick},
};

KickProblemsType& Group() { return data.Problems.KickProblems; }

}  // namespace

void ProcessKickProblemsDueTime(std::int32_t time) {
  ProblemGroup::DueTime(Group(), kProblems, time);
}
void ProcessKickProblemsDuePumpStrokes(std::int32_t strokes) {
  ProblemGroup::DuePumpStrokes(Group(), kProblems, strokes);
}
void ProcessKickProblemsDueVolumePumped(double volume) {
  ProblemGroup::DueVolumePumped(Group(), kProblems, volume);
}
void ProcessKickProblemsDueDistanceDrilled(double distance) {
  ProblemGroup::DueDistanceDrilled(Group(), kProblems, distance);
}

void KickProblemsToJson(Json& parent) {
  const auto& g = Group();
  Json o = Json::object();
  ProblemGroup::AddProblems(o, g, kProblems);
  // The table covers Problem fields only, so the settings are added by hand to the same object.
  // Their keys are literals: renaming a field leaves the document unchanged, and a new setting
  // needs its own line here.
  JsonDocument::Add(o, "FluidType", g.FluidType);
  JsonDocument::Add(o, "FlowRate", g.FlowRate);
  JsonDocument::Add(o, "OverBalancePressure", g.OverBalancePressure);
  JsonDocument::Add(o, "IsAutoMigrationRateSelected", g.IsAutoMigrationRateSelected);
  JsonDocument::Add(o, "AutoMigrationRate", g.AutoMigrationRate);
  JsonDocument::AddMember(parent, "KickProblems", std::move(o));
}

// Problems that fire and show in the document but act on nothing.
void ChangeKick(std::int32_t& /*status*/) {}

}  // namespace CKickProblems
