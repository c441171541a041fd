// Rotary table: turns the string (or itself) on the driller's command and
// shows its speed and torque.
#pragma once

namespace RotaryTableMain {

void RotaryTable_Init();
// One 0.1 s step.
void RotaryTable_Step();
void RotaryTable_Setup();
void RotaryTable_Output();

void RTable_StartUp();
void RTable_MainSolver();
void RTable_Inputs();
void RTable_OnModeSolver();
void RTable_OffMode();
void RTable_Outputs();

}  // namespace RotaryTableMain
