// Top drive: turns the string from the top-drive panel, and makes up and
// breaks out connections in its spin and torque modes.
#pragma once

namespace TopDriveMain {

void TopDrive_Init();
// One 0.1 s step.
void TopDrive_Step();
void TopDrive_Start();
void TopDrive_Stop();

void TopDrive_StartUp();
void TopDrive_MainSolver();
void TopDrive_Inputs();
void TopDrive_Solver();
void TopDrive_OffMode();
void TopDrive_Outputs();

}  // namespace TopDriveMain
