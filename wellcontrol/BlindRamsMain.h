// The middle (blind/shear) rams: they cut the pipe only on the manifold's
// bypass pressure, and shut an empty hole.
#pragma once

namespace BlindRamsMain {
// One 0.1 s step: the lever, then the stroke, then a leak draw.
void BlindRams_Step();
// Command from rest; never solves.
void shear_rams();
// Motion: restarts and reversals, the solve, the return to rest; pauses
// 100 ms on every call.
void shear_rams_sub();
}  // namespace BlindRamsMain
