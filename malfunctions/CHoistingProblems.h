// Drawworks malfunctions.
#pragma once

#include <cstdint>

#include "malfunctions/CProblemDifinition.h"

namespace CHoistingProblems {

struct HoistingProblemsType {
  CProblemDifinition::Problem MotorFail;
  CProblemDifinition::Problem ClutchEngage;
  CProblemDifinition::Problem ClutchDisengage;
};

// Fire every armed problem of the group due by the given kind, in record order.
void ProcessHoistingProblemsDueTime(std::int32_t time);
void ProcessHoistingProblemsDuePumpStrokes(std::int32_t strokes);
void ProcessHoistingProblemsDueVolumePumped(double volume);
void ProcessHoistingProblemsDueDistanceDrilled(double distance);

// Effect switches: status 3 turns the effect on, 0 off.
void ChangeMotorFail(std::int32_t& status);
void ChangeClutchEngage(std::int32_t& status);
void ChangeClutchDisengage(std::int32_t& status);

}  // namespace CHoistingProblems
