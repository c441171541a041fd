// Mud pump and cement pump malfunctions.
#pragma once

#include <cstdint>

#include "malfunctions/CProblemDifinition.h"

namespace CPumpProblems {

struct PumpProblemsType {
  CProblemDifinition::Problem Pump1PowerFail;
  CProblemDifinition::Problem Pump1BlowPopOffValve;
  CProblemDifinition::Problem Pump2PowerFail;
  CProblemDifinition::Problem Pump2BlowPopOffValve;
  CProblemDifinition::Problem CementPumpPowerFail;
  CProblemDifinition::Problem CementPumpBlowPopOffValve;
};

// Fire every armed problem of the group due by the given kind, in record order.
void ProcessPumpProblemsDueTime(std::int32_t time);
void ProcessPumpProblemsDuePumpStrokes(std::int32_t strokes);
void ProcessPumpProblemsDueVolumePumped(double volume);
void ProcessPumpProblemsDueDistanceDrilled(double distance);

// Effect switches: status 3 turns the effect on, 0 off.
void ChangePump1PowerFail(std::int32_t& status);
void ChangePump1BlowPopOffValve(std::int32_t& status);
void ChangePump2PowerFail(std::int32_t& status);
void ChangePump2BlowPopOffValve(std::int32_t& status);
void ChangeCementPumpPowerFail(std::int32_t& status);
void ChangeCementPumpBlowPopOffValve(std::int32_t& status);

}  // namespace CPumpProblems
