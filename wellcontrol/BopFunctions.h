// Lever handling shared by the six BOP functions: hold counting, taking a
// completed hold, and starting or restarting a stroke.
//
// A lever must be held int(2.5 s / TimeStep) steps on one side while the
// function may take commands. The count advances once per step, at the
// start of the function's step; a completed hold is taken at most once, in
// its step: at rest as a command from rest, during a stroke as the restart
// or reversal that the function's CommandMemo allows; otherwise it lapses.
#pragma once

#include <cstdint>

#include "wellcontrol/BopFunctionParts.h"

namespace BOP {

inline constexpr int Close = 1;
inline constexpr int Open = -1;

// Steps a lever must be held (25 at the 0.1 s step).
std::int32_t HoldSteps();
// +1, -1, or 0 for any other lever value.
int LeverSide(double lever);
// The lever at side, the function not failed, rig air present and the air
// master valve at 1.
bool CommandCondition(const FunctionParts& p, int side);

// Counts this step's hold and marks a completion in HeldFirst (side
// firstSide) or HeldSecond. counts: the command condition of the lever's side.
void CountHold(FunctionParts& p, bool counts, int firstSide);

// A completed hold of the rams or annular at rest: the commanded lamps light
// and the command waits in Accepted. True when refused because the lamp copy
// already shows that side.
bool TakeHoldAtRest(FunctionParts& p, int side);
// The same during a stroke, when CommandMemo allows the side (-1 for a
// close, +1 for an open).
void TakeHoldWhileMoving(FunctionParts& p, int side);
// Whether an accepted command of that side waits.
bool AcceptedFor(const FunctionParts& p, int side);
// The command from rest of the rams and the annular: a completed hold of
// either side is taken, and a waiting command starts once it can, the close
// first. True when a completion was refused by the lamp copy.
bool CommandFromRest(FunctionParts& p);

// Whether a waiting command of that side may start, from rest or as a
// restart of a running stroke: the bottles above their minimum, and for the
// annular its regulator above its minimum and, to open, a well it can open
// against.
bool CanStart(const FunctionParts& p, int side);

// A stroke from rest: piston area, travel, record reset. A line valve starts
// at once as its direction's stroke from the present opening, its network
// valve opened and its lamps set.
void StartFromRest(FunctionParts& p, int side);
// A stroke restarted or reversed from the present gap.
void Restart(FunctionParts& p, int side);

// The solver call of the function, with its own element height.
void SolveStroke(FunctionParts& p);

// The motion part: restarts and reversals, the solve, the return to rest
// and, for a leaking ram or annular at rest, the leak draw; at rest and not
// ready (a leak at the bottle limit) also the command from rest. The blind/shear
// rams pause 100 ms on every call and leave their leak draw to their step.
void MoveStroke(FunctionParts& p);

}  // namespace BOP
