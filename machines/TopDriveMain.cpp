#include "machines/TopDriveMain.h"

namespace TopDriveMain {
// Nothing to start yet: the top drive has no working state.
void TopDrive_Init() {}
}  // namespace TopDriveMain
