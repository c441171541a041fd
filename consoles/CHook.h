// Hook height: set at once by the drawworks, or moved visibly in 0.2 ft steps
// (2 ft/s) by the scripted connection scenarios.
#pragma once

namespace CHook {

// HookHeight := height, at once.
void Set_HookHeight(float height);

// Moves HookHeight to target in steps, pausing 100 ms after each
// intermediate step; blocks the caller. HookHeight_S is left alone. A caller
// that holds the operation lock has it released for each pause.
void Set_HookHeight_S(float target);

// The same motion towards HookHeight_S, read again after every pause.
void Update_HookHeight_From_Snapshot();

}  // namespace CHook
