/*
 * Schedules faults of the rig utilities, generators and SCRs, and exports their state. A due
 * problem is marked executed and its switch is called, but RigAir is the one whose switch reaches
 * a simulation flag; the others change nothing beyond their own status. The table rows follow the
 * order of the record's fields, and both firing and JSON output rely on it.
 */
#include "malfunctions/COtherProblems.h"

#include "core/SimulationVariables.h"
#include "malfunctions/ProblemGroup.h"
#include "malfunctions/ProblemSerialisers.h"

using JsonDocument::Json;

namespace COtherProblems {
namespace {

// The group's problems in record order.
constexpr ProblemGroup::Entry<OtherProblemsType> kProblems[] = {
    {"RigAlarm", &OtherProblemsType::RigAlarm, ChangeRigAlarm},
    {"RigWaterSupply", &OtherProblemsType::RigWaterSupply, ChangeRigWaterSupply},
    {"RigAir", &OtherProblemsType::RigAir, ChangeRigAir},
    {"Gen1", &OtherProblemsType::Gen1, ChangeGen1},
    {"Gen2", &OtherProblemsType::Gen2, ChangeGen2},
    {"Gen3", &OtherProblemsType::Gen3, ChangeGen3},
    {"Gen4", &OtherProblemsType::Gen4, ChangeGen4},
    {"Scr1", &OtherProblemsType::Scr1, ChangeScr1},
    {"Scr2", &OtherProblemsType::Scr2, ChangeScr2},
    {"Scr3", &OtherProblemsType::Scr3, ChangeScr3},
    {"Scr4", &OtherProblemsType::Scr4, ChangeScr4},
};

// The record is looked up in the shared data on each call, so a status changed elsewhere is seen
// by the next due test.
OtherProblemsType& Group() { return data.Problems.OtherProblems; }

}  // namespace

void ProcessOtherProblemsDueTime(std::int32_t time) {
  ProblemGroup::DueTime(Group(), kProblems, time);
}
void ProcessOtherProblemsDuePumpStrokes(std::int32_t strokes) {
  ProblemGroup::DuePumpStrokes(Group(), kProblems, strokes);
}
void ProcessOtherProblemsDueVolumePumped(double volume) {
  ProblemGroup::DueVolumePumped(Group(), kProblems, volume);
}
void ProcessOtherProblemsDueDistanceDrilled(double distance) {
  ProblemGroup::DueDistanceDrilled(Group(), kProblems, distance);
}

void OtherProblemsToJson(Json& parent) {
  const auto& g = Group();
  Json o = Json::object();
  ProblemGroup::AddProblems(o, g, kProblems);
  JsonDocument::AddMember(parent, "OtherProblems", std::move(o));
}

// The flag sits in the BOP state, as does the one for the rig air pressure gauge, but the two are
// separate: this problem does not switch the gauge flag, and a failed gauge does not switch this
// one.
void ChangeRigAir(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.BOP.OtherProblems_RigAir, status);
}

// Problems that fire and show in the document but act on nothing.
void ChangeRigAlarm(std::int32_t& /*status*/) {}
void ChangeRigWaterSupply(std::int32_t& /*status*/) {}
// Each generator and SCR has its own switch, so an effect added to one would not touch its
// neighbours.
void ChangeGen1(std::int32_t& /*status*/) {}
void ChangeGen2(std::int32_t& /*status*/) {}
void ChangeGen3(std::int32_t& /*status*/) {}
void ChangeGen4(std::int32_t& /*status*/) {}
void ChangeScr1(std::int32_t& /*status*/) {}
void ChangeScr2(std::int32_t& /*status*/) {}
void ChangeScr3(std::int32_t& /*status*/) {}
void ChangeScr4(std::int32_t& /*status*/) {}

}  // namespace COtherProblems
