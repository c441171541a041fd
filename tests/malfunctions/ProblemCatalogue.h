// Every problem of `data.Problems`, as the malfunction tables list it: its
// group object's key, its own key, its record, its callback, the group's due
// routines, and the effect flag and choke-manifold mark it switches (null
// where it has none).
#pragma once

#include <cstdint>
#include <vector>

#include "core/SimulationVariables.h"
#include "malfunctions/CProblemDifinition.h"

namespace ProblemCatalogue {

struct GroupRoutines {
  void (*time)(std::int32_t);
  void (*strokes)(std::int32_t);
  void (*volume)(double);
  void (*distance)(double);
};

struct Entry {
  const char* groupKey;
  const char* key;
  CProblemDifinition::Problem& (*problem)();
  CProblemDifinition::ProblemCallback callback;
  const GroupRoutines* routines;
  std::int32_t* (*flag)();
  Logical* (*mark)();
};

const std::vector<Entry>& All();

}  // namespace ProblemCatalogue
