// Gauge and display failures: a failed gauge reads zero.
#pragma once

#include <cstdint>

#include "malfunctions/CProblemDifinition.h"

namespace CGaugesProblems {

// One schedule record per gauge, each with its own trigger kind, due value and status, so one
// gauge can wait on time while another waits on distance. In a default-constructed group every
// status is 0, which is off, so nothing comes due until a problem is armed.
struct GaugesProblemsType {
  CProblemDifinition::Problem WeightIndicator;
  CProblemDifinition::Problem RotaryRpm;
  CProblemDifinition::Problem RotaryTorque;
  CProblemDifinition::Problem StandPipePressure;
  CProblemDifinition::Problem CasingPressure;
  CProblemDifinition::Problem Pump1Strokes;
  CProblemDifinition::Problem Pump2Strokes;
  // Like MudTankVolume, ReturnMudFlow and PowerLimit, this one has a switch with an empty body:
  // firing changes the status here and sets no simulation flag.
  CProblemDifinition::Problem ReturnLineTemperature;
  CProblemDifinition::Problem TripTank;
  CProblemDifinition::Problem PitGainLoss;
  CProblemDifinition::Problem MudTankVolume;
  CProblemDifinition::Problem ReturnMudFlow;
  CProblemDifinition::Problem TorqueLimit;
  CProblemDifinition::Problem PowerLimit;
  CProblemDifinition::Problem AccumulatorPressure;
  CProblemDifinition::Problem ManifoldPressure;
  CProblemDifinition::Problem AnnularPressure;
  CProblemDifinition::Problem RigAirPressure;
  CProblemDifinition::Problem StandPipe1;
  CProblemDifinition::Problem StandPipe2;
  CProblemDifinition::Problem DrillPipePressure;
  CProblemDifinition::Problem ChokePosition;
  // Scheduled apart from CasingPressure and tied to its own flag, so the two can fail at different
  // moments.
  CProblemDifinition::Problem CasingPressure2;
};

// Fire every armed problem of the group due by the given kind, in record order.
void ProcessGaugesProblemsDueTime(std::int32_t time);
// Expects the running total, not the strokes since the last call, because the value is compared
// directly with the due value.
void ProcessGaugesProblemsDuePumpStrokes(std::int32_t strokes);
void ProcessGaugesProblemsDueVolumePumped(double volume);
void ProcessGaugesProblemsDueDistanceDrilled(double distance);

// Effect switches: status 3 turns the effect on, 0 off.
void ChangeWeightIndicator(std::int32_t& status);
// The group's constexpr table takes the address of each switch ahead of its definition, so these
// declarations must come first and keep the ProblemCallback signature.
void ChangeRotaryRpm(std::int32_t& status);
void ChangeRotaryTorque(std::int32_t& status);
void ChangeStandPipePressure(std::int32_t& status);
void ChangeCasingPressure(std::int32_t& status);
void ChangePump1Strokes(std::int32_t& status);
void ChangePump2Strokes(std::int32_t& status);
void ChangeReturnLineTemperature(std::int32_t& status);
void ChangeTripTank(std::int32_t& status);
void ChangePitGainLoss(std::int32_t& status);
void ChangeMudTankVolume(std::int32_t& status);
void ChangeReturnMudFlow(std::int32_t& status);
void ChangeTorqueLimit(std::int32_t& status);
void ChangePowerLimit(std::int32_t& status);
void ChangeAccumulatorPressure(std::int32_t& status);
void ChangeManifoldPressure(std::int32_t& status);
void ChangeAnnularPressure(std::int32_t& status);
void ChangeRigAirPressure(std::int32_t& status);
void ChangeStandPipe1(std::int32_t& status);
void ChangeStandPipe2(std::int32_t& status);
void ChangeDrillPipePressure(std::int32_t& status);
void ChangeChokePosition(std::int32_t& status);
void ChangeCasingPressure2(std::int32_t& status);

}  // namespace CGaugesProblems
