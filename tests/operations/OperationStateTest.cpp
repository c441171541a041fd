/*
 * Checks how the operation state is stored: its initial image, its setters and getters, the copies
 * on the consoles, the height functions and the JSON export. Most setters are listed in tables
 * that pair a function pointer with the address of the field it must write and the label it must
 * print. The printing setters may store and print only when the value changes, while the silent
 * ones store without output. The tables point straight into the global data object and rely on its
 * fields still being zero when a test begins.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/SimulationVariables.h"
#include "operations/NotificationModule.h"
#include "operations/OperationScenariosModule.h"
#include "operations/PermissionsModule.h"
#include "operations/SoftwareInputsModule.h"
#include "operations/UnitySignalsModule.h"
#include "operations/OperationTestHelpers.h"
#include "support/StateFixture.h"

using namespace OperationTest;

namespace {

using OperationStateTest = TestSupport::StateTest;

// Returns a reference, so tests can change the global state directly and take field addresses that
// stay valid for their tables.
auto& S() { return data.State; }

TEST_F(OperationStateTest, InitialImageHoldsOnlyTheHeadConstants) {
  // A new object is examined instead of the global one, so the values come from the type's own
  // initialisers and not from earlier writes.
  const SimulationVariables::StateType fresh{};
  const auto& c = fresh.OperationHeadConstants;
  const float constants[] = {c.KellyHookHeight, c.ElevatorHookHeight, c.SingleLength,
                             c.StandLength,     c.HookWindow,         c.ShortHookWindow,
                             c.UpperTolerance,  c.LowerTolerance,     c.JointOffset};
  // Same order as the list above, because the loop compares by index. The f suffix matters: 63.76
  // as a double would not equal the stored float under an exact comparison.
  const float expected[] = {63.76f, 17.81f, 30.0f, 90.0f, 8.0f, 3.0f, 4.0f, 3.0f, 2.3f};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(constants[i], expected[i]) << i;

  // Every other word of the five groups is zero, so no stand-in start value survives.
  auto allZero = [](const auto& group) {
    // Looks at the raw words, so a field added to a group later is covered without being named
    // here. This relies on the groups consisting of 4-byte fields.
    const auto* words = reinterpret_cast<const std::int32_t*>(&group);
    for (std::size_t i = 0; i < sizeof group / 4; ++i)
      if (words[i] != 0) return false;
    return true;
  };
  EXPECT_TRUE(allZero(fresh.OperationScenario));
  EXPECT_TRUE(allZero(fresh.notifications));
  EXPECT_TRUE(allZero(fresh.permissions));
  EXPECT_TRUE(allZero(fresh.unitySignals));
  EXPECT_TRUE(allZero(fresh.softwareInputs));
  EXPECT_EQ(OperationScenariosModule::Get_KellyConnection(), 0);

  // Field counts of the groups (all 4-byte words).
  EXPECT_EQ(sizeof(OperationScenarioType), 3 * 4u);
  // Adding or removing a field fails this check until the count is updated: three fields make 12
  // bytes.
  EXPECT_EQ(sizeof(NotificationsType), 18 * 4u);
  EXPECT_EQ(sizeof(PermissionsType), 10 * 4u);
  EXPECT_EQ(sizeof(UnitySignalsType), 24 * 4u);
  EXPECT_EQ(sizeof(SoftwareInputsType), 9 * 4u);
}

// One row per printing setter: the field it writes, a value different from
// the initial 0, and its label.
struct IntSetter {
  void (*set)(std::int32_t);
  // Points into the global state, so the store is checked without going through a getter.
  std::int32_t* field;
  std::int32_t value;
  // The exact text in front of the value; some setters print a full path and others just a short
  // name.
  const char* label;
};
struct FloatSetter {
  void (*set)(float);
  float* field;
  float value;
  const char* label;
};
// Has no value column, as the loop drives every flag through both true and false.
struct LogicalSetter {
  void (*set)(Logical);
  Logical* field;
  const char* label;
};

TEST_F(OperationStateTest, PrintingSettersStoreAndPrintOncePerChange) {
  using namespace UnitySignalsModule;
  auto& u = S().unitySignals;
  auto& si = S().softwareInputs;
  auto& p = S().permissions;
  auto& n = S().notifications;
  auto& o = S().OperationScenario;
  // Every value here is nonzero, since a zero would equal the initial content and print nothing.
  const IntSetter ints[] = {
      {Set_Tong, &u.Tong, 3, "Tong="},
      {Set_TdsTong, &u.TdsTong, 2, "TdsTong="},
      {Set_TdsSwing, &u.TdsSwing, 8, "TdsSwing="},
      {Set_TdsSpine, &u.TdsSpine, 13, "TdsSpine="},
      {Set_TdsBackupClamp, &u.TdsBackupClamp, 19, "TdsBackupClamp="},
      {Set_Swing, &u.Swing, 22, "Swing="},
      {Set_Slips, &u.Slips, 1, "Slips="},
      {Set_OperationCondition, &u.OperationCondition, 1, "OperationCondition="},
      {Set_MouseHole, &u.MouseHole, 6, "MouseHole="},
      {Set_Kelly, &u.Kelly, 10, "Kelly="},
      {Set_Ibop, &u.Ibop, 29, "Ibop="},
      {Set_Elevator, &u.Elevator, 14, "Elevator="},
      {SoftwareInputsModule::Set_StandRack, &si.StandRack, 12, "StandRack="},
      {OperationScenariosModule::Set_ElevatorConnection, &o.ElevatorConnection, 8,
       "data%State%OperationScenario%ElevatorConnection="},
  };
  for (const IntSetter& c : ints) {
    TestSupport::BeginCaptureStdout();
    // The field still holds its initial 0, so this call must stay silent.
    c.set(0);
    EXPECT_TRUE(LinesAre(TestSupport::EndCaptureStdout(), {})) << c.label;
    TestSupport::BeginCaptureStdout();
    // The second call with the same value is the point: two calls, one line.
    c.set(c.value);
    c.set(c.value);
    EXPECT_TRUE(LinesAre(TestSupport::EndCaptureStdout(), {{c.label, std::to_string(c.value)}}));
    EXPECT_EQ(*c.field, c.value) << c.label;
  }

  using namespace SoftwareInputsModule;
  // All these values have an exact binary form, so neither storing nor printing them brings in a
  // rounding difference.
  const FloatSetter floats[] = {
      {Set_HookHeight, &si.HookHeight, 75.5f, "HookHeight="},
      {Set_IbopHeight, &si.IbopHeight, 3.0f, "IbopHeight="},
      {Set_NearFloorConnection, &si.NearFloorConnection, 4.25f, "NearFloorConnection="},
      {Set_SafetyValveHeight, &si.SafetyValveHeight, 12.5f, "SafetyValveHeight="},
      {Set_StringPressure, &si.StringPressure, 0.5f, "StringPressure="},
      {Set_TdsStemJointHeight, &si.TdsStemJointHeight, 2.0f, "TdsStemJointHeight="},
  };
  for (const FloatSetter& c : floats) {
    TestSupport::BeginCaptureStdout();
    // Falls within the same capture as the real change, so the single expected line also proves
    // that setting 0 was silent.
    c.set(0.0f);
    c.set(c.value);
    c.set(c.value);
    EXPECT_TRUE(LinesAre(TestSupport::EndCaptureStdout(), {{c.label, std::to_string(c.value)}}));
    EXPECT_EQ(*c.field, c.value) << c.label;
  }

  using namespace PermissionsModule;
  using namespace NotificationModule;
  const LogicalSetter logicals[] = {
      {Set_SwingTiltPermission, &p.SwingTiltPermission, "data%State%permissions%SwingTiltPermission="},
      {Set_SwingOffPermission, &p.SwingOffPermission, "data%State%permissions%SwingOffPermission="},
      {Set_SwingDrillPermission, &p.SwingDrillPermission, "data%State%permissions%SwingDrillPermission="},
      {Set_RemoveMudBucketPermission, &p.RemoveMudBucketPermission,
       "data%State%permissions%RemoveMudBucketPermission="},
      {Set_RemoveFillupHeadPermission, &p.RemoveFillupHeadPermission,
       "data%State%permissions%RemoveFillupHeadPermission="},
      {Set_IrSafetyValvePermission, &p.IrSafetyValvePermission,
       "data%State%permissions%IrSafetyValvePermission="},
      {Set_IrIbopPermission, &p.IrIbopPermission, "data%State%permissions%IrIbopPermission="},
      {Set_InstallMudBucketPermission, &p.InstallMudBucketPermission,
       "data%State%permissions%InstallMudBucketPermission="},
      {Set_InstallFillupHeadPermission, &p.InstallFillupHeadPermission, "InstallFillupHeadPermission="},
      {Set_FillupHeadPermission, &p.FillupHeadPermission, "FillupHeadPermission="},
      {Set_SlackOff, &si.SlackOff, "SlackOff="},
      {Set_ZeroStringSpeed, &si.ZeroStringSpeed, "ZeroStringSpeed="},
      {Set_TongNotification, &n.TongNotification, "data%State%notifications%TongNotification="},
      {Set_SlipsNotification, &n.SlipsNotification, "data%State%notifications%SlipsNotification="},
  };
  for (const LogicalSetter& c : logicals) {
    TestSupport::BeginCaptureStdout();
    // Four calls give two lines: false equals the initial state, the first true prints T, the
    // second true is no change, and the last false prints F.
    c.set(false);
    c.set(true);
    c.set(true);
    c.set(false);
    EXPECT_TRUE(LinesAre(TestSupport::EndCaptureStdout(), {{c.label, "T"}, {c.label, "F"}}));
    EXPECT_EQ(c.field->word, 0) << c.label;
  }
}

TEST_F(OperationStateTest, LogicalSettersCompareTruthNotWords) {
  // A front-end that writes 1 for true has already set the flag.
  S().permissions.SwingOffPermission = Logical::FromWord(1);
  TestSupport::BeginCaptureStdout();
  PermissionsModule::Set_SwingOffPermission(true);
  EXPECT_TRUE(LinesAre(TestSupport::EndCaptureStdout(), {}));
  // The word is still the 1 written by hand, so the setter took the flag as already true and did
  // not store its own form of true over it.
  EXPECT_EQ(S().permissions.SwingOffPermission.word, 1);
}

TEST_F(OperationStateTest, NanHookHeightIsANewValueEveryTime) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  TestSupport::BeginCaptureStdout();
  // NaN is unequal to everything, itself included, so a setter that compares old and new values
  // sees a change on both calls.
  SoftwareInputsModule::Set_HookHeight(nan);
  SoftwareInputsModule::Set_HookHeight(nan);
  const auto lines = PrintedLines(TestSupport::EndCaptureStdout());
  // Must stop the test on a wrong count; the loop below would pass without checking anything if no
  // line had been printed.
  ASSERT_EQ(lines.size(), 2u);
  // Only the label is compared, which leaves the text printed for NaN open.
  for (const Line& l : lines) EXPECT_EQ(l.label, "HookHeight=");
  EXPECT_TRUE(std::isnan(SoftwareInputsModule::Get_HookHeight()));

  // Leaving NaN is a change as well.
  TestSupport::BeginCaptureStdout();
  SoftwareInputsModule::Set_HookHeight(70.0f);
  EXPECT_TRUE(LinesAre(TestSupport::EndCaptureStdout(), {{"HookHeight=", "70"}}));
}

TEST_F(OperationStateTest, SilentSettersStoreWithoutPrinting) {
  auto& u = S().unitySignals;
  auto& n = S().notifications;
  TestSupport::BeginCaptureStdout();
  UnitySignalsModule::Set_TdsElevatorModes(34);
  UnitySignalsModule::Set_Operation(7);
  // Code 6 means installed and 5 removed; the two calls without a parameter must write the same
  // codes.
  UnitySignalsModule::Set_SafetyValve(6);
  EXPECT_EQ(u.SafetyValve, 6);
  UnitySignalsModule::Set_SafetyValve_Remove();
  EXPECT_EQ(u.SafetyValve, 5);
  UnitySignalsModule::Set_SafetyValve_Install();
  EXPECT_EQ(u.SafetyValve, 6);
  OperationScenariosModule::Set_StringUpdate(3);
  EXPECT_EQ(OperationScenariosModule::Get_StringUpdate(), 3);
  // Repeats the stored value on purpose, so that both a change and a non-change are covered by the
  // check for no output.
  OperationScenariosModule::Set_StringUpdate(3);
  NotificationModule::Set_Operation_CloseSafetyValveLed(1);
  NotificationModule::Set_Operation_IrSafetyValveLed(1);
  NotificationModule::Set_Operation_OpenSafetyValveLed(2);
  EXPECT_TRUE(LinesAre(TestSupport::EndCaptureStdout(), {}));
  EXPECT_EQ(UnitySignalsModule::Get_TdsElevatorModes(), 34);
  EXPECT_EQ(u.Operation, 7);
  EXPECT_EQ(OperationScenariosModule::Get_StringUpdate(), 3);
  EXPECT_EQ(n.CloseSafetyValveLedOperation, 1);
  EXPECT_EQ(n.IrSafetyValveLedOperation, 1);
  EXPECT_EQ(n.OpenSafetyValveLedOperation, 2);
}

TEST_F(OperationStateTest, CodesOutsideTheirEnumerationAreStored) {
  TestSupport::BeginCaptureStdout();
  // Code 7 goes through the same path as a known one: it is neither clamped nor rejected, and it
  // is printed.
  UnitySignalsModule::Set_Tong(7);
  EXPECT_TRUE(LinesAre(TestSupport::EndCaptureStdout(), {{"Tong=", "7"}}));
  EXPECT_EQ(UnitySignalsModule::Get_Tong(), 7);
}

TEST_F(OperationStateTest, LampsAreCopiedToTheirConsoleFields) {
  using namespace NotificationModule;
  auto& d = data.Equipments.Drilling;
  struct Case {
    void (*set)(Logical);
    Logical (*get)();
    // The console holds plain integers, so a lit lamp has to arrive there as 1.
    std::int32_t* console;
  };
  // The power lamp belongs to the top drive panel; the other four go to the drilling console.
  const Case cases[] = {
      {Set_SwingLed, Get_SwingLed, &d.SwingLed},
      {Set_LatchLed, Get_LatchLed, &d.LatchPipeLED},
      {Set_UnlatchLed, Get_UnlatchLed, &d.UnlatchPipeLED},
      {Set_FillMouseHoleLed, Get_FillMouseHoleLed, &d.FillMouseHoleLed},
      {Set_PowerLed, Get_PowerLed, &data.Equipments.TopDrivePanel.TopDriveTdsPowerLed},
  };
  TestSupport::BeginCaptureStdout();
  for (const Case& c : cases) {
    c.set(true);
    EXPECT_TRUE(c.get().IsTrue());
    EXPECT_EQ(*c.console, 1);
    // The copy happens on a change only: a console written by someone else
    // keeps its value while the lamp does not change.
    *c.console = 5;
    // The 5 written above is a value the setter never produces, so its survival proves that
    // nothing was copied.
    c.set(true);
    EXPECT_EQ(*c.console, 5);
    // Going dark is a change, so the copy runs again and replaces the 5 with 0.
    c.set(false);
    EXPECT_EQ(*c.console, 0);
  }
  EXPECT_TRUE(LinesAre(TestSupport::EndCaptureStdout(), {}));
}

TEST_F(OperationStateTest, TorqueWrenchLampIsLitOnlyForLedOn) {
  using namespace NotificationModule;
  // Code 2 separates the two outputs: the panel receives the raw code 2, while the lamp flag reads
  // false because only 1 counts as lit.
  const std::int32_t codes[] = {0, 1, 2};
  const bool lit[] = {false, true, false};
  for (int i = 0; i < 3; ++i) {
    Set_TorqueWrenchLed(codes[i]);
    EXPECT_EQ(Get_TorqueWrenchLed().IsTrue(), lit[i]) << codes[i];
    EXPECT_EQ(data.Equipments.TopDrivePanel.TopDriveTorqueWrenchLed, codes[i]);
  }
}

TEST_F(OperationStateTest, HeightFunctionsOfTheRules) {
  // 4.125 and 5.5 are exact in binary, so equality holds whether the value passes through a float
  // or a double.
  data.State.TorqueDrag.ToolJointHeight = 4.125;
  SoftwareInputsModule::Set_NearFloorConnection(5.5f);
  EXPECT_EQ(OperationScenariosModule::TJH(), 4.125);
  // TL needs no input from the test; it is the 26.97 ft found in the top drive's height windows.
  EXPECT_EQ(OperationScenariosModule::TL(), 26.97f);
  EXPECT_EQ(OperationScenariosModule::NFC(), 5.5f);
}

TEST_F(OperationStateTest, ScenarioDocumentHoldsTheThreeCodesAsIntegers) {
  auto& o = S().OperationScenario;
  // Three different values written straight to the fields, so a swapped key would show up in the
  // document.
  o.ElevatorConnection = 9;
  o.StringUpdate = 2;
  o.KellyConnection = 6;
  JsonDocument::Json parent = JsonDocument::Json::object();
  OperationScenariosModule::OperationScenariosToJson(parent);
  // The function adds exactly one member to the parent it is given and returns nothing.
  ASSERT_EQ(parent.size(), 1u);
  const auto& object = parent.at("OperationScenarios");
  // Comparing the dumped text also fixes the key order, which is not alphabetical here, so the
  // document must keep the order of insertion.
  EXPECT_EQ(object.dump(), R"({"ElevatorConnection":9,"StringUpdate":2,"KellyConnection":6})");
  for (const auto& [key, value] : object.items()) EXPECT_TRUE(value.is_number_integer()) << key;
}

}  // namespace
