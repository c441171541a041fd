// Start-up of the surface mud system.
#pragma once

namespace MudSystemMain {
void MudSystem_Init();
}
