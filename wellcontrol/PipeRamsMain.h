// The upper and lower pipe rams, each worked by its lever on the BOP panel.
#pragma once

namespace PipeRams1Main {
// The BOP unit's start-up, under the upper rams' name.
void PipeRams1_Init();
// One 0.1 s step: the lever, then the stroke.
void PipeRams1_Step();
// Command from rest, followed by the motion part once a stroke has run.
void pipe_rams1();
// Motion: restarts and reversals, the solve, the return to rest, the leak draw.
void pipe_rams1_sub();
}  // namespace PipeRams1Main

namespace PipeRams2Main {
void PipeRams2_Step();
void pipe_rams2();
void pipe_rams2_sub();
}  // namespace PipeRams2Main
