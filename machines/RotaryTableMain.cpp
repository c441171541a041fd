#include "machines/RotaryTableMain.h"

namespace RotaryTableMain {
// Nothing to start yet: the rotary table has no working state.
void RotaryTable_Init() {}
}  // namespace RotaryTableMain
