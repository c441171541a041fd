/*
 * Checks what the operation and lamp setters do beyond storing a value: they rewire the flow
 * network, open and close valves, update console fields and print lines. A test calls a setter,
 * then reads the outcome through Successors, Word and Changed or from captured output. The network
 * and signals are global state, so the order of calls within a test matters, and the changed flag
 * is cleared before a step that must be judged alone. In the valve words, -1 stands for open and 0
 * for closed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/SimulationVariables.h"
#include "network/CManifolds.h"
#include "network/NetworkTestHelpers.h"
#include "operations/NotificationModule.h"
#include "operations/OperationScenariosModule.h"
#include "operations/UnitySignalsModule.h"
#include "operations/OperationTestHelpers.h"

using namespace NetworkTest;
using namespace OperationTest;
using CManifolds::Manifold;

namespace {

class OperationSideEffectsTest : public FreshNetworkTest {
 protected:
  // The flag stays set once a change has raised it, so without this reset a later Changed() could
  // still report an earlier call.
  static void ClearChanged() { Manifold.ValvesChanged = false; }
  auto& Console() { return data.Equipments.Drilling; }
};

TEST_F(OperationSideEffectsTest, KellyConnectionRewiresTheKellyOutletOncePerChange) {
  TestSupport::BeginCaptureStdout();
  OperationScenariosModule::Set_KellyConnection(6);
  // Code 6 puts 103 where 78 stands for the other codes; 56 is a successor in both states.
  EXPECT_EQ(Successors(127), (Numbers{56, 103}));
  EXPECT_TRUE(Changed());
  ClearChanged();
  OperationScenariosModule::Set_KellyConnection(6);
  EXPECT_FALSE(Changed());  // no second KellyConnected
  OperationScenariosModule::Set_KellyConnection(5);
  EXPECT_EQ(Successors(127), (Numbers{56, 78}));
  EXPECT_TRUE(Changed());
  // A single on the kelly (7) is no string connection either.
  OperationScenariosModule::Set_KellyConnection(7);
  EXPECT_EQ(Successors(127), (Numbers{56, 78}));
  // Four calls give three lines, because the repeated 6 is no change.
  EXPECT_TRUE(LinesAre(TestSupport::EndCaptureStdout(),
                       {{"data%State%OperationScenario%KellyConnection=", "6"},
                        {"data%State%OperationScenario%KellyConnection=", "5"},
                        {"data%State%OperationScenario%KellyConnection=", "7"}}));
}

TEST_F(OperationSideEffectsTest, TopDriveConnectionModesConnectUnlessFree) {
  struct Step {
    std::int32_t mode;
    Numbers successors;  // of 127 afterwards
  };
  // The order of the rows matters: each mode differs from the one before it, so every step must
  // raise the flag. Going from 32 to 31 does so although the successors stay {56, 103}.
  const Step steps[] = {{30, {56, 78}}, {32, {56, 103}}, {31, {56, 103}}, {30, {56, 78}}};
  for (const Step& s : steps) {
    ClearChanged();
    TestSupport::BeginCaptureStdout();
    UnitySignalsModule::Set_TdsConnectionModes(s.mode);
    EXPECT_TRUE(LinesAre(TestSupport::EndCaptureStdout(),
                         {{"data%State%unitySignals%TdsConnectionModes=", std::to_string(s.mode)}}));
    EXPECT_EQ(Successors(127), s.successors) << s.mode;
    EXPECT_TRUE(Changed()) << s.mode;
  }
  // The last row left mode 30 stored, so setting 30 again must leave the cleared flag alone.
  ClearChanged();
  UnitySignalsModule::Set_TdsConnectionModes(30);
  EXPECT_FALSE(Changed());
}

TEST_F(OperationSideEffectsTest, FillupHeadAndMudBucketSwitchTheNetwork) {
  TestSupport::BeginCaptureStdout();
  UnitySignalsModule::Set_FillupHead(12);
  // Fitting the head (12) swaps 78 for 57 behind node 14 and gives 57 successors of its own;
  // removing it (11) restores 78 and leaves 57 with none.
  EXPECT_EQ(Successors(14), (Numbers{97, 57}));
  EXPECT_EQ(Successors(57), (Numbers{14, 103}));
  EXPECT_EQ(Word(57), -1);
  UnitySignalsModule::Evaluate_FillupHead();
  EXPECT_TRUE(data.State.unitySignals.FillupHeadInstalled.IsTrue());

  UnitySignalsModule::Set_FillupHead(11);
  EXPECT_EQ(Successors(14), (Numbers{97, 78}));
  EXPECT_EQ(Successors(57), Numbers{});
  UnitySignalsModule::Evaluate_FillupHead();
  EXPECT_FALSE(data.State.unitySignals.FillupHeadInstalled.IsTrue());

  // A code that is neither fitted nor removed is stored and printed only.
  data.State.unitySignals.FillupHeadInstalled = true;
  ClearChanged();
  UnitySignalsModule::Set_FillupHead(13);
  EXPECT_FALSE(Changed());
  EXPECT_EQ(Successors(14), (Numbers{97, 78}));
  // The flag was set to true by hand above, so finding it still true shows that code 13 leaves it
  // alone instead of clearing it.
  UnitySignalsModule::Evaluate_FillupHead();
  EXPECT_TRUE(data.State.unitySignals.FillupHeadInstalled.IsTrue());

  // Code 27 fits the bucket and opens valve 53; code 26 removes it and closes the valve again.
  UnitySignalsModule::Set_MudBucket(27);
  EXPECT_EQ(Word(53), -1);
  UnitySignalsModule::Evaluate_MudBucket();
  EXPECT_TRUE(data.State.unitySignals.MudBucketInstalled.IsTrue());
  UnitySignalsModule::Set_MudBucket(26);
  EXPECT_EQ(Word(53), 0);
  UnitySignalsModule::Evaluate_MudBucket();
  EXPECT_FALSE(data.State.unitySignals.MudBucketInstalled.IsTrue());
  // Likewise a mud-bucket code that is neither: the mud box stays open.
  UnitySignalsModule::Set_MudBucket(27);
  // Brings the installed flag back to true before the unknown code 28, so that the last check can
  // tell a kept flag from a cleared one.
  UnitySignalsModule::Evaluate_MudBucket();
  ClearChanged();
  UnitySignalsModule::Set_MudBucket(28);
  EXPECT_FALSE(Changed());
  EXPECT_EQ(Word(53), -1);
  UnitySignalsModule::Evaluate_MudBucket();
  EXPECT_TRUE(data.State.unitySignals.MudBucketInstalled.IsTrue());
  // MudBucket 27 appears twice because 26 came between; the setter compares with the stored code,
  // not with all codes seen before.
  EXPECT_TRUE(LinesAre(TestSupport::EndCaptureStdout(), {{"FillupHead=", "12"},
                                                         {"FillupHead=", "11"},
                                                         {"FillupHead=", "13"},
                                                         {"MudBucket=", "27"},
                                                         {"MudBucket=", "26"},
                                                         {"MudBucket=", "27"},
                                                         {"MudBucket=", "28"}}));
}

TEST_F(OperationSideEffectsTest, ValveLampsActOnAChangeToTrueOnly) {
  KellyRig();
  // Start-up fits the safety valve in the kelly position, open.
  ASSERT_TRUE(Manifold.SafetyValveInstalled_KellyMode.IsTrue());
  ASSERT_EQ(Word(56), -1);
  // The valve is open already, so neither lighting the lamp nor putting it out may move it.
  // Putting it out also makes the later call with true count as a change.
  NotificationModule::Set_OpenSafetyValveLed(true);
  NotificationModule::Set_OpenSafetyValveLed(false);
  EXPECT_EQ(Word(56), -1);
  EXPECT_EQ(Console().OpenSafetyValveLed, 1);

  NotificationModule::Set_CloseSafetyValveLed(true);
  EXPECT_EQ(Word(56), 0);
  EXPECT_EQ(Console().CloseSafetyValveLed, 1);
  // A lamp going dark is not the opposite command: valve 56 stays closed until the open lamp is
  // lit.
  NotificationModule::Set_CloseSafetyValveLed(false);
  EXPECT_EQ(Word(56), 0);
  NotificationModule::Set_OpenSafetyValveLed(true);
  EXPECT_EQ(Word(56), -1);

  // The trip position is not fitted: its lamp opens nothing.
  NotificationModule::Set_Operation_CloseSafetyValveLed(1);
  // Selector 1 points this lamp at the trip position, whose valve is 54. Valve 56 in the kelly
  // position must therefore stay open, and 54 keeps its 0.
  NotificationModule::Set_CloseSafetyValveLed(true);
  EXPECT_EQ(Word(56), -1);
  EXPECT_EQ(Word(54), 0);

  // The kelly cock acts once fitted.
  CManifolds::InstallKellyCock();
  NotificationModule::Set_CloseKellyCockLed(true);
  EXPECT_EQ(Word(68), 0);
  NotificationModule::Set_OpenKellyCockLed(true);
  EXPECT_EQ(Word(68), -1);
  NotificationModule::Set_OpenKellyCockLed(false);
  EXPECT_EQ(Word(68), -1);
}

TEST_F(OperationSideEffectsTest, SafetyValveInstallLampFitsThePositionOfItsSelector) {
  // One row per drive type and selector position, with the wiring expected while the lamp is lit
  // and after it goes out.
  struct Case {
    std::int32_t driveType;
    std::int32_t position;
    Numbers successors128;  // where the valve sits
    Numbers successors124;
    std::int32_t valve;       // the valve opened, or 0
    // Needed as a separate column because successor order counts: fitting 54 turns {69, 103} into
    // {103, 54}, and removing it gives {103, 69}, not the starting order.
    Numbers removed124;       // 124 once the lamp is off again
  };
  const Case cases[] = {
      {1, 0, {126, 56}, {69, 103}, 56, {69, 103}},   // kelly position: 56 between 128 and 127
      {1, 1, {126, 127}, {103, 54}, 54, {103, 69}},  // trip position: 54 between 124 and 69
      {1, 2, {126, 127}, {69, 103}, 0, {69, 103}},   // no such position: nothing fitted
      {0, 0, {126, 127}, {103, 54}, 54, {103, 69}},  // top drive: 54 in the top-drive position
  };
  for (const Case& c : cases) {
    // GoogleTest calls SetUp and TearDown only once around the whole body, so the loop calls them
    // itself to give each row a fresh network.
    SetUp();
    data.Configuration.Hoisting.DriveTypeAbrasiveness = c.driveType;
    // Start-up has fitted and opened the kelly valve; both are undone so that a row starts with no
    // safety valve in the line.
    CManifolds::RemoveSafetyValve_KellyMode();
    CManifolds::ChangeValve(56, false);
    // The selector must be stored before the lamp is lit, since lighting it fits the valve at the
    // position chosen then.
    NotificationModule::Set_Operation_IrSafetyValveLed(c.position);
    TestSupport::BeginCaptureStdout();
    NotificationModule::Set_IrSafetyValveLed(true);
    EXPECT_TRUE(LinesAre(TestSupport::EndCaptureStdout(), {}));
    EXPECT_EQ(Console().IRSafetyValveLed, 1);
    // The signal becomes 6 even for position 2, where no valve is fitted, and 5 once the lamp is
    // off.
    EXPECT_EQ(UnitySignalsModule::Get_SafetyValve(), 6);
    EXPECT_EQ(Successors(128), c.successors128) << c.driveType << "/" << c.position;
    EXPECT_EQ(Successors(124), c.successors124) << c.driveType << "/" << c.position;
    if (c.valve != 0) {
      EXPECT_EQ(Word(c.valve), -1);
    }

    NotificationModule::Set_IrSafetyValveLed(false);
    EXPECT_EQ(Console().IRSafetyValveLed, 0);
    EXPECT_EQ(UnitySignalsModule::Get_SafetyValve(), 5);
    EXPECT_EQ(Successors(128), (Numbers{126, 127}));
    EXPECT_EQ(Successors(124), c.removed124);
    TearDown();
  }
}

TEST_F(OperationSideEffectsTest, IbopInstallLampFitsTheInsideBop) {
  TestSupport::BeginCaptureStdout();
  NotificationModule::Set_IrIbopLed(true);
  EXPECT_EQ(Console().IRIBopLed, 1);
  EXPECT_TRUE(Manifold.IbopInstalled.IsTrue());
  // The inside BOP sits as node 55 between 103 and 124, so fitting it changes the successor of 103
  // from 124 to 55.
  EXPECT_EQ(Successors(103), (Numbers{55}));
  EXPECT_EQ(Word(55), -1);
  NotificationModule::Set_IrIbopLed(false);
  EXPECT_EQ(Console().IRIBopLed, 0);
  EXPECT_FALSE(Manifold.IbopInstalled.IsTrue());
  EXPECT_EQ(Successors(103), (Numbers{124}));
  EXPECT_EQ(Word(55), 0);
  EXPECT_TRUE(LinesAre(TestSupport::EndCaptureStdout(), {{"Ibop=", "29"}, {"Ibop=", "28"}}));
}

TEST_F(OperationSideEffectsTest, TopDriveIbopLampClosesAFittedValve) {
  auto& panel = data.Equipments.TopDrivePanel;
  // Start-up leaves the top-drive IBOP unfitted: the lamp alone moves no valve.
  NotificationModule::Set_IbopLed(true);
  EXPECT_EQ(panel.TopDriveIbopLed, 1);
  EXPECT_FALSE(Changed());
  // The lamp must be dark again before the valve is fitted, or the next call with true would be no
  // change.
  NotificationModule::Set_IbopLed(false);
  EXPECT_EQ(panel.TopDriveIbopLed, 0);

  CManifolds::InstallTopDriveIbop();
  ASSERT_EQ(Word(70), -1);
  // Here both directions act: lighting the lamp closes valve 70 and putting it out opens it.
  NotificationModule::Set_IbopLed(true);
  EXPECT_EQ(Word(70), 0);
  NotificationModule::Set_IbopLed(false);
  EXPECT_EQ(Word(70), -1);
}

}  // namespace
