// The four connection state machines: what the kelly, the elevator and the
// top drive are connected to, followed from the front-end's answers. Each call
// makes at most one transition, the first rule of its table that holds, and
// acts only on its own rig type.
#pragma once

namespace OperationScenariosModule {
// Kelly rig: kelly made up to nothing, the string or a single.
void Evaluate_KellyConnection();
}  // namespace OperationScenariosModule

namespace CElevatorConnectionEnum {
// Kelly rig: what the elevator holds, latched or picked up.
void Evaluate_ElevatorConnection();
}  // namespace CElevatorConnectionEnum

namespace CTdsElevatorModesEnum {
// Top-drive rig: what the elevator holds.
void Evaluate_TdsElevatorModes();
}  // namespace CTdsElevatorModesEnum

namespace UnitySignalsModule {
// Top-drive rig: free, spun in or made up; prints the rig type on every call.
void Evaluate_TdsConnectionModes();
}  // namespace UnitySignalsModule
