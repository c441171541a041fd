// Mud pumps 1 and 2 and the cement pump, driven from the driller's console,
// with the SCR lamps and the rotary torque-limit gauge of the same console.
#pragma once

namespace PumpsMain {

// Start-up of all three pumps.
void Pump1_Init();
// One 0.1 s step of the whole pump module.
void Pump1_Step();

void Pumps_StartUp();
void Pumps_MainSolver();
void DrillingConsole_ScrLEDs();
void Pumps_Inputs();
void Pump1_MainSolver();
void Pump2_MainSolver();
void Pump3_MainSolver();
// p: 1 mud pump 1, 2 mud pump 2, 3 cement pump.
void Pump_OnMode_Solver(int p);
void Pump_OffMode_Solver(int p);
void Pumps_TotalSolver();
void Pumps_Outputs();

}  // namespace PumpsMain
