// The choke-line and kill-line hydraulic valves (HCR valves) of the stack.
#pragma once

namespace ChokeLineMain {
// One 0.1 s step: the lever, then the stroke.
void ChokeLine_Step();
// Command from rest.
void choke_line();
// Motion: reversals, the solve, the return to rest.
void choke_line_sub();
}  // namespace ChokeLineMain

namespace KillLineMain {
void KillLine_Step();
// Command from rest, followed by the motion part once a stroke has run.
void kill_line();
void kill_line_sub();
}  // namespace KillLineMain
