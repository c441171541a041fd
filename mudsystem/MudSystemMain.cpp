#include "mudsystem/MudSystemMain.h"

namespace MudSystemMain {
// Nothing to start yet: the surface mud system has no working state.
void MudSystem_Init() {}
}  // namespace MudSystemMain
