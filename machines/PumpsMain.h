// Start-up of the mud pumps and the cement pump.
#pragma once

namespace PumpsMain {
void Pump1_Init();
}
