/*
 * Decides when a scheduled problem fires and carries out the firing. Each due test first checks
 * that the problem is armed and of its own kind, then compares the running value with the due
 * value, and finally marks the problem executed and calls its switch. The executed status blocks
 * later tests, so repeated calls with a growing value fire a problem once per arming.
 */
#include "malfunctions/CProblemDifinition.h"

#include <cmath>

#include "malfunctions/ProblemSerialisers.h"

namespace CProblemDifinition {
namespace {

// Armed means any status except 0 and 3, so 1, 2 or even a negative code waits. The kind check
// keeps a stroke threshold from being compared with a time.
bool Waiting(const Problem& p, std::int32_t kind) {
  return p.ProblemType == kind && p.StatusType != StatusExecuted && p.StatusType != StatusOff;
}

// The status is stored before the callback runs, so code reading the record from there already
// sees it as executed. The callback gets a local copy, and whatever it writes to its argument does
// not reach the record.
void Fire(Problem& p, ProblemCallback callback) {
  p.StatusType = StatusExecuted;
  if (callback != nullptr) {
    std::int32_t status = StatusExecuted;
    callback(status);
  }
}

// Whole-count kinds: the due value counts from its truncation toward zero.
// Compared in double so an out-of-range due value stays ordered, and a NaN
// due value is never reached.
bool ReachedWhole(double due, std::int32_t running) {
  if (std::isnan(due)) return false;
  // A due value of 10.9 becomes 10 and is reached at 10; one of -0.5 becomes 0 and is reached at
  // 0.
  return std::trunc(due) <= static_cast<double>(running);
}

// NaN on either side compares false: never due.
bool ReachedReal(double due, double running) { return running >= due; }

}  // namespace

void ProcessDueTime(Problem& problem, ProblemCallback callback, std::int32_t time) {
  if (!Waiting(problem, DueByTime)) return;
  if (ReachedWhole(problem.DueValue, time)) Fire(problem, callback);
}

void ProcessDuePumpStrokes(Problem& problem, ProblemCallback callback, std::int32_t strokes) {
  if (!Waiting(problem, DueByPumpStrokes)) return;
  if (ReachedWhole(problem.DueValue, strokes)) Fire(problem, callback);
}

void ProcessDueVolumePumped(Problem& problem, ProblemCallback callback, double volume) {
  if (!Waiting(problem, DueByVolumePumped)) return;
  if (ReachedReal(problem.DueValue, volume)) Fire(problem, callback);
}

void ProcessDueDistanceDrilled(Problem& problem, ProblemCallback callback, double distance) {
  if (!Waiting(problem, DueByDistanceDrilled)) return;
  if (ReachedReal(problem.DueValue, distance)) Fire(problem, callback);
}

// Skips the waiting check, so calling it again on an executed problem runs the callback again.
void Execute(Problem& problem, ProblemCallback callback) { Fire(problem, callback); }

// Type and status are written as their integer codes, so changing an enum value changes what the
// document means.
void ProblemToJson(JsonDocument::Json& parent, std::string_view name, const Problem& problem) {
  JsonDocument::Json o = JsonDocument::Json::object();
  JsonDocument::Add(o, "ProblemType", problem.ProblemType);
  JsonDocument::Add(o, "StatusType", problem.StatusType);
  JsonDocument::Add(o, "Value", problem.Value);
  JsonDocument::Add(o, "DueValue", problem.DueValue);
  JsonDocument::AddMember(parent, name, std::move(o));
}

}  // namespace CProblemDifinition
