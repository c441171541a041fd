// Start-up of the surface mud system and of the mud column it feeds, and the
// geometry and losses of the surface mud lines.
#pragma once

#include <cstdint>

// Tank state, surface-line geometry and heights from the configuration.
void MudSystem_StartUp();

// Start values of the mud column in the well, run first by the fluid-flow
// start-up.
void NormalCirculation_StartUp();

// The surface-line tables, their arrays, the choke-line bore and capacity
// and the heights; the tank state is left alone.
void MudLine_Loss_Inputs();

// Reynolds number, friction and minor losses and static heads of surface
// line i (1 to 4) into State.MUD(i), from its flow, viscosity and density.
void MudLine_Losses(std::int32_t i);

// Frees the surface-line arrays.
void Deallocate_Arrays_MudSystem();

void AddDynamicArray();
