// The remote hydraulic choke panel: an air-driven pump strokes the selected
// hydraulic choke while the lever is held; the chokes' flow areas, washout
// and plug, the position gauge and the closures handed to the manifold.
#pragma once

#include <cstdint>

namespace ChokeControlMain {
void ChokeControl_Init();
// One 0.1 s step of the panel.
void ChokeControl_Step();
}  // namespace ChokeControlMain

namespace ChokeModule {
// The panel with no choke moving: gauge, washout, plug, areas, closures.
void Choke_MainBody2();
void choke_startup();
void loss_inputs_choke();
// The air pump's flow against the actuator pressure through its line, and
// the selected choke's piston (choke 1 or 2).
void airpump_code_choke(std::int32_t choke);
void deallocate_arrays_choke();
}  // namespace ChokeModule
