// BOP stack and accumulator malfunctions.
#pragma once

#include <cstdint>

#include "malfunctions/CProblemDifinition.h"

namespace CBopProblems {

// The table in the source file reaches these records through member pointers. A new member
// therefore needs a table row and a switch as well, or the due functions will pass it by.
// Processing order follows the rows, not the order of declaration here.
struct BopProblemsType {
  // The wash problems of the annular and the rams have empty switches, so they change no BOP flag.
  CProblemDifinition::Problem AnnularWash;
  CProblemDifinition::Problem AnnularFail;
  CProblemDifinition::Problem AnnularLeak;
  CProblemDifinition::Problem UpperRamWash;
  CProblemDifinition::Problem UpperRamFail;
  CProblemDifinition::Problem UpperRamLeak;
  CProblemDifinition::Problem MiddleRamWash;
  CProblemDifinition::Problem MiddleRamFail;
  CProblemDifinition::Problem MiddleRamLeak;
  CProblemDifinition::Problem LowerRamWash;
  CProblemDifinition::Problem LowerRamFail;
  CProblemDifinition::Problem LowerRamLeak;
  CProblemDifinition::Problem AccumulatorPumpFail;
  CProblemDifinition::Problem AccumulatorPumpLeak;
  CProblemDifinition::Problem AccumulatorSystemFail;
  CProblemDifinition::Problem AccumulatorSystemLeak;
};

// Fire every armed problem of the group due by the given kind, in record order.
void ProcessBopProblemsDueTime(std::int32_t time);
// A whole number of strokes, unlike the volume and distance readings below.
void ProcessBopProblemsDuePumpStrokes(std::int32_t strokes);
void ProcessBopProblemsDueVolumePumped(double volume);
void ProcessBopProblemsDueDistanceDrilled(double distance);

// Effect switches: status 3 turns the effect on, 0 off.
void ChangeAnnularWash(std::int32_t& status);
// Every switch shares this signature because the table holds them all in the same kind of column.
void ChangeAnnularFail(std::int32_t& status);
void ChangeAnnularLeak(std::int32_t& status);
void ChangeUpperRamWash(std::int32_t& status);
void ChangeUpperRamFail(std::int32_t& status);
void ChangeUpperRamLeak(std::int32_t& status);
void ChangeMiddleRamWash(std::int32_t& status);
void ChangeMiddleRamFail(std::int32_t& status);
void ChangeMiddleRamLeak(std::int32_t& status);
void ChangeLowerRamWash(std::int32_t& status);
void ChangeLowerRamFail(std::int32_t& status);
void ChangeLowerRamLeak(std::int32_t& status);
void ChangeAccumulatorPumpFail(std::int32_t& status);
void ChangeAccumulatorPumpLeak(std::int32_t& status);
void ChangeAccumulatorSystemFail(std::int32_t& status);
void ChangeAccumulatorSystemLeak(std::int32_t& status);

}  // namespace CBopProblems
