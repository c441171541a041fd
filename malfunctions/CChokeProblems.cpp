/*
 * Drives the choke malfunctions from one table that the four due functions and the JSON writer
 * share. When a problem's switch is called, it changes a flag in one of two places: hydraulic
 * chokes and the panel air supply use the choke state, manual chokes use the fluid-flow state.
 * Washouts also set a mark on the choke manifold equipment. The two manual choke failures have
 * empty switches.
 */
#include "malfunctions/CChokeProblems.h"

#include "core/SimulationVariables.h"
#include "malfunctions/ProblemGroup.h"
#include "malfunctions/ProblemSerialisers.h"

using JsonDocument::Json;

namespace CChokeProblems {
namespace {

// The group's problems in record order.
constexpr ProblemGroup::Entry<ChokeProblemsType> kProblems[] = {
    {"HydraulicChoke1Plugged", &ChokeProblemsType::HydraulicChoke1Plugged, ChangeHydraulicChoke1Plugged},
    {"HydraulicChoke1Fail", &ChokeProblemsType::HydraulicChoke1Fail, ChangeHydraulicChoke1Fail},
    {"HydraulicChoke1Washout", &ChokeProblemsType::HydraulicChoke1Washout, ChangeHydraulicChoke1Washout},
    {"HydraulicChoke2Plugged", &ChokeProblemsType::HydraulicChoke2Plugged, ChangeHydraulicChoke2Plugged},
    {"HydraulicChoke2Fail", &ChokeProblemsType::HydraulicChoke2Fail, ChangeHydraulicChoke2Fail},
    {"HydraulicChoke2Washout", &ChokeProblemsType::HydraulicChoke2Washout, ChangeHydraulicChoke2Washout},
    {"ManualChoke1Plugged", &ChokeProblemsType::ManualChoke1Plugged, ChangeManualChoke1Plugged},
    {"ManualChoke1Fail", &ChokeProblemsType::ManualChoke1Fail, ChangeManualChoke1Fail},
    {"ManualChoke1Washout", &ChokeProblemsType::ManualChoke1Washout, ChangeManualChoke1Washout},
    {"ManualChoke2Plugged", &ChokeProblemsType::ManualChoke2Plugged, ChangeManualChoke2Plugged},
    {"ManualChoke2Fail", &ChokeProblemsType::ManualChoke2Fail, ChangeManualChoke2Fail},
    {"ManualChoke2Washout", &ChokeProblemsType::ManualChoke2Washout, ChangeManualChoke2Washout},
    {"ChokePanelAirFail", &ChokeProblemsType::ChokePanelAirFail, ChangeChokePanelAirFail},
};

// The plug percentages live in this same group but have no table row, since rows point only at
// problem records.
ChokeProblemsType& Group() { return data.Problems.ChokeProblems; }

}  // namespace

void ProcessChokeProblemsDueTime(std::int32_t time) {
  ProblemGroup::DueTime(Group(), kProblems, time);
}
void ProcessChokeProblemsDuePumpStrokes(std::int32_t strokes) {
  ProblemGroup::DuePumpStrokes(Group(), kProblems, strokes);
}
void ProcessChokeProblemsDueVolumePumped(double volume) {
  ProblemGroup::DueVolumePumped(Group(), kProblems, volume);
}
void ProcessChokeProblemsDueDistanceDrilled(double distance) {
  ProblemGroup::DueDistanceDrilled(Group(), kProblems, distance);
}

void ChokeProblemsToJson(Json& parent) {
  const auto& g = Group();
  Json o = Json::object();
  // Covers the thirteen problem records in the table and nothing else in the group.
  ProblemGroup::AddProblems(o, g, kProblems);
  // The plug percentages size the effect only; they stay out of the document.
  JsonDocument::AddMember(parent, "ChokeProblems", std::move(o));
}

// Turns the plug on or off without passing on its size; HydraulicChoke1PlugPercent is a separate
// field that this switch neither reads nor resets.
void ChangeHydraulicChoke1Plugged(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.Choke.ChokeProblems_HydraulicChoke1Plugged, status);
}
void ChangeHydraulicChoke1Fail(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.Choke.ChokeProblems_HydraulicChoke1Fail, status);
}
// A washout has two targets, the flag in the choke state and the manifold's own mark. Handing both
// to one call puts them under the same status, so a change to one target should keep the other in
// step.
void ChangeHydraulicChoke1Washout(std::int32_t& status) {
  ProblemGroup::SwitchFlagAndMark(data.State.Choke.ChokeProblems_HydraulicChoke1Washout,
                                  data.Equipments.ChokeManifold.HyChock1OnProblem, status);
}
void ChangeHydraulicChoke2Plugged(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.Choke.ChokeProblems_HydraulicChoke2Plugged, status);
}
void ChangeHydraulicChoke2Fail(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.Choke.ChokeProblems_HydraulicChoke2Fail, status);
}
void ChangeHydraulicChoke2Washout(std::int32_t& status) {
  ProblemGroup::SwitchFlagAndMark(data.State.Choke.ChokeProblems_HydraulicChoke2Washout,
                                  data.Equipments.ChokeManifold.HyChock2OnProblem, status);
}
// Manual choke flags belong to the fluid-flow state, not the choke state used by the hydraulic
// ones; code looking for them under State.Choke would miss them.
void ChangeManualChoke1Plugged(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.FluidFlow.ChokeProblems_ManualChoke1Plugged, status);
}
// Choke 1 is the left manual choke, hence the left mark on the manifold.
void ChangeManualChoke1Washout(std::int32_t& status) {
  ProblemGroup::SwitchFlagAndMark(data.State.FluidFlow.ChokeProblems_ManualChoke1Washout,
                                  data.Equipments.ChokeManifold.LeftManChokeOnProblem, status);
}
void ChangeManualChoke2Plugged(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.FluidFlow.ChokeProblems_ManualChoke2Plugged, status);
}
// Choke 2 pairs with the right mark; swapping the two would show the washout on the wrong side
// while the flow flag still named this choke.
void ChangeManualChoke2Washout(std::int32_t& status) {
  ProblemGroup::SwitchFlagAndMark(data.State.FluidFlow.ChokeProblems_ManualChoke2Washout,
                                  data.Equipments.ChokeManifold.RightManChokeOnProblem, status);
}
// One flag stands for the whole panel, with no separate flag per choke and no manifold mark.
void ChangeChokePanelAirFail(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.Choke.ChokeProblems_ChokePanelAirFail, status);
}

// Problems that fire and show in the document but act on nothing.
void ChangeManualChoke1Fail(std::int32_t& /*status*/) {}
// Kept because its table row needs a function to point at; a manual choke failure changes neither
// the flow flags nor the manifold marks.
void ChangeManualChoke2Fail(std::int32_t& /*status*/) {}

}  // namespace CChokeProblems
