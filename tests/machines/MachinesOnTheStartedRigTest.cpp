// The machines on the rig as the simulator starts it: every component's
// start-up, then the rig-floor defaults. The drill string here is the
// drill-string model's own, not the machine tests' stand-in.
#include <gtest/gtest.h>

#include "core/SimulationVariables.h"
#include "core/Simulator.h"
#include "machines/DrawworksMain.h"
#include "machines/MachineStep.h"
#include "machines/PumpsMain.h"
#include "operations/COperationScenariosSettings.h"
#include "support/ReferenceRig.h"
#include "support/StateFixture.h"

namespace {

class MachinesOnTheStartedRigTest : public TestSupport::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ReferenceRig::Load();
    TestSupport::BeginCaptureStdout();
    Simulator::Init_Modules();
    COperationScenariosSettings::SetDefaultValues();
    TestSupport::EndCaptureStdout();
  }
};

TEST_F(MachinesOnTheStartedRigTest, MachinesReadTheStartedStringAndSignals) {
  // 0.0421401 x 10,494.76 lb ft2 of the configured string.
  EXPECT_NEAR(MachineStep::StringInertia(), 442.25f, 0.01f);

  data.Equipments.Drilling.AssignmentSwitch = 1;
  DrawworksMain::Drawworks_Step();
  const auto& dw = data.State.Drawworks;
  EXPECT_EQ(dw.OperationMode, 21);
  EXPECT_EQ(dw.CrownLimit, 140.0f);
  EXPECT_EQ(dw.FloorLimit, 16.0f);
  EXPECT_NEAR(dw.HookHeight, 75.0f, 1e-4f);
  EXPECT_EQ(dw.ElementCount, 335);
  EXPECT_EQ(dw.ElementTopDepth.Size(), 335);

  // Both mud pumps start off with their valves closed.
  PumpsMain::Pump1_Step();
  EXPECT_EQ(data.State.Pumps.TotalFlow, 0.0f);
  EXPECT_EQ(data.State.Pumps.Pump(1).SpmDivisor, 965.0f / 120.0f);
}

}  // namespace
