// Starting state of the rig floor: connections empty, slips requested set,
// swing at the well centre, kelly cock and safety valve open, safety valve
// fitted on a kelly rig, top drive free with its links off and its clamp
// released, every permission withdrawn.
#pragma once

namespace COperationScenariosSettings {

// Through the setters, so the re-wiring and lamp copies of each value happen
// with it. Runs after the component start-up: the network start-up would
// undo its re-wiring.
void SetDefaultValues();

}  // namespace COperationScenariosSettings
