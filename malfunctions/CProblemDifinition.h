// One scheduled malfunction (a problem) and the tests that fire it when its
// time, pump strokes, volume pumped or distance drilled comes due.
#pragma once

#include <cstdint>

namespace CProblemDifinition {

// What makes a problem due (the record holds the plain code).
enum ProblemTypeEnum : std::int32_t {
  DueByTime = 0,
  DueByPumpStrokes = 1,
  DueByVolumePumped = 2,
  DueByDistanceDrilled = 3,
};

// Status codes: off never fires, executed has fired; any other value is armed.
enum StatusTypeEnum : std::int32_t {
  StatusOff = 0,
  StatusExecuted = 3,
};

struct Problem {
  std::int32_t ProblemType = 0;
  std::int32_t StatusType = 0;
  double Value = 0.0;     // carried into the document only
  double DueValue = 0.0;  // threshold in the units of the running quantity
};

// Switches a problem's effect; receives the new status. An empty slot is null.
using ProblemCallback = void (*)(std::int32_t& status);

// Each fires an armed problem of its own kind once the running value reaches
// the due value: the status becomes executed, then the callback gets 3.
void ProcessDueTime(Problem& problem, ProblemCallback callback, std::int32_t time);
void ProcessDuePumpStrokes(Problem& problem, ProblemCallback callback, std::int32_t strokes);
void ProcessDueVolumePumped(Problem& problem, ProblemCallback callback, double volume);
void ProcessDueDistanceDrilled(Problem& problem, ProblemCallback callback, double distance);

// Fires the problem now, whatever its kind and status.
void Execute(Problem& problem, ProblemCallback callback);

}  // namespace CProblemDifinition
