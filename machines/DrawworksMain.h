// Start-up of the drawworks and block.
#pragma once

namespace DrawworksMain {
void Drawworks_Init();
}
