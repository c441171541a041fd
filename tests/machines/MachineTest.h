// Fixture of the machine tests: the reference rig with its string in the
// start position, the rig-floor signals at their defaults (links off, top
// drive free, nothing in the elevator, slips asked to set), the valve
// network laid out and the four machines started.
#pragma once

#include "core/SimulationVariables.h"
#include "machines/DrawworksMain.h"
#include "machines/PumpsMain.h"
#include "machines/RotaryTableMain.h"
#include "machines/TopDriveMain.h"
#include "network/CManifolds.h"
#include "support/ReferenceRig.h"
#include "support/StateFixture.h"
#include "machines/MachineRig.h"

namespace MachineTests {

class MachineTest : public TestSupport::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    LoadRig();
  }

  // Everything SetUp does; a table of cases calls it again per case.
  static void LoadRig() {
    TestSupport::ResetAll();
    ReferenceRig::Load();
    MachineRig::LoadStartPosition();
    auto& s = data.State.unitySignals;
    s.OperationCondition = OperationConditionEnum::KellyOperation;
    s.Slips = SlipsEnum::SetRequested;
    s.Swing = SwingEnum::ToWellCenterRequested;
    s.TdsSwing = TdsSwingEnum::Off;
    s.TdsConnectionModes = TdsConnectionModesEnum::Free;
    s.TdsElevatorModes = TdsElevatorModesEnum::Nothing;
    data.State.OperationScenario.KellyConnection = KellyConnectionEnum::Nothing;
    data.State.OperationScenario.ElevatorConnection = ElevatorConnectionEnum::Nothing;
    CManifolds::Pathfinding_Init();
    PumpsMain::Pump1_Init();
    RotaryTableMain::RotaryTable_Init();
    DrawworksMain::Drawworks_Init();
    TopDriveMain::TopDrive_Init();
    data.Equipments.Drilling.AssignmentSwitch = 1;
  }

  static auto& Console() { return data.Equipments.Drilling; }
  static auto& Signals() { return data.State.unitySignals; }

  template <typename Step>
  static void Run(int n, Step step) {
    for (int i = 0; i < n; ++i) step();
  }
};

}  // namespace MachineTests
