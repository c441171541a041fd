// The formation kick and its settings (carried into the document).
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"
#include "malfunctions/CProblemDifinition.h"

namespace CKickProblems {

struct KickProblemsType {
  CProblemDifinition::Problem Kick;
  std::int32_t FluidType = 0;
  std::int32_t FlowRate = 0;
  std::int32_t OverBalancePressure = 0;
  Logical IsAutoMigrationRateSelected;
  double AutoMigrationRate = 0.0;
};

// Fire every armed problem of the group due by the given kind, in record order.
void ProcessKickProblemsDueTime(std::int32_t time);
void ProcessKickProblemsDuePumpStrokes(std::int32_t strokes);
void ProcessKickProblemsDueVolumePumped(double volume);
void ProcessKickProblemsDueDistanceDrilled(double distance);

// Effect switches: status 3 turns the effect on, 0 off.
void ChangeKick(std::int32_t& status);

}  // namespace CKickProblems
