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

// What one step shows of its order: the kelly machine before the lamps, the
// lamps before the top-drive elevator, the top-drive connection before the
// top-drive tong, the swing permissions before the link swing, the backup
// clamp before the torque-wrench lamp.
TEST_F(OperationStepTest, LaterCallsSeeTheEarlierCallsOfTheSameStep) {
  const double Fwd = CTopDrivePanelVariables::TdsPower_Fwd;
  struct Case {
    const char* order;
    std::int32_t driveType;
    std::vector<Effect> given;  // after the defaults
    F field;
    double afterOne, afterTwo;
  };
  const Case cases[] = {
      // Made up to the string in slot 1, so the slips may be worked in slot 11.
      {"kelly connection, slips lamp", 1,
       {{F::Swing, 27}, {F::Tong, 4}, {F::Slips, 2}, {F::ZSS, T}, {F::NFC, 4}},
       F::SlipsNotification, T, T},
      // Picked up in slot 35: the slips lamp of slot 11 sees it one step later.
      {"slips lamp, top-drive elevator", 0,
       {{F::TEM, 37}, {F::P, T}, {F::Slips, 2}, {F::ZSS, T}, {F::NFC, 4}},
       F::SlipsNotification, Fa, T},
      // Spun in by slot 36, made up by the tong in slot 41.
      {"top-drive connection, tong", 0,
       {{F::StemIn, T}, {F::TdsSpine, 14}, {F::Clamp, 20}, {F::Power, Fwd},
        {F::TorqueMode, CTopDrivePanelVariables::TdsMu_Torq}},
       F::TdsTong, 2, 2},
      {"swing permissions, links", 0,
       {{F::Power, Fwd}, {F::FMH, Fa}, {F::Link, CTopDrivePanelVariables::TdsLinkTilt_Drill}},
       F::TdsSwing, 8, 8},
      {"backup clamp, torque-wrench lamp", 0, {{F::Power, Fwd}, {F::TorqueWrench, T}},
       F::TorqueWrenchLed, CTopDrivePanelVariables::LED_BLINK, CTopDrivePanelVariables::LED_BLINK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    TearDown();
    SetUp();
    data.Configuration.Hoisting.DriveTypeAbrasiveness = c.driveType;
    Defaults();
    for (const Effect& e : c.given) Write(e.field, e.value);
    Step();
    EXPECT_EQ(Read(c.field), c.afterOne) << "one step";
    Step();
    EXPECT_EQ(Read(c.field), c.afterTwo) << "two steps";
  }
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
