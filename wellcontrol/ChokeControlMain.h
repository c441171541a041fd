// Start-up of the hydraulic choke panel.
#pragma once

namespace ChokeControlMain {
void ChokeControl_Init();
}
