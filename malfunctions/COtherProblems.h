// Rig utilities, generators and SCRs.
#pragma once

#include <cstdint>

#include "malfunctions/CProblemDifinition.h"

namespace COtherProblems {

struct OtherProblemsType {
  CProblemDifinition::Problem RigAlarm;
  CProblemDifinition::Problem RigWaterSupply;
  CProblemDifinition::Problem RigAir;
  CProblemDifinition::Problem Gen1;
  CProblemDifinition::Problem Gen2;
  CProblemDifinition::Problem Gen3;
  CProblemDifinition::Problem Gen4;
  CProblemDifinition::Problem Scr1;
  CProblemDifinition::Problem Scr2;
  CProblemDifinition::Problem Scr3;
  CProblemDifinition::Problem Scr4;
};

// Fire every armed problem of the group due by the given kind, in record order.
void ProcessOtherProblemsDueTime(std::int32_t time);
void ProcessOtherProblemsDuePumpStrokes(std::int32_t strokes);
void ProcessOtherProblemsDueVolumePumped(double volume);
void ProcessOtherProblemsDueDistanceDrilled(double distance);

// Effect switches: status 3 turns the effect on, 0 off.
void ChangeRigAlarm(std::int32_t& status);
void ChangeRigWaterSupply(std::int32_t& status);
void ChangeRigAir(std::int32_t& status);
void ChangeGen1(std::int32_t& status);
void ChangeGen2(std::int32_t& status);
void ChangeGen3(std::int32_t& status);
void ChangeGen4(std::int32_t& status);
void ChangeScr1(std::int32_t& status);
void ChangeScr2(std::int32_t& status);
void ChangeScr3(std::int32_t& status);
void ChangeScr4(std::int32_t& status);

}  // namespace COtherProblems
