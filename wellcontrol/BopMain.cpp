#include "wellcontrol/BopMain.h"

namespace BOP {
// Nothing to start yet: the BOP stack and accumulator unit have no working state.
void BopStack_Init() {}
}  // namespace BOP
