/*
 * Applies the operation start values to a kelly rig, to top-drive rigs and to a drive type that is
 * neither, then checks what they leave behind: printed lines, state records, console lamps and the
 * joints of the valve network. A test picks its rig on a fresh network and calls RunDefaults,
 * which hands back the captured output. The Default builders supply the expected records, so a
 * test states just what its rig changes, and SameWords compares them with the global data.
 * Snapshot gathers the same state into vectors to compare the C++ and C entry points.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "consoles/PanelSerialisers.h"
#include "core/SimulationVariables.h"
#include "network/CManifolds.h"
#include "network/NetworkTestHelpers.h"
#include "operations/COperationScenariosSettings.h"
#include "operations/NotificationModule.h"
#include "operations/OperationScenariosModule.h"
#include "operations/UnitySignalsModule.h"
#include "operations/OperationTestHelpers.h"
#include "support/ReferenceRig.h"

extern "C" void OperationDefaultsFromC_Run(void);

using namespace NetworkTest;
using namespace OperationTest;
using CManifolds::Manifold;

namespace {

class OperationDefaultsTest : public FreshNetworkTest {
 protected:
  // Captures output around the call alone, so lines printed while a test prepares its rig don't
  // mix with the ones compared.
  static std::string RunDefaults() {
    TestSupport::BeginCaptureStdout();
    COperationScenariosSettings::SetDefaultValues();
    return TestSupport::EndCaptureStdout();
  }
};

// Word-by-word comparison of two records made of 4-byte words, naming the
// first word that differs.
template <typename Record>
::testing::AssertionResult SameWords(const Record& got, const Record& expected) {
  static_assert(sizeof(Record) % 4 == 0);
  std::int32_t a[sizeof(Record) / 4];
  std::int32_t b[sizeof(Record) / 4];
  // Copying into integers compares bit patterns, not values: a float field fails on any bit
  // difference, and the message shows it as a raw integer, 3.0f as 1077936128.
  std::memcpy(a, &got, sizeof a);
  std::memcpy(b, &expected, sizeof b);
  for (std::size_t i = 0; i < sizeof a / 4; ++i)
    if (a[i] != b[i])
      return ::testing::AssertionFailure() << "word " << i << ": " << a[i] << ", expected " << b[i];
  return ::testing::AssertionSuccess();
}

// What a first run prints on each rig tested. SafetyValve and TdsElevatorModes have no line here,
// so the output check cannot catch a wrong value in them; the comparison of the unitySignals
// records does.
const std::vector<Line> DefaultLines = {
    {"data%State%OperationScenario%KellyConnection=", "5"},
    {"data%State%OperationScenario%ElevatorConnection=", "8"},
    {"IbopHeight=", "3.0"},
    {"SafetyValveHeight=", "3.0"},
    {"SlackOff=", "T"},
    {"MudBucket=", "26"},
    {"Elevator=", "13"},
    {"FillupHead=", "11"},
    {"Ibop=", "28"},
    {"Kelly=", "9"},
    {"MouseHole=", "6"},
    {"Slips=", "1"},
    {"Swing=", "26"},
    {"data%State%unitySignals%TdsConnectionModes=", "30"},
    {"TdsBackupClamp=", "17"},
    {"TdsSwing=", "7"},
    {"TdsSpine=", "12"},
};

// The start values common to both rig types; the safety valve differs.
UnitySignalsType DefaultSignals(std::int32_t safetyValve) {
  // The tests expect safetyValve 6 on the kelly rig and 5 on the top-drive rig. Fields not
  // assigned here stay as constructed, so a test that changes one beforehand must set it in the
  // expected record too.
  UnitySignalsType u;
  u.MudBucket = 26;
  u.Elevator = 13;
  u.FillupHead = 11;
  u.Ibop = 28;
  u.Kelly = 9;
  u.MouseHole = 6;
  u.SafetyValve = safetyValve;
  u.Slips = 1;
  u.Swing = 26;
  u.TdsBackupClamp = 17;
  u.TdsSpine = 12;
  u.TdsSwing = 7;
  u.TdsConnectionModes = 30;
  u.TdsElevatorModes = 33;
  return u;
}

// Only the install lamp depends on the rig; the open-lamp flags are true even where no safety
// valve is fitted.
NotificationsType DefaultLamps(bool safetyValveFitted) {
  NotificationsType n;
  n.FillMouseHoleLed = true;
  n.IrSafetyValveLed = safetyValveFitted;
  n.OpenKellyCockLed = true;
  n.OpenSafetyValveLed = true;
  return n;
}

SoftwareInputsType DefaultInputs() {
  SoftwareInputsType si;
  si.IbopHeight = 3.0f;
  si.SafetyValveHeight = 3.0f;
  si.SlackOff = true;
  return si;
}

TEST_F(OperationDefaultsTest, KellyRigStartsWithTheSafetyValveFittedInTheKellyPosition) {
  KellyRig();
  EXPECT_TRUE(LinesAre(RunDefaults(), DefaultLines));

  const auto& s = data.State;
  EXPECT_TRUE(SameWords(s.OperationScenario, OperationScenarioType{8, 0, 5}));
  EXPECT_TRUE(SameWords(s.notifications, DefaultLamps(true)));
  EXPECT_TRUE(SameWords(s.permissions, PermissionsType{}));
  EXPECT_TRUE(SameWords(s.unitySignals, DefaultSignals(6)));
  EXPECT_TRUE(SameWords(s.softwareInputs, DefaultInputs()));
  EXPECT_EQ(OperationScenariosModule::Get_KellyConnection(), 5);
  EXPECT_EQ(UnitySignalsModule::Get_SafetyValve(), 6);
  EXPECT_TRUE(NotificationModule::Get_IrSafetyValveLed().IsTrue());

  const auto& d = data.Equipments.Drilling;
  EXPECT_EQ(d.FillMouseHoleLed, 1);
  EXPECT_EQ(d.IRSafetyValveLed, 1);
  EXPECT_EQ(d.OpenSafetyValveLed, 1);
  EXPECT_EQ(d.CloseSafetyValveLed, 0);
  EXPECT_TRUE(Manifold.SafetyValveInstalled_KellyMode.IsTrue());
  EXPECT_TRUE(Manifold.SafetyValveOpen.IsTrue());
  // The fitted valve is open (word -1) and stands between 127 and 128: each lists 56 as a
  // neighbour where, without the valve, it would list the other.
  EXPECT_EQ(Word(56), -1);
  EXPECT_EQ(Successors(128), (Numbers{56, 126}));
  EXPECT_EQ(Successors(127), (Numbers{56, 78}));
}

TEST_F(OperationDefaultsTest, TopDriveRigStartsWithoutAKellySafetyValve) {
  ReferenceRig::Load();
  // The drive type comes from the loaded rig data, not from this test, so it is verified before
  // expectations that hold for a top drive only.
  ASSERT_EQ(data.Configuration.Hoisting.DriveTypeAbrasiveness, CHoistingVariables::TopDrive_DriveType);
  // What the defaults leave alone keeps its value.
  auto& u = data.State.unitySignals;
  auto& n = data.State.notifications;
  auto& si = data.State.softwareInputs;
  u.SlipsTarget = 2;
  u.SwingTarget = 23;
  u.Operation = 4;
  u.PitGainLossReset = true;
  u.StandPipeGaugeSelector = 1;
  n.CloseSafetyValveLedOperation = 1;
  n.IrSafetyValveLedOperation = 1;
  n.OpenSafetyValveLedOperation = 1;
  si.HookHeight = 80.0f;
  si.NearFloorConnection = 4.0f;
  si.StandRack = 12;
  si.StringPressure = 150.0f;
  si.TdsStemJointHeight = 1.5f;
  si.ZeroStringSpeed = true;

  EXPECT_TRUE(LinesAre(RunDefaults(), DefaultLines));

  UnitySignalsType signals = DefaultSignals(5);
  signals.SlipsTarget = 2;
  signals.SwingTarget = 23;
  signals.Operation = 4;
  signals.PitGainLossReset = true;
  signals.StandPipeGaugeSelector = 1;
  NotificationsType lamps = DefaultLamps(false);
  lamps.CloseSafetyValveLedOperation = 1;
  lamps.IrSafetyValveLedOperation = 1;
  lamps.OpenSafetyValveLedOperation = 1;
  SoftwareInputsType inputs = DefaultInputs();
  inputs.HookHeight = 80.0f;
  inputs.NearFloorConnection = 4.0f;
  inputs.StandRack = 12;
  inputs.StringPressure = 150.0f;
  inputs.TdsStemJointHeight = 1.5f;
  inputs.ZeroStringSpeed = true;
  EXPECT_TRUE(SameWords(data.State.unitySignals, signals));
  EXPECT_TRUE(SameWords(data.State.notifications, lamps));
  EXPECT_TRUE(SameWords(data.State.softwareInputs, inputs));
  EXPECT_TRUE(SameWords(data.State.permissions, PermissionsType{}));

  const auto& d = data.Equipments.Drilling;
  EXPECT_EQ(d.FillMouseHoleLed, 1);
  EXPECT_EQ(d.IRSafetyValveLed, 0);
  // With no valve fitted the console shows neither open nor closed, although the state record
  // keeps OpenSafetyValveLed true.
  EXPECT_EQ(d.OpenSafetyValveLed, 0);
  EXPECT_EQ(d.CloseSafetyValveLed, 0);
  EXPECT_FALSE(Manifold.SafetyValveInstalled_KellyMode.IsTrue());
  EXPECT_FALSE(Manifold.SafetyValveInstalled_TripMode.IsTrue());
  EXPECT_EQ(Successors(128), (Numbers{126, 127}));
  EXPECT_EQ(Successors(127), (Numbers{78, 128}));
}

// A safety valve left in the trip position comes out on a top-drive rig:
// 124 and 69 are joined again, and valve 54 is off the string.
TEST_F(OperationDefaultsTest, TopDriveRigTakesOutATripPositionValve) {
  TopDriveRig();
  CManifolds::InstallSafetyValve_TripMode();
  ASSERT_EQ(Successors(124), (Numbers{103, 54}));
  RunDefaults();
  EXPECT_FALSE(Manifold.SafetyValveInstalled_TripMode.IsTrue());
  EXPECT_FALSE(Manifold.SafetyValveInstalled_KellyMode.IsTrue());
  EXPECT_EQ(Successors(124), (Numbers{103, 69}));
  EXPECT_EQ(Successors(69), (Numbers{48, 124}));
  // The removed valve must drop its own joints as well, not just be dropped by its neighbours 124
  // and 69.
  EXPECT_EQ(Successors(54), Numbers{});
  EXPECT_EQ(Successors(128), (Numbers{126, 127}));
  EXPECT_EQ(Successors(127), (Numbers{78, 128}));
}

TEST_F(OperationDefaultsTest, OtherDriveTypeLightsTheLampButFitsNoValve) {
  // Neither the top drive (0) nor the kelly (1). The lamp and the SafetyValve signal still take
  // the kelly rig's values, but no joint of the network may move.
  data.Configuration.Hoisting.DriveTypeAbrasiveness = 2;
  std::vector<Numbers> before;
  for (std::int32_t e = 1; e <= 128; ++e) before.push_back(Successors(e));
  EXPECT_TRUE(LinesAre(RunDefaults(), DefaultLines));
  EXPECT_TRUE(NotificationModule::Get_IrSafetyValveLed().IsTrue());
  EXPECT_EQ(data.Equipments.Drilling.IRSafetyValveLed, 1);
  EXPECT_EQ(UnitySignalsModule::Get_SafetyValve(), 6);
  for (std::int32_t e = 1; e <= 128; ++e) EXPECT_EQ(Successors(e), before[e - 1]) << e;
}

TEST_F(OperationDefaultsTest, SecondCallPrintsAndRewiresNothing) {
  for (std::int32_t driveType : {0, 1}) {
    // The framework has already run SetUp and runs TearDown again after the body, so both must
    // bear repetition. The extra pair keeps the second drive type from starting on the values left
    // by the first.
    SetUp();
    data.Configuration.Hoisting.DriveTypeAbrasiveness = driveType;
    RunDefaults();
    // The first run may rewire the network, so the flag is cleared to make Changed() speak for the
    // second run alone.
    Manifold.ValvesChanged = false;
    EXPECT_TRUE(LinesAre(RunDefaults(), {})) << driveType;
    EXPECT_FALSE(Changed()) << driveType;
    TearDown();
  }
}

// Everything the defaults touch: the operation state, the two consoles and
// the network.
struct Snapshot {
  std::vector<std::int32_t> stateWords;
  std::string consoles;
  // Element e is kept at index e - 1, as in valveWords.
  std::vector<Numbers> successors;
  std::vector<std::int32_t> valveWords;
  std::vector<std::int32_t> fittings;

  static Snapshot Take() {
    Snapshot s;
    const auto& st = data.State;
    // Appends one state group as raw words. The buffer has sizeof / 4 words while the copy writes
    // sizeof bytes, so a group must consist of whole 4-byte words; SameWords asserts this for the
    // same five types.
    auto words = [&s](const auto& group) {
      const std::size_t n = sizeof group / 4;
      std::vector<std::int32_t> w(n);
      std::memcpy(w.data(), &group, sizeof group);
      s.stateWords.insert(s.stateWords.end(), w.begin(), w.end());
    };
    words(st.OperationScenario);
    words(st.notifications);
    words(st.permissions);
    words(st.unitySignals);
    words(st.softwareInputs);
    JsonDocument::Json panels = JsonDocument::Json::object();
    CDrillingConsole::DrillingConsoleToJson(panels);
    CTopDrivePanel::TopDrivePanelToJson(panels);
    s.consoles = panels.dump();
    for (std::int32_t e = 1; e <= 128; ++e) {
      s.successors.push_back(Successors(e));
      s.valveWords.push_back(Manifold.Elements(e).IsOpen.word);
    }
    const auto& m = Manifold;
    // Raw words are kept, so two flags that are both true but stored differently count as a
    // difference. ValvesChanged is among them: both entry points must report a change alike.
    for (const Logical* f : {&m.SafetyValveInstalled_KellyMode, &m.SafetyValveInstalled_TripMode,
                             &m.SafetyValveInstalled_TopDrive, &m.SafetyValveOpen, &m.IbopInstalled,
                             &m.IbopOpen, &m.KellyCockInstalled, &m.KellyCockOpen, &m.TopDriveIbopInstalled,
                             &m.TopDriveIbopOpen, &m.FloatValveInstalled, &m.FloatValveOpen, &m.ValvesChanged})
      s.fittings.push_back(f->word);
    return s;
  }
};

TEST_F(OperationDefaultsTest, CLinkageTwinLeavesTheSameState) {
  for (std::int32_t driveType : {0, 1}) {
    SetUp();
    data.Configuration.Hoisting.DriveTypeAbrasiveness = driveType;
    // The reference run. Its snapshot has to be taken before TearDown, and the C run gets its own
    // SetUp so that it cannot pass on leftovers.
    const std::string viaCpp = RunDefaults();
    const Snapshot expected = Snapshot::Take();
    TearDown();

    SetUp();
    data.Configuration.Hoisting.DriveTypeAbrasiveness = driveType;
    TestSupport::BeginCaptureStdout();
    OperationDefaultsFromC_Run();
    const std::string viaC = TestSupport::EndCaptureStdout();
    const Snapshot got = Snapshot::Take();
    EXPECT_EQ(viaC, viaCpp);
    EXPECT_EQ(got.stateWords, expected.stateWords) << driveType;
    EXPECT_EQ(got.consoles, expected.consoles) << driveType;
    EXPECT_EQ(got.successors, expected.successors) << driveType;
    EXPECT_EQ(got.valveWords, expected.valveWords) << driveType;
    EXPECT_EQ(got.fittings, expected.fittings) << driveType;
    TearDown();
  }
}

TEST_F(OperationDefaultsTest, ScenarioDocumentAfterTheDefaults) {
  KellyRig();
  RunDefaults();
  JsonDocument::Json parent = JsonDocument::Json::object();
  OperationScenariosModule::OperationScenariosToJson(parent);
  EXPECT_EQ(parent.dump(), R"({"OperationScenarios":{"ElevatorConnection":8,"StringUpdate":0,"KellyConnection":5}})");
}

}  // namespace
