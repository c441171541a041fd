// Solids-control and degassing equipment failures.
#pragma once

#include <cstdint>

#include "malfunctions/CProblemDifinition.h"

namespace CMudTreatmentProblems {

struct MudTreatmentProblemsType {
  CProblemDifinition::Problem Degasser;
  CProblemDifinition::Problem ShaleShaker;
  CProblemDifinition::Problem Desander;
  CProblemDifinition::Problem Desilter;
};

// Fire every armed problem of the group due by the given kind, in record order.
void ProcessMudTreatmentProblemsDueTime(std::int32_t time);
void ProcessMudTreatmentProblemsDuePumpStrokes(std::int32_t strokes);
void ProcessMudTreatmentProblemsDueVolumePumped(double volume);
void ProcessMudTreatmentProblemsDueDistanceDrilled(double distance);

// Effect switches: status 3 turns the effect on, 0 off.
void ChangeDegasser(std::int32_t& status);
void ChangeShaleShaker(std::int32_t& status);
void ChangeDesander(std::int32_t& status);
void ChangeDesilter(std::int32_t& status);

}  // namespace CMudTreatmentProblems
