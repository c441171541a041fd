// Start-up of the top drive.
#pragma once

namespace TopDriveMain {
void TopDrive_Init();
}
