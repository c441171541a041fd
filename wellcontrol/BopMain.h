// The BOP control unit: accumulator bottles, charge pumps, manifold and
// annular regulators, and the hydraulic solver that strokes the preventers.
#pragma once

#include <cstdint>

namespace BOP {

// Start-up of the unit and its six functions (PipeRams1Main::PipeRams1_Init
// is the same operation).
void BopStack_Init();
void bop_startup();
// Builds the loss tables and their derived columns.
void loss_inputs();
// Frees what loss_inputs built; safe to call twice.
void deallocate_arrays();

// One 0.1 s step of the unit: gauges, regulators, charge pumps, manifold.
void BopStack_Step();
void pumps_charge_bottle();
void airpump_code();

// One solve of a moving function: the flow the bottles push through its
// circuit this step, the draw, the gap and the end of the stroke.
// function: 1 middle rams, 2 upper rams, 3 lower rams, 4 choke line,
// 5 kill line; record: the function's record number.
void bop_code(std::int32_t function, float height, std::int32_t record);
void bop_codeannular(std::int32_t record);

// The bottle gas curve of the bank: pressure (psi) holding a volume (gal),
// and the volume held at a pressure. Without a bottle the bank holds
// nothing and reads 0 psi.
float BottlePressure(float volume);
float BottleVolume(float pressure);

// Whether the bottles can start a stroke: above the minimum operating pressure.
bool PressureAvailable();

// The panel's bypass valve: -1 the manifold follows the bottles, +1 it is
// regulated; any other value leaves the state.
void SetBypassFromPanel();
// The manifold regulator moves towards a target: one twentieth of a large
// difference a step, a small one (200 psi or less) at once.
void MoveManifoldTowards(float target);

}  // namespace BOP
