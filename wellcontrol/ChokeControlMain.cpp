#include "wellcontrol/ChokeControlMain.h"

namespace ChokeControlMain {
// Nothing to start yet: the hydraulic choke panel has no working state.
void ChokeControl_Init() {}
}  // namespace ChokeControlMain
