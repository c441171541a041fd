#include "machines/PumpsMain.h"

namespace PumpsMain {
// Nothing to start yet: the pumps have no working state.
void Pump1_Init() {}
}  // namespace PumpsMain
