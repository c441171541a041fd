// Bit nozzle malfunctions and how many nozzles they take.
#pragma once

#include <cstdint>

#include "malfunctions/CProblemDifinition.h"

namespace CBitProblems {

struct BitProblemsType {
  CProblemDifinition::Problem PlugJets;  // nozzles plugged
  CProblemDifinition::Problem JetWashout;  // nozzles washed out
  std::int32_t PlugJetsCount = 0;  // nozzles taken off the bit while PlugJets is on
  std::int32_t JetWashoutCount = 0;  // nozzles that each add half a nozzle area while JetWashout is on
};

// Fire every armed problem of the group due by the given kind, in record order.
void ProcessBitProblemsDueTime(std::int32_t time);
void ProcessBitProblemsDuePumpStrokes(std::int32_t strokes);
void ProcessBitProblemsDueVolumePumped(double volume);
void ProcessBitProblemsDueDistanceDrilled(double distance);

// Effect switches: status 3 turns the effect on, 0 off.
void ChangePlugJets(std::int32_t& status);
void ChangeJetWashout(std::int32_t& status);

}  // namespace CBitProblems
