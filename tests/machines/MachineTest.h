// Fixture of the machine tests: the machines' reference rig of MachineRig,
// loaded on the initial image.
#pragma once

#include "core/SimulationVariables.h"
#include "machines/MachineRig.h"
#include "support/StateFixture.h"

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
    MachineRig::Load();
  }

  static auto& Console() { return data.Equipments.Drilling; }
  static auto& Signals() { return data.State.unitySignals; }

  template <typename Step>
  static void Run(int n, Step step) {
    for (int i = 0; i < n; ++i) step();
  }
};

}  // namespace MachineTests
