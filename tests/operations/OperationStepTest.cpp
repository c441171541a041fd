#include <gtest/gtest.h>

#include "network/CManifolds.h"
#include "network/NetworkTestHelpers.h"
#include "operations/COperationScenariosMain.h"
#include "operations/COperationScenariosSettings.h"
#include "operations/RuleCases.h"
#include "support/FrontEndStandIn.h"
#include "support/ReferenceRig.h"

using namespace RuleCases;
using OperationTest::LinesAre;
using CManifolds::Manifold;

namespace {

class OperationStepTest : public NetworkTest::FreshNetworkTest {
 protected:
  static std::string Step() {
    TestSupport::BeginCaptureStdout();
    COperationScenariosMain::OperationScenarios_Step();
    return TestSupport::EndCaptureStdout();
  }
  static void Defaults() {
    TestSupport::BeginCaptureStdout();
    COperationScenariosSettings::SetDefaultValues();
    TestSupport::EndCaptureStdout();
    Manifold.ValvesChanged = false;
  }
};

// The kelly machine runs first and the drive line prints in slot 36.
TEST_F(OperationStepTest, KellyMakeUpAtTheWellCentre) {
  OperationTest::KellyRig();
  Defaults();
  Write(F::Swing, 27);
  Write(F::Tong, 4);
  EXPECT_TRUE(LinesAre(Step(), {{"Tong=", "0"},
                                {"data%State%OperationScenario%KellyConnection=", "6"},
                                {"Evaluate_TdsConnectionModes=", "Kelly"}}));
  EXPECT_EQ(NetworkTest::Successors(127), (NetworkTest::Numbers{56, 103}));
  EXPECT_TRUE(Changed());
  Manifold.ValvesChanged = false;
  EXPECT_TRUE(LinesAre(Step(), {{"Evaluate_TdsConnectionModes=", "Kelly"}}));
  EXPECT_FALSE(Changed());
}

// The swing permissions (slot 39) come before the spinner (44); the spinner's
// answer is seen by the connection machine (36) of the next step.
TEST_F(OperationStepTest, TopDriveSpinIn) {
  ReferenceRig::Load();
  Defaults();
  TestSupport::SceneFacts facts;
  facts.TdsStemIn = true;
  TestSupport::FrontEnd::SetFacts(facts);
  Write(F::Power, CTopDrivePanelVariables::TdsPower_Fwd);
  Write(F::TorqueMode, CTopDrivePanelVariables::TdsMu_Spine);
  EXPECT_TRUE(LinesAre(Step(), {{"Evaluate_TdsConnectionModes=", "TopDrive"},
                                {"data%State%permissions%SwingDrillPermission=", "T"},
                                {"TdsSpine=", "13"}}));
  EXPECT_FALSE(Changed());
  TestSupport::FrontEnd::RigFloor floor;
  floor.Look();
  ASSERT_EQ(Read(F::TdsSpine), 14);
  EXPECT_TRUE(LinesAre(Step(), {{"Evaluate_TdsConnectionModes=", "TopDrive"},
                                {"data%State%unitySignals%TdsConnectionModes=", "32"}}));
  // The top-drive layout after the defaults: 127 leads to 78 and 128; connected, to 128 and 103.
  EXPECT_EQ(NetworkTest::Successors(127), (NetworkTest::Numbers{128, 103}));
  EXPECT_TRUE(Changed());
}

// Only the two derived flags do not test the drive type.
TEST_F(OperationStepTest, OtherDriveTypeChangesOnlyTheDerivedFlags) {
  data.Configuration.Hoisting.DriveTypeAbrasiveness = 2;
  Defaults();
  Write(F::FillupHead, 12);
  data.State.unitySignals.MudBucket = 27;
  // Every rule of either rig type would find something to do here.
  Write(F::Swing, 27);
  Write(F::Tong, 4);
  Write(F::Slips, 4);
  Write(F::SlipsNotification, T);
  Write(F::Power, 0);
  Write(F::StemIn, T);
  Write(F::Clamp, 19);
  const auto before = Snapshot();
  EXPECT_TRUE(LinesAre(Step(), {}));
  EXPECT_TRUE(data.State.unitySignals.FillupHeadInstalled.IsTrue());
  EXPECT_TRUE(data.State.unitySignals.MudBucketInstalled.IsTrue());
  data.State.unitySignals.FillupHeadInstalled = false;
  data.State.unitySignals.MudBucketInstalled = false;
  EXPECT_TRUE(SameState(Snapshot(), before));
  EXPECT_FALSE(Changed());
}

}  // namespace
