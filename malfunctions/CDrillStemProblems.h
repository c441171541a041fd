// Drill-string drag and torque malfunctions.
#pragma once

#include <cstdint>

#include "malfunctions/CProblemDifinition.h"

namespace CDrillStemProblems {

struct DrillStemsProblemsType {
  CProblemDifinition::Problem StringDragIncrease;
  CProblemDifinition::Problem StringTorqueIncrease;
  CProblemDifinition::Problem StringTorqueFluctuation;
  double StringDragIncreaseTime = 0.0;  // carried into the document
  double StringTorqueIncreaseTime = 0.0;  // carried into the document
};

// Fire every armed problem of the group due by the given kind, in record order.
void ProcessDrillStemProblemsDueTime(std::int32_t time);
void ProcessDrillStemProblemsDuePumpStrokes(std::int32_t strokes);
void ProcessDrillStemProblemsDueVolumePumped(double volume);
void ProcessDrillStemProblemsDueDistanceDrilled(double distance);

// Effect switches: status 3 turns the effect on, 0 off.
void ChangeStringDragIncrease(std::int32_t& status);
void ChangeStringTorqueIncrease(std::int32_t& status);
void ChangeStringTorqueFluctuation(std::int32_t& status);

}  // namespace CDrillStemProblems
