// Start-up of the BOP stack and accumulator unit.
#pragma once

namespace BOP {
void BopStack_Init();
}
