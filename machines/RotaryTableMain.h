// Start-up of the rotary table.
#pragma once

namespace RotaryTableMain {
void RotaryTable_Init();
}
