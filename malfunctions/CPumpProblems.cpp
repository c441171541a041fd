/*
 * Schedules power and pop-off valve faults for two mud pumps and the cement pump. A due problem is
 * marked executed and its switch acts on a flag of the pump concerned. All three pumps are reached
 * through the same Pump(n) accessor, so the number in each switch decides which machine fails. The
 * table drives both the due tests and the JSON output.
 */
#include "malfunctions/CPumpProblems.h"

#include "core/SimulationVariables.h"
#include "malfunctions/ProblemGroup.h"
#include "malfunctions/ProblemSerialisers.h"

using JsonDocument::Json;

namespace CPumpProblems {
namespace {

// The group's problems in record order.
constexpr ProblemGroup::Entry<PumpProblemsType> kProblems[] = {
    {"Pump1PowerFail", &PumpProblemsType::Pump1PowerFail, ChangePump1PowerFail},
    {"Pump1BlowPopOffValve", &PumpProblemsType::Pump1BlowPopOffValve, ChangePump1BlowPopOffValve},
    {"Pump2PowerFail", &PumpProblemsType::Pump2PowerFail, ChangePump2PowerFail},
    {"Pump2BlowPopOffValve", &PumpProblemsType::Pump2BlowPopOffValve, ChangePump2BlowPopOffValve},
    {"CementPumpPowerFail", &PumpProblemsType::CementPumpPowerFail, ChangeCementPumpPowerFail},
    {"CementPumpBlowPopOffValve", &PumpProblemsType::CementPumpBlowPopOffValve, ChangeCementPumpBlowPopOffValve},
};

PumpProblemsType& Group() { return data.Problems.PumpProblems; }

}  // namespace

// Table order decides what happens first when several problems come due in one call: with due
// values 30 and 20 and a time of 30, Pump1PowerFail still fires before Pump1BlowPopOffValve.
void ProcessPumpProblemsDueTime(std::int32_t time) {
  ProblemGroup::DueTime(Group(), kProblems, time);
}
void ProcessPumpProblemsDuePumpStrokes(std::int32_t strokes) {
  ProblemGroup::DuePumpStrokes(Group(), kProblems, strokes);
}
void ProcessPumpProblemsDueVolumePumped(double volume) {
  ProblemGroup::DueVolumePumped(Group(), kProblems, volume);
}
void ProcessPumpProblemsDueDistanceDrilled(double distance) {
  ProblemGroup::DueDistanceDrilled(Group(), kProblems, distance);
}

void PumpProblemsToJson(Json& parent) {
  const auto& g = Group();
  Json o = Json::object();
  ProblemGroup::AddProblems(o, g, kProblems);
  JsonDocument::AddMember(parent, "PumpProblems", std::move(o));
}

void ChangePump1PowerFail(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.Pumps.Pump(1).PowerFail, status);
}
// Power and valve faults are separate flags of one pump, so both can be on together.
void ChangePump1BlowPopOffValve(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.Pumps.Pump(1).BlowPopOffValve, status);
}
void ChangePump2PowerFail(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.Pumps.Pump(2).PowerFail, status);
}
void ChangePump2BlowPopOffValve(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.Pumps.Pump(2).BlowPopOffValve, status);
}
// The cement pump is pump 3; the problem's name carries no number, so this mapping lives in the
// two cement pump switches.
void ChangeCementPumpPowerFail(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.Pumps.Pump(3).PowerFail, status);
}
void ChangeCementPumpBlowPopOffValve(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.Pumps.Pump(3).BlowPopOffValve, status);
}

}  // namespace CPumpProblems
