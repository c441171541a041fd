// Entry points of the surface mud system.
#pragma once

namespace MudSystemMain {

// Starts the tanks and lines and takes the network's path-change event.
void MudSystem_Init();
// One 0.1 s step: the line-up first when the open paths changed, then the step.
void MudSystem_Step();
// Frees the surface-line arrays; the tanks keep their state.
void MudSystem_Stop();

}  // namespace MudSystemMain
