/*
 * Ties two nozzle malfunctions to the fluid-flow state. Each table row pairs a problem record with
 * its name and effect switch, and the four due functions pass the table and a current reading to
 * the shared group code. A switch then changes one flag in the flow state, and the JSON writer
 * reads the same records.
 */
#include "malfunctions/CBitProblems.h"

#include "core/SimulationVariables.h"
#include "malfunctions/ProblemGroup.h"
#include "malfunctions/ProblemSerialisers.h"

using JsonDocument::Json;

namespace CBitProblems {
namespace {

// The group's problems in record order.
constexpr ProblemGroup::Entry<BitProblemsType> kProblems[] = {
    {"PlugJets", &BitProblemsType::PlugJets, ChangePlugJets},
    {"JetWashout", &BitProblemsType::JetWashout, ChangeJetWashout},
};

BitProblemsType& Group() { return data.Problems.BitProblems; }

}  // namespace

void ProcessBitProblemsDueTime(std::int32_t time) {
  ProblemGroup::DueTime(Group(), kProblems, time);
}
void ProcessBitProblemsDuePumpStrokes(std::int32_t strokes) {
  ProblemGroup::DuePumpStrokes(Group(), kProblems, strokes);
}
void ProcessBitProblemsDueVolumePumped(double volume) {
  ProblemGroup::DueVolumePumped(Group(), kProblems, volume);
}
void ProcessBitProblemsDueDistanceDrilled(double distance) {
  ProblemGroup::DueDistanceDrilled(Group(), kProblems, distance);
}

// Members are named by hand, so a row added to kProblems stays out of the document until it gets a
// line here.
void BitProblemsToJson(Json& parent) {
  const auto& g = Group();
  Json o = Json::object();
  // The washout is written before the plug, problems and counts alike.
  CProblemDifinition::ProblemToJson(o, "JetWashout", g.JetWashout);
  CProblemDifinition::ProblemToJson(o, "PlugJets", g.PlugJets);
  JsonDocument::Add(o, "JetWashoutCount", g.JetWashoutCount);
  JsonDocument::Add(o, "PlugJetsCount", g.PlugJetsCount);
  JsonDocument::AddMember(parent, "BitProblems", std::move(o));
}

// Switches only the flag; how many nozzles are lost stays in PlugJetsCount, which is not touched
// here.
void ChangePlugJets(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.FluidFlow.BitProblems_PlugJets, status);
}
void ChangeJetWashout(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.FluidFlow.BitProblems_JetWashout, status);
}

}  // namespace CBitProblems
