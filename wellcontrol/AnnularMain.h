// The annular preventer: worked by its lever like the rams, supplied through
// the annular regulator, and opened from rest against well pressure only
// with enough regulator pressure.
#pragma once

namespace AnnularMain {
// One 0.1 s step: the lever, then the stroke.
void Annular_Step();
// Command from rest, followed by the motion part once a stroke has run.
void annular_sub1();
// Motion: restarts and reversals, the solve, the return to rest, the leak draw.
void annular_sub2();
}  // namespace AnnularMain
