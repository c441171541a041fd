// Drawworks: hoists and lowers the travelling block on the driller's
// command, stops it at the crown and floor limits of the rig-floor operation
// and at the string's interlocks, and publishes the hook height.
#pragma once

#include "core/CoreTypes.h"

namespace DrawworksMain {

// True once a line count below one has been reported since start-up.
extern Logical LineCountReported;

void Drawworks_Init();
// One 0.1 s step.
void Drawworks_Step();
// With the hoisting motor-fail malfunction active the motor drives the drum
// directly (gear ratio 1); the inputs restore the gear every step.
void DWMalfunction_MotorFailure();

void Drawworks_StartUp();
void Drawworks_MainSolver();
void Drawworks_INPUTS();
void Drawworks_Solver();
void Drawworks_Solver_OffMode();
void Drawworks_Direction();
// Takes back the step's motion: the block returns to the accepted hook height.
void DWFixModeMotion();
void Drawworks_Outputs();

}  // namespace DrawworksMain
