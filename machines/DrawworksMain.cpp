#include "machines/DrawworksMain.h"

namespace DrawworksMain {
// Nothing to start yet: the drawworks and block have no working state.
void Drawworks_Init() {}
}  // namespace DrawworksMain
