// Rotary table malfunctions.
#pragma once

#include <cstdint>

#include "malfunctions/CProblemDifinition.h"

namespace CRotaryProblems {

struct RotaryProblemsType {
  CProblemDifinition::Problem MotorFail;
  CProblemDifinition::Problem OverideTorqueLimit;
};

// Fire every armed problem of the group due by the given kind, in record order.
void ProcessRotaryProblemsDueTime(std::int32_t time);
void ProcessRotaryProblemsDuePumpStrokes(std::int32_t strokes);
void ProcessRotaryProblemsDueVolumePumped(double volume);
void ProcessRotaryProblemsDueDistanceDrilled(double distance);

// Effect switches: status 3 turns the effect on, 0 off.
void ChangeMotorFail(std::int32_t& status);
void ChangeOverideTorqueLimit(std::int32_t& status);

}  // namespace CRotaryProblems
