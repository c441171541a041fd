// BOP test support: the panel line-up, the strings facing the stack, a
// stroke driver and the tick of the BOP components.
#pragma once

#include <cstdint>

namespace BopSupport {

// Air master valve 1, bypass +1 (regulated manifold), annular regulator
// set to 1500 psi.
void PanelLineUp();

// What stands in front of the stack, as the drill-string model hands it on.
// A 5-in pipe body (exactly 5/12 ft) at every element, each able to seal.
void StringBody5In();
// The same with a 6.5-in tool joint at the upper rams, which cannot seal there.
void StringToolJointAtUpperRams();
// Nothing faces the stack; the seal flags keep their last values (here 1).
void StringEmpty();

// The reference rig, the panel line-up and the BOP start-up.
void StartReferenceUnit();

// Steps of the accumulator unit alone, standard output discarded.
void StepUnit(int steps = 1);

// Stroke driver: starts a stroke of a function (record number) from rest as
// its lever does (side +1 close, -1 open), and calls its motion part (the
// solve, and at the end the return to rest).
void StartStroke(std::int32_t record, int side);
void Solve(std::int32_t record);
// Solves until the stroke ends; the number of calls (limit + 1 if it never ends).
int StrokeToEnd(std::int32_t record, int limit = 5000);

// One 0.1 s tick of the BOP components, in this order: the accumulator
// unit, the six functions in record order (annular, upper rams, lower rams,
// blind/shear rams, choke line, kill line), the hydraulic choke panel.
// Functions moving in one tick share the bottles in this order.
void Tick();
// The six function steps alone, in record order.
void FunctionSteps();
// Ticks with standard output discarded.
void Ticks(int count);

// Standard output discarded while it lives (the unit prints every step).
class QuietStdout {
 public:
  QuietStdout();
  ~QuietStdout();
  QuietStdout(const QuietStdout&) = delete;
  QuietStdout& operator=(const QuietStdout&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace BopSupport
