// Lost circulation; its document object is keyed "Configuration".
#pragma once

#include <cstdint>

#include "malfunctions/CProblemDifinition.h"

namespace CLostProblems {

struct LostProblemsType {
  CProblemDifinition::Problem LostCirculation;
  double FlowRate = 0.0;  // carried into the document
};

// Fire every armed problem of the group due by the given kind, in record order.
void ProcessLostProblemsDueTime(std::int32_t time);
void ProcessLostProblemsDuePumpStrokes(std::int32_t strokes);
void ProcessLostProblemsDueVolumePumped(double volume);
void ProcessLostProblemsDueDistanceDrilled(double distance);

// Effect switches: status 3 turns the effect on, 0 off.
void ChangeLostCirculation(std::int32_t& status);

}  // namespace CLostProblems
