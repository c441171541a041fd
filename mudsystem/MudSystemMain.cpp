/*
 * Hooks the line-up code to the network's path changes, then on each step rebuilds the route
 * factors if needed before the mud step reads them.
 */
#include "mudsystem/MudSystemMain.h"

#include "mudsystem/MudSystemModule.h"
#include "mudsystem/MudSystemStartUp.h"
#include "network/CManifolds.h"

namespace MudSystemMain {

void MudSystem_Init() {
  MudSystem_StartUp();
  CManifolds::PathChangeHook = {MudSystemModule::InitialVarsBeforePathsChanges, MudSystemModule::WhenPathOpen,
                                MudSystemModule::AfterPathsChanges};
}

void MudSystem_Step() {
  if (CManifolds::Manifold.PathsChanged.IsTrue()) {
    MudSystemModule::LineupAndPath();
    // Cleared so that later steps keep the same factors until the flag is raised again.
    CManifolds::Manifold.PathsChanged = false;
  }
  MudSystemModule::Main();
}

void MudSystem_Stop() { Deallocate_Arrays_MudSystem(); }

}  // namespace MudSystemMain
