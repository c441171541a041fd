/*
 * Connects the gauge malfunctions to the simulation flags that carry their effects. One table
 * links each record field to its document key and its switch function; the due tests and the JSON
 * writer both use it, so a new problem needs a field, a row and a switch. The caller passes a
 * running time, stroke count, volume or distance, and a problem that comes due is marked executed
 * before its switch runs. Record and flags both live in the shared data object, with no copy kept
 * here.
 */
#include "malfunctions/CGaugesProblems.h"

#include "core/SimulationVariables.h"
#include "malfunctions/ProblemGroup.h"
#include "malfunctions/ProblemSerialisers.h"

using JsonDocument::Json;

namespace CGaugesProblems {
namespace {

// The group's problems in record order.
constexpr ProblemGroup::Entry<GaugesProblemsType> kProblems[] = {
    {"WeightIndicator", &GaugesProblemsType::WeightIndicator, ChangeWeightIndicator},
    {"RotaryRpm", &GaugesProblemsType::RotaryRpm, ChangeRotaryRpm},
    {"RotaryTorque", &GaugesProblemsType::RotaryTorque, ChangeRotaryTorque},
    {"StandPipePressure", &GaugesProblemsType::StandPipePressure, ChangeStandPipePressure},
    {"CasingPressure", &GaugesProblemsType::CasingPressure, ChangeCasingPressure},
    {"Pump1Strokes", &GaugesProblemsType::Pump1Strokes, ChangePump1Strokes},
    {"Pump2Strokes", &GaugesProblemsType::Pump2Strokes, ChangePump2Strokes},
    {"ReturnLineTemperature", &GaugesProblemsType::ReturnLineTemperature, ChangeReturnLineTemperature},
    {"TripTank", &GaugesProblemsType::TripTank, ChangeTripTank},
    {"PitGainLoss", &GaugesProblemsType::PitGainLoss, ChangePitGainLoss},
    {"MudTankVolume", &GaugesProblemsType::MudTankVolume, ChangeMudTankVolume},
    {"ReturnMudFlow", &GaugesProblemsType::ReturnMudFlow, ChangeReturnMudFlow},
    {"TorqueLimit", &GaugesProblemsType::TorqueLimit, ChangeTorqueLimit},
    {"PowerLimit", &GaugesProblemsType::PowerLimit, ChangePowerLimit},
    {"AccumulatorPressure", &GaugesProblemsType::AccumulatorPressure, ChangeAccumulatorPressure},
    {"ManifoldPressure", &GaugesProblemsType::ManifoldPressure, ChangeManifoldPressure},
    {"AnnularPressure", &GaugesProblemsType::AnnularPressure, ChangeAnnularPressure},
    {"RigAirPressure", &GaugesProblemsType::RigAirPressure, ChangeRigAirPressure},
    {"StandPipe1", &GaugesProblemsType::StandPipe1, ChangeStandPipe1},
    {"StandPipe2", &GaugesProblemsType::StandPipe2, ChangeStandPipe2},
    {"DrillPipePressure", &GaugesProblemsType::DrillPipePressure, ChangeDrillPipePressure},
    {"ChokePosition", &GaugesProblemsType::ChokePosition, ChangeChokePosition},
    {"CasingPressure2", &GaugesProblemsType::CasingPressure2, ChangeCasingPressure2},
};

// Returns a reference, not a copy, because firing has to write the executed status back into the
// record that later calls test.
GaugesProblemsType& Group() { return data.Problems.GaugesProblems; }

}  // namespace

// Time is one of four independent triggers: a problem waiting on strokes, volume or distance is
// passed over here even when its due value is below the given time.
void ProcessGaugesProblemsDueTime(std::int32_t time) {
  ProblemGroup::DueTime(Group(), kProblems, time);
}
// Strokes are whole counts, so the fraction of a due value is dropped: with DueValue 250.8 the
// problem fires at 250 strokes.
void ProcessGaugesProblemsDuePumpStrokes(std::int32_t strokes) {
  ProblemGroup::DuePumpStrokes(Group(), kProblems, strokes);
}
// Volume is compared without truncation, so a DueValue of 250.8 is not reached at 250.0 and fires
// from 250.8 on.
void ProcessGaugesProblemsDueVolumePumped(double volume) {
  ProblemGroup::DueVolumePumped(Group(), kProblems, volume);
}
void ProcessGaugesProblemsDueDistanceDrilled(double distance) {
  ProblemGroup::DueDistanceDrilled(Group(), kProblems, distance);
}

// Reads the live record through a const reference, so writing the document cannot alter a status.
// The object is filled first and attached to the parent in one step.
void GaugesProblemsToJson(Json& parent) {
  const auto& g = Group();
  Json o = Json::object();
  ProblemGroup::AddProblems(o, g, kProblems);
  JsonDocument::AddMember(parent, "GaugesProblems", std::move(o));
}

// The flag belongs to the torque and drag state: the problem record keeps the schedule, while this
// flag carries the effect.
void ChangeWeightIndicator(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.TorqueDrag.GaugesProblems_WeightIndicator, status);
}
void ChangeRotaryRpm(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.RotaryTable.GaugesProblems_RotaryRpm, status);
}
void ChangeRotaryTorque(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.RotaryTable.GaugesProblems_RotaryTorque, status);
}
void ChangeStandPipePressure(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.MudSystem.GaugesProblems_StandPipePressure, status);
}
void ChangeCasingPressure(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.FluidFlow.GaugesProblems_CasingPressure, status);
}
// The stroke gauge flag is held per pump, so failing the gauge of pump 1 leaves the flag of pump 2
// alone.
void ChangePump1Strokes(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.Pumps.Pump(1).StrokesGaugeFail, status);
}
void ChangePump2Strokes(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.Pumps.Pump(2).StrokesGaugeFail, status);
}
void ChangeTripTank(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.MudSystem.GaugesProblems_TripTank, status);
}
void ChangePitGainLoss(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.MudSystem.GaugesProblems_PitGainLoss, status);
}
// Distinct from the torque limit override in CRotaryProblems, which switches another flag of the
// same RotaryTable state.
void ChangeTorqueLimit(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.RotaryTable.GaugesProblems_TorqueLimit, status);
}
void ChangeAccumulatorPressure(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.BOP.GaugesProblems_AccumulatorPressure, status);
}
void ChangeManifoldPressure(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.BOP.GaugesProblems_ManifoldPressure, status);
}
void ChangeAnnularPressure(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.BOP.GaugesProblems_AnnularPressure, status);
}
void ChangeRigAirPressure(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.BOP.GaugesProblems_RigAirPressure, status);
}
void ChangeStandPipe1(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.MudSystem.GaugesProblems_StandPipe1, status);
}
void ChangeStandPipe2(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.MudSystem.GaugesProblems_StandPipe2, status);
}
void ChangeDrillPipePressure(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.MudSystem.GaugesProblems_DrillPipePressure, status);
}
void ChangeChokePosition(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.Choke.GaugesProblems_ChokePosition, status);
}
void ChangeCasingPressure2(std::int32_t& status) {
  ProblemGroup::SwitchFlag(data.State.FluidFlow.GaugesProblems_CasingPressure2, status);
}

// Problems that fire and show in the document but act on nothing.
void ChangeReturnLineTemperature(std::int32_t& /*status*/) {}
// The table row still names this function, so a due problem goes to executed status even though no
// flag changes.
void ChangeMudTankVolume(std::int32_t& /*status*/) {}
void ChangeReturnMudFlow(std::int32_t& /*status*/) {}
void ChangePowerLimit(std::int32_t& /*status*/) {}

}  // namespace CGaugesProblems
