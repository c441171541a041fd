// Hydraulic and manual choke malfunctions and the choke panel air supply.
#pragma once

#include <cstdint>

#include "malfunctions/CProblemDifinition.h"

namespace CChokeProblems {

struct ChokeProblemsType {
  CProblemDifinition::Problem HydraulicChoke1Plugged;
  CProblemDifinition::Problem HydraulicChoke1Fail;  // ignores the panel
  CProblemDifinition::Problem HydraulicChoke1Washout;
  std::int32_t HydraulicChoke1PlugPercent = 0;  // share of the choke the plug closes, 0 to 100
  CProblemDifinition::Problem HydraulicChoke2Plugged;
  CProblemDifinition::Problem HydraulicChoke2Fail;
  CProblemDifinition::Problem HydraulicChoke2Washout;
  std::int32_t HydraulicChoke2PlugPercent = 0;
  CProblemDifinition::Problem ManualChoke1Plugged;  // left manual choke
  CProblemDifinition::Problem ManualChoke1Fail;
  CProblemDifinition::Problem ManualChoke1Washout;
  std::int32_t ManualChoke1PlugPercent = 0;  // share of the opening the plug takes, 0 to 100
  CProblemDifinition::Problem ManualChoke2Plugged;  // right manual choke
  CProblemDifinition::Problem ManualChoke2Fail;
  CProblemDifinition::Problem ManualChoke2Washout;
  std::int32_t ManualChoke2PlugPercent = 0;
  CProblemDifinition::Problem ChokePanelAirFail;
};

// Fire every armed problem of the group due by the given kind, in record order.
void ProcessChokeProblemsDueTime(std::int32_t time);
void ProcessChokeProblemsDuePumpStrokes(std::int32_t strokes);
void ProcessChokeProblemsDueVolumePumped(double volume);
void ProcessChokeProblemsDueDistanceDrilled(double distance);

// Effect switches: status 3 turns the effect on, 0 off.
void ChangeHydraulicChoke1Plugged(std::int32_t& status);
void ChangeHydraulicChoke1Fail(std::int32_t& status);
void ChangeHydraulicChoke1Washout(std::int32_t& status);
void ChangeHydraulicChoke2Plugged(std::int32_t& status);
void ChangeHydraulicChoke2Fail(std::int32_t& status);
void ChangeHydraulicChoke2Washout(std::int32_t& status);
void ChangeManualChoke1Plugged(std::int32_t& status);
void ChangeManualChoke1Fail(std::int32_t& status);
void ChangeManualChoke1Washout(std::int32_t& status);
void ChangeManualChoke2Plugged(std::int32_t& status);
void ChangeManualChoke2Fail(std::int32_t& status);
void ChangeManualChoke2Washout(std::int32_t& status);
void ChangeChokePanelAirFail(std::int32_t& status);

}  // namespace CChokeProblems
