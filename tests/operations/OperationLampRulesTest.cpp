/*
 * Checks the rules that light the notification lamps and the buttons that work the valves. For the
 * swing, latch, unlatch, slips and tong lamps, a Machine holds the evaluator, the drive type (0
 * top drive, 1 kelly) and shared inputs, a Case holds one rule's conditions and expected results,
 * and Check runs the two together. The other tests reset the state with Fresh, write inputs, call
 * an evaluator or button and read back lamps, console codes and valve elements. Their steps build
 * on one another, so their order matters.
 */
#include <gtest/gtest.h>

#include <limits>

#include "network/CManifolds.h"
#include "operations/LampRules.h"
#include "operations/NotificationModule.h"
#include "operations/RuleCases.h"
#include "support/StateFixture.h"

using namespace RuleCases;
using OperationTest::LinesAre;
using CManifolds::Manifold;

namespace {

using OperationLampRulesTest = TestSupport::StateTest;

const std::vector<std::int32_t> None = {};
// NaN is unequal to 0 and fails every ordered comparison. A rule that asks for a speed equal to 0
// turns it away, while one written as "not above 0" would let it through and light the lamp.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Kelly rig, NFC 4: elevator 17.81 + 4 = 21.81 ft, kelly 63.76 + 4 = 67.76 ft,
// windows 8 ft high, the single 30 ft above.
TEST_F(OperationLampRulesTest, SwingLamp) {
  // A condition in a case is a field, a value that meets the rule and one that breaks it.
  const Machine m{CSwingLedNotification::Evaluate_SwingLed, 1, {}, {}, {{F::NFC, 4}}};
  // The HH pairs step over the top of each window. Rule 1 takes 25 (21.81 to 29.81) and refuses
  // 30; rule 2, 30 ft higher, takes 55 and refuses 60. Rule 3 takes 70 (67.76 to 75.76) and
  // refuses 76; rule 4 takes 100 and refuses 106.
  const Case cases[] = {
      {"1", {}, {{F::JCP, Fa, T}, {F::Swing, 27, 22}, {F::Slips, 2, 1}, {F::OC, 1, 0}, {F::HH, 25, 30}, {F::EC, 8, 9}},
       {}, {{F::SwingLed, T}}},
      {"2", {}, {{F::JCP, Fa, T}, {F::Swing, 27, 24}, {F::Slips, 2, 1}, {F::OC, 1, 0}, {F::HH, 55, 60}, {F::EC, 11, 9}},
       {}, {{F::SwingLed, T}}},
      {"3", {}, {{F::JCP, Fa, T}, {F::Swing, 27, 26}, {F::Slips, 2, 1}, {F::OC, 0, 1}, {F::HH, 70, 76}, {F::KC, 5, 6}},
       {}, {{F::SwingLed, T}}},
      {"4", {}, {{F::JCP, Fa, T}, {F::Swing, 23, 22}, {F::Slips, 2, 1}, {F::OC, 0, 1}, {F::HH, 100, 106}, {F::KC, 7, 6}},
       {}, {{F::SwingLed, T}}},
  };
  for (const Case& c : cases) Check(m, c);

  // Single-precision bound: 63.76f + 8f = 71.7599945f, so 71.76f is above it.
  Fresh(1);
  // NFC is not written here, so the bound is 63.76 + 8 without the 4 ft shift of the cases above.
  // HH equal to the bound still lights the lamp: the upper end is inclusive.
  Write(F::Slips, 2);
  Write(F::KC, 5);
  Write(F::HH, 71.7599945f);
  CSwingLedNotification::Evaluate_SwingLed();
  EXPECT_TRUE(NotificationModule::Get_SwingLed().IsTrue());
  Write(F::HH, 71.76f);
  CSwingLedNotification::Evaluate_SwingLed();
  EXPECT_FALSE(NotificationModule::Get_SwingLed().IsTrue());
  EXPECT_EQ(data.Equipments.Drilling.SwingLed, 0);
}

// Top drive, NFC 4: floor joint 28.67 ft, stand window 118.67 to 122.67 ft.
// Kelly rig: floor joint 19.51 ft, stand window 109.51 to 117.51 ft.
TEST_F(OperationLampRulesTest, LatchLamp) {
  const Machine topDrive{CLatchLedNotification::Evaluate_LatchLed, 0, {}, {}, {{F::NFC, 4}}};
  // HH 28 lies under the floor-joint limit of 28.67 and 29 over it; 120 lies in the stand window
  // and 123 above its top. Elevator 14 and 18 are requests the front end has yet to answer, and
  // the lamp must stay dark while one is pending.
  const Case topDriveCases[] = {
      {"1", {},
       {{F::HH, 28, 29}, {F::ECP, T, Fa}, {F::Elevator, 0, 14}, {F::TEM, 33, 34}, {F::TdsSwing, 7, 11},
        {F::Slips, 2, 1}},
       {}, {{F::LatchLed, T}}},
      {"2", {},
       {{F::HH, 120, 123}, {F::CommonStandRack, 1, 0}, {F::JCP, Fa, T}, {F::Elevator, 0, 14}, {F::TEM, 33, 34},
        {F::TdsSwing, 7, 11}, {F::Slips, 2, 1}},
       {}, {{F::LatchLed, T}}},
      {"3", {},
       {{F::HH, 120, 123}, {F::ECP, T, Fa}, {F::Elevator, 0, 18}, {F::TEM, 33, 34}, {F::TdsSwing, 11, 7},
        {F::FMH, T, Fa}},
       {}, {{F::LatchLed, T}}},
  };
  for (const Case& c : topDriveCases) Check(topDrive, c);
  const Machine kelly{CLatchLedNotification::Evaluate_LatchLed, 1, {}, {}, {{F::NFC, 4}}};
  // HH 19 lies under 19.51 and 20 over it; 110 is inside the stand window and 118 past its top.
  // Rule 7 tests a lower edge instead: 27.41 passes, 27.4 does not. Rule 5 needs a stand in
  // StandRack, where the top drive's rule 2 looks at CommonStandRack.
  const Case kellyCases[] = {
      {"4", {},
       {{F::OC, 1, 0}, {F::HH, 19, 20}, {F::ECP, T, Fa}, {F::EC, 8, 9}, {F::Elevator, 0, 16}, {F::Swing, 27, 25},
        {F::Slips, 2, 1}},
       {}, {{F::LatchLed, T}}},
      {"5", {},
       {{F::OC, 1, 0}, {F::StandRack, 1, 0}, {F::HH, 110, 118}, {F::EC, 8, 9}, {F::Elevator, 0, 18},
        {F::ECP, Fa, T}, {F::Swing, 27, 23}, {F::Slips, 2, 1}},
       {}, {{F::LatchLed, T}}},
      {"6", {},
       {{F::OC, 1, 0}, {F::ECP, T, Fa}, {F::EC, 8, 9}, {F::Elevator, 0, 22}, {F::Swing, 23, 27}, {F::FMH, T, Fa}},
       {}, {{F::LatchLed, T}}},
      {"7", {}, {{F::OC, 1, 0}, {F::HH, 27.41, 27.4}, {F::Elevator, 0, 24}, {F::Swing, 25, 23}}, {},
       {{F::LatchLed, T}}},
  };
  for (const Case& c : kellyCases) Check(kelly, c);
}

TEST_F(OperationLampRulesTest, UnlatchLamp) {
  const Machine topDrive{CUnlatchLedNotification::Evaluate_UnlatchLed, 0, {}, {}, {{F::NFC, 4}}};
  // A rule with alternatives gets one case for each: rule 1 holds with TEM 37 or 34, rule 3 with
  // 34 or 35, and 33 breaks them all. The two cases of rule 3 also share out its window, one
  // stepping below 26.97 and the other above 33.97.
  const Case topDriveCases[] = {
      {"1 latched string", {},
       {{F::HH, 28, 29}, {F::NFC, 4, 7}, {F::Elevator, 0, 14}, {F::P, Fa, T}, {F::TEM, 37, 33}, {F::TdsSwing, 7, 11},
        {F::Slips, 2, 1}},
       {}, {{F::UnlatchLed, T}}},
      {"1 string", {},
       {{F::HH, 28, 29}, {F::NFC, 4, 7}, {F::Elevator, 0, 14}, {F::P, Fa, T}, {F::TEM, 34, 33}, {F::TdsSwing, 7, 9},
        {F::Slips, 2, 1}},
       {}, {{F::UnlatchLed, T}}},
      // Fewer than 80 stands in the rack.
      {"2", {},
       {{F::HH, 120, 123}, {F::CommonStandRack, 79, 80}, {F::JCP, Fa, T}, {F::Elevator, 0, 20}, {F::TEM, 36, 33},
        {F::TdsSwing, 7, 11}, {F::Slips, 2, 1}},
       {}, {{F::UnlatchLed, T}}},
      // Inclusive 26.97 to 3 + 26.97 + 4 = 33.97 ft, where the button's is strict.
      {"3 string", {},
       {{F::HH, 26.97, 26.9}, {F::Elevator, 0, 24}, {F::TEM, 34, 33}, {F::TdsSwing, 11, 7}, {F::FMH, Fa, T}}, {},
       {{F::UnlatchLed, T}}},
      {"3 single", {},
       {{F::HH, 33.97, 34}, {F::Elevator, 0, 24}, {F::TEM, 35, 33}, {F::TdsSwing, 11, 7}, {F::FMH, Fa, T}}, {},
       {{F::UnlatchLed, T}}},
  };
  for (const Case& c : topDriveCases) Check(topDrive, c);
  const Machine kelly{CUnlatchLedNotification::Evaluate_UnlatchLed, 1, {}, {}, {{F::NFC, 4}}};
  // Rule 5 counts the stands in StandRack, so 79 passes and 80 does not. Rule 6 steps out at the
  // bottom of its window, 17.8 being just under 17.81.
  const Case kellyCases[] = {
      {"4", {},
       {{F::OC, 1, 0}, {F::HH, 19, 20}, {F::NFC, 4, 7}, {F::Elevator, 0, 16}, {F::EC, 12, 9}, {F::Swing, 27, 25},
        {F::Slips, 2, 1}},
       {}, {{F::UnlatchLed, T}}},
      {"5", {},
       {{F::OC, 1, 0}, {F::HH, 110, 118}, {F::Elevator, 0, 20}, {F::StandRack, 79, 80}, {F::JCP, Fa, T},
        {F::EC, 10, 9}, {F::Swing, 27, 25}, {F::Slips, 2, 1}},
       {}, {{F::UnlatchLed, T}}},
      // 17.81 (no NFC) to 17.81 + 3 + 4 = 24.81 ft.
      {"6", {}, {{F::OC, 1, 0}, {F::HH, 20, 17.8}, {F::Elevator, 0, 24}, {F::Swing, 23, 25}, {F::FMH, Fa, T}}, {},
       {{F::UnlatchLed, T}}},
      // Kept as it stands: at the kelly, not while tripping.
      {"7", {}, {{F::OC, 0, 1}, {F::HH, 27.41, 27.4}, {F::Swing, 25, 23}}, {}, {{F::UnlatchLed, T}}},
  };
  for (const Case& c : kellyCases) Check(kelly, c);
}

TEST_F(OperationLampRulesTest, SlipsNotification) {
  // The slips and tong notifications print a line when they light, so their cases expect a label
  // with T; the swing, latch and unlatch cases expect no output.
  const char* label = "data%State%notifications%SlipsNotification=";
  // Rule 2 accepts NFC from 3 to 6 with both ends included: "2 string" passes at 3 and fails at
  // 2.9, "2 made up" passes at 6 and fails at 6.1. Slips 1 and 3 are pending requests and 2 and 4
  // their answers; the rules want an answer.
  const Machine topDrive{CSlipsNotification::Evaluate_SlipsNotification, 0, {}};
  const Machine kelly{CSlipsNotification::Evaluate_SlipsNotification, 1, {}};
  // A NaN rotary speed is no stopped table.
  const Case topDriveCases[] = {
      {"1", {}, {{F::ZSS, T, Fa}, {F::Rpm, 0, NaN}, {F::NFC, 4, 7}, {F::Slips, 4, 3}}, {{label, "T"}},
       {{F::SlipsNotification, T}}, None, true},
      {"2 string", {}, {{F::ZSS, T, Fa}, {F::Rpm, 0, 0.5}, {F::NFC, 3, 2.9}, {F::TEM, 34, 33}, {F::Slips, 2, 1}},
       {{label, "T"}}, {{F::SlipsNotification, T}}},
      {"2 made up", {}, {{F::ZSS, T, Fa}, {F::Rpm, 0, 0.5}, {F::NFC, 6, 6.1}, {F::Mode, 31, 30}, {F::Slips, 2, 1}},
       {{label, "T"}}, {{F::SlipsNotification, T}}},
  };
  for (const Case& c : topDriveCases) Check(topDrive, c);
  // Rule 4 is met by EC 9 or by KC 6. Each case writes just one of them, since otherwise breaking
  // one would leave the rule standing on the other.
  const Case kellyCases[] = {
      {"3", {}, {{F::ZSS, T, Fa}, {F::Rpm, 0, NaN}, {F::NFC, 4, 7}, {F::Slips, 4, 3}}, {{label, "T"}},
       {{F::SlipsNotification, T}}, None, true},
      {"4 elevator", {},
       {{F::ZSS, T, Fa}, {F::Rpm, 0, 0.5}, {F::NFC, 4, 7}, {F::Slips, 2, 1}, {F::KellyBushing, Fa, T},
        {F::EC, 9, 8}},
       {{label, "T"}}, {{F::SlipsNotification, T}}},
      {"4 kelly", {},
       {{F::ZSS, T, Fa}, {F::Rpm, 0, 0.5}, {F::NFC, 4, 7}, {F::Slips, 2, 1}, {F::KellyBushing, Fa, T},
        {F::KC, 6, 5}},
       {{label, "T"}}, {{F::SlipsNotification, T}}},
  };
  for (const Case& c : kellyCases) Check(kelly, c);
}

// NFC 4. Top drive: single window 30 - 2.3 - 3 + 26.97 + 4 = 55.67 to 62.67 ft,
// stand window 115.67 to 122.67 ft. Kelly: 64.76 to 71.76 ft, raised 94.76 to
// 101.76 ft; elevator 46.51 to 53.51 ft, stand 106.51 to 113.51 ft.
TEST_F(OperationLampRulesTest, TongNotification) {
  const char* label = "data%State%notifications%TongNotification=";
  const Machine topDrive{CTongNotification::Evaluate_TongNotification, 0, {}, {}, {{F::NFC, 4}}};
  // A stand lifts the single's window by 60 ft. HH 60 lies in 55.67 to 62.67 and 63 above it; 117
  // lies in 115.67 to 122.67 and 123 above it. Rules 2 and 3 have no height condition and ask for
  // JCP instead.
  const Case topDriveCases[] = {
      {"1 single", {},
       {{F::Tong, 0, 1}, {F::HH, 60, 63}, {F::Rpm, 0, 0.5}, {F::NFC, 4, 7}, {F::TEM, 37, 33}, {F::TdsSwing, 7, 11},
        {F::Slips, 2, 1}},
       {{label, "T"}}, {{F::TongNotification, T}}},
      {"1 stand", {},
       {{F::Tong, 0, 3}, {F::HH, 117, 123}, {F::Rpm, 0, 0.5}, {F::NFC, 4, 7}, {F::TEM, 34, 33},
        {F::TdsSwing, 7, 11}, {F::Slips, 2, 1}},
       {{label, "T"}}, {{F::TongNotification, T}}},
      {"2", {},
       {{F::Tong, 0, 1}, {F::Rpm, 0, 0.5}, {F::JCP, T, Fa}, {F::TEM, 38, 33}, {F::TdsSwing, 7, 11}, {F::Slips, 2, 1}},
       {{label, "T"}}, {{F::TongNotification, T}}},
      {"3", {},
       {{F::Tong, 0, 1}, {F::Rpm, 0, 0.5}, {F::JCP, T, Fa}, {F::TEM, 36, 33}, {F::TdsSwing, 7, 11}, {F::Slips, 2, 1}},
       {{label, "T"}}, {{F::TongNotification, T}}},
  };
  for (const Case& c : topDriveCases) Check(topDrive, c);
  const Machine kelly{CTongNotification::Evaluate_TongNotification, 1, {}, {}, {{F::NFC, 4}}};
  // Rules 4 to 8 ask for OC 0, rules 9 to 11 for OC 1. Rule 4 takes HH 68 and refuses 72 (top
  // 71.76), raised 98 and 102 (top 101.76). Rule 9 takes 50 and refuses 54 (top 53.51), with a
  // stand 110 and 114 (top 113.51).
  const Case kellyCases[] = {
      {"4", {},
       {{F::Tong, 0, 1}, {F::OC, 0, 1}, {F::HH, 68, 72}, {F::Rpm, 0, 0.5}, {F::KC, 6, 5}, {F::NFC, 4, 7},
        {F::Swing, 27, 25}, {F::Slips, 2, 1}},
       {{label, "T"}}, {{F::TongNotification, T}}},
      {"4 raised", {},
       {{F::Tong, 0, 1}, {F::OC, 0, 1}, {F::HH, 98, 102}, {F::Rpm, 0, 0.5}, {F::KC, 6, 5}, {F::NFC, 4, 7},
        {F::Swing, 27, 25}, {F::Slips, 2, 1}},
       {{label, "T"}}, {{F::TongNotification, T}}},
      {"5", {}, {{F::Tong, 0, 3}, {F::OC, 0, 1}, {F::HH, 67, 70}, {F::KC, 7, 6}, {F::Swing, 23, 25}}, {{label, "T"}},
       {{F::TongNotification, T}}},
      {"6", {}, {{F::Tong, 0, 1}, {F::OC, 0, 1}, {F::JCP, T, Fa}, {F::KC, 5, 6}, {F::Swing, 23, 25}}, {{label, "T"}},
       {{F::TongNotification, T}}},
      {"7", {},
       {{F::Tong, 0, 1}, {F::OC, 0, 1}, {F::Rpm, 0, 0.5}, {F::JCP, T, Fa}, {F::KC, 5, 6}, {F::Swing, 27, 25},
        {F::Slips, 2, 1}},
       {{label, "T"}}, {{F::TongNotification, T}}},
      {"8", {},
       {{F::Tong, 0, 1}, {F::OC, 0, 1}, {F::Rpm, 0, 0.5}, {F::JCP, T, Fa}, {F::KC, 7, 6}, {F::Swing, 27, 25},
        {F::Slips, 2, 1}},
       {{label, "T"}}, {{F::TongNotification, T}}},
      {"9", {},
       {{F::Tong, 0, 1}, {F::OC, 1, 0}, {F::HH, 50, 54}, {F::NFC, 4, 7}, {F::Rpm, 0, 0.5}, {F::EC, 9, 8},
        {F::Swing, 27, 25}, {F::Slips, 2, 1}},
       {{label, "T"}}, {{F::TongNotification, T}}},
      {"9 stand", {},
       {{F::Tong, 0, 1}, {F::OC, 1, 0}, {F::HH, 110, 114}, {F::NFC, 4, 7}, {F::Rpm, 0, 0.5}, {F::EC, 9, 8},
        {F::Swing, 27, 25}, {F::Slips, 2, 1}},
       {{label, "T"}}, {{F::TongNotification, T}}},
      {"10", {},
       {{F::Tong, 0, 1}, {F::OC, 1, 0}, {F::Rpm, 0, 0.5}, {F::JCP, T, Fa}, {F::EC, 11, 9}, {F::Swing, 27, 25},
        {F::Slips, 2, 1}},
       {{label, "T"}}, {{F::TongNotification, T}}},
      {"11", {},
       {{F::Tong, 0, 1}, {F::OC, 1, 0}, {F::Rpm, 0, 0.5}, {F::JCP, T, Fa}, {F::EC, 10, 9}, {F::Swing, 27, 25},
        {F::Slips, 2, 1}},
       {{label, "T"}}, {{F::TongNotification, T}}},
  };
  for (const Case& c : kellyCases) Check(kelly, c);
}

// On either rig a lamp goes dark once none of its rules holds: the kelly
// rules say so, and on a top drive a lamp left lit would let the slips, tong
// and elevator buttons act under the wrong conditions.
TEST_F(OperationLampRulesTest, LampsGoDarkWhenTheirRulesStopHolding) {
  // Unlatch lamp, top-drive rule 2: lit with 79 stands in the rack, dark with 80.
  Fresh(0);
  // HH 120 lies in the stand window for NFC 4 and the other writes meet the rest of the rule, so
  // the stand count is the one input that changes between the two calls.
  Write(F::NFC, 4);
  Write(F::HH, 120);
  Write(F::TEM, 36);
  Write(F::TdsSwing, 7);
  Write(F::Slips, 2);
  Write(F::CommonStandRack, 79);
  CUnlatchLedNotification::Evaluate_UnlatchLed();
  EXPECT_TRUE(NotificationModule::Get_UnlatchLed().IsTrue());
  EXPECT_EQ(data.Equipments.Drilling.UnlatchPipeLED, 1);
  Write(F::CommonStandRack, 80);
  CUnlatchLedNotification::Evaluate_UnlatchLed();
  EXPECT_FALSE(NotificationModule::Get_UnlatchLed().IsTrue());
  EXPECT_EQ(data.Equipments.Drilling.UnlatchPipeLED, 0);

  struct Lit {
    const char* name;
    std::int32_t driveType;
    void (*evaluate)();
    F lamp;
  };
  const Lit lamps[] = {
      {"latch, top drive", 0, CLatchLedNotification::Evaluate_LatchLed, F::LatchLed},
      {"unlatch, top drive", 0, CUnlatchLedNotification::Evaluate_UnlatchLed, F::UnlatchLed},
      {"slips, top drive", 0, CSlipsNotification::Evaluate_SlipsNotification, F::SlipsNotification},
      {"tong, top drive", 0, CTongNotification::Evaluate_TongNotification, F::TongNotification},
      {"latch, kelly", 1, CLatchLedNotification::Evaluate_LatchLed, F::LatchLed},
      {"unlatch, kelly", 1, CUnlatchLedNotification::Evaluate_UnlatchLed, F::UnlatchLed},
      {"slips, kelly", 1, CSlipsNotification::Evaluate_SlipsNotification, F::SlipsNotification},
      // With the tong request 1 pending no tong rule holds.
      {"tong, kelly", 1, CTongNotification::Evaluate_TongNotification, F::TongNotification},
  };
  for (const Lit& l : lamps) {
    Fresh(l.driveType);
    Write(F::Tong, 1);
    // The lamp is lit by hand, without a rule having held. An evaluator that could only switch its
    // lamp on would leave it at T and fail here.
    Write(l.lamp, T);
    l.evaluate();
    EXPECT_EQ(Read(l.lamp), Fa) << l.name;
  }
}

TEST_F(OperationLampRulesTest, InstallLampPowerIbopAndTorqueWrench) {
  // The safety valve is always fitted during kelly work.
  Fresh(1);
  // OC 0 is enough to light the lamp, with no button press or permission written. Lighting it sets
  // the SafetyValve signal to 6 and leaves Kelly at 0.
  CIrSafetyValveLedNotification::Evaluate_IrSafetyValveLed();
  EXPECT_TRUE(NotificationModule::Get_IrSafetyValveLed().IsTrue());
  EXPECT_EQ(Read(F::Kelly), 0);
  EXPECT_EQ(data.State.unitySignals.SafetyValve, 6);
  Fresh(1);
  Write(F::OC, 1);
  CIrSafetyValveLedNotification::Evaluate_IrSafetyValveLed();
  EXPECT_FALSE(NotificationModule::Get_IrSafetyValveLed().IsTrue());

  // The power lamp lights with the power off and stays lit after power-on.
  Fresh(0);
  CTdsPowerLedNotification::Evaluate_PowerLed();
  EXPECT_TRUE(NotificationModule::Get_PowerLed().IsTrue());
  EXPECT_EQ(data.Equipments.TopDrivePanel.TopDriveTdsPowerLed, 1);
  Write(F::Power, -1);
  CTdsPowerLedNotification::Evaluate_PowerLed();
  EXPECT_TRUE(NotificationModule::Get_PowerLed().IsTrue());

  // IBOP lamp: power off with the switch at 0 lights it, closes the fitted
  // top-drive IBOP and darkens the link-tilt lamp; the switch on opens it again.
  Fresh(0);
  CManifolds::InstallTopDriveIbop();
  // Element 70 reads -1 when open and 0 when closed. The IBOP must be fitted and seen open first,
  // or the closing below would prove nothing.
  ASSERT_EQ(Manifold.Elements(70).IsOpen.word, -1);
  Write(F::PanelLinkTiltLed, 1);
  CTdsIbopLedNotification::Evaluate_IbopLed();
  EXPECT_TRUE(NotificationModule::Get_IbopLed().IsTrue());
  EXPECT_EQ(Manifold.Elements(70).IsOpen.word, 0);
  EXPECT_EQ(Read(F::PanelLinkTiltLed), 0);
  Write(F::IbopSwitch, T);
  CTdsIbopLedNotification::Evaluate_IbopLed();
  EXPECT_FALSE(NotificationModule::Get_IbopLed().IsTrue());
  EXPECT_EQ(Manifold.Elements(70).IsOpen.word, -1);
  EXPECT_EQ(Read(F::PanelLinkTiltLed), 1);
  // With power on the lamp stays as it is.
  Write(F::Power, 1);
  // With the power off this switch position lit the lamp, so its staying dark now is due to the
  // power.
  Write(F::IbopSwitch, Fa);
  CTdsIbopLedNotification::Evaluate_IbopLed();
  EXPECT_FALSE(NotificationModule::Get_IbopLed().IsTrue());

  // Torque wrench lamp: blinking while the clamp moves, lit when clamped.
  struct Wrench {
    double clamp, power;
    std::int32_t code;
  };
  // Clamp 18 and 19 are moves under way and give 2 with either sign of Power; 20 gives 1 and 17
  // gives 0. Power 0 gives 0 at both 20 and 19. The state is not reset between rows, so 20 with
  // the power off also shows a lit lamp going out.
  const Wrench wrench[] = {{19, -1, 2}, {18, 1, 2}, {20, -1, 1}, {20, 0, 0}, {19, 0, 0}, {17, -1, 0}};
  Fresh(0);
  for (const Wrench& w : wrench) {
    Write(F::Clamp, w.clamp);
    Write(F::Power, w.power);
    CTdsTorqueWrenchLedNotification::Evaluate_TorqueWrenchLed();
    EXPECT_EQ(Read(F::TorqueWrenchLed), w.code) << w.clamp << " " << w.power;
    EXPECT_EQ(Read(F::PanelTorqueWrenchLed), w.code) << w.clamp << " " << w.power;
  }
  // Not on a kelly rig.
  Fresh(1);
  // On a top drive this pair gives code 2, so the 0 expected here comes from the drive type.
  Write(F::Clamp, 19);
  Write(F::Power, -1);
  CTdsTorqueWrenchLedNotification::Evaluate_TorqueWrenchLed();
  CTdsPowerLedNotification::Evaluate_PowerLed();
  CTdsIbopLedNotification::Evaluate_IbopLed();
  EXPECT_EQ(Read(F::TorqueWrenchLed), 0);
  EXPECT_EQ(Read(F::PowerLed), 0);
  EXPECT_EQ(Read(F::IbopLed), 0);
}

TEST_F(OperationLampRulesTest, ValveLampButtons) {
  // Kelly cock, once fitted.
  Fresh(1);
  // Fits element 68, whose two lamps change as a pair: closing takes the element from -1 to 0,
  // lights the close lamp and darkens the open one, and opening does the reverse.
  CManifolds::InstallKellyCock();
  NotificationModule::Set_OpenKellyCockLed(true);
  CCloseKellyCockLedNotification::ButtonPress_CloseKellyCock();
  EXPECT_EQ(Read(F::CloseKellyCockLed), T);
  EXPECT_EQ(Read(F::OpenKellyCockLed), Fa);
  EXPECT_EQ(Manifold.Elements(68).IsOpen.word, 0);
  Write(F::OC, 1);  // not while tripping
  COpenKellyCockLedNotification::ButtonPress_OpenKellyCock();
  EXPECT_EQ(Manifold.Elements(68).IsOpen.word, 0);
  Write(F::OC, 0);
  COpenKellyCockLedNotification::ButtonPress_OpenKellyCock();
  EXPECT_EQ(Read(F::OpenKellyCockLed), T);
  EXPECT_EQ(Read(F::CloseKellyCockLed), Fa);
  EXPECT_EQ(Manifold.Elements(68).IsOpen.word, -1);

  // Safety valve: within reach 3 to 12 ft above the floor only.
  for (std::int32_t driveType : {0, 1}) {
    Fresh(driveType);
    if (driveType == 0) {
      NotificationModule::Set_IrSafetyValveLed(true);  // top-drive position, valve 54
    }
    // The same buttons act on a different element for each rig. Valve 54 comes into play by
    // setting the install lamp, while the kelly rig's 56 needs no such step here.
    const std::int32_t valve = driveType == 0 ? 54 : 56;
    NotificationModule::Set_OpenSafetyValveLed(true);
    // Each button is pressed at 12.5 ft and then at 3.0, so height alone separates the press that
    // does nothing from the one that works. 3.0 is the lower edge itself, which shows that it is
    // included.
    Write(F::SafetyValveHeight, 12.5);
    CCloseSafetyValveLedNotification::ButtonPress_CloseSafetyValve();
    EXPECT_EQ(Manifold.Elements(valve).IsOpen.word, -1) << driveType;
    EXPECT_EQ(Read(F::CloseSafetyValveLed), Fa) << driveType;
    Write(F::SafetyValveHeight, 3.0);
    CCloseSafetyValveLedNotification::ButtonPress_CloseSafetyValve();
    EXPECT_EQ(Manifold.Elements(valve).IsOpen.word, 0) << driveType;
    EXPECT_EQ(Read(F::CloseSafetyValveLed), T) << driveType;
    EXPECT_EQ(Read(F::OpenSafetyValveLed), Fa) << driveType;
    Write(F::SafetyValveHeight, 12.5);
    COpenSafetyValveLedNotification::ButtonPress_OpenSafetyValve();
    EXPECT_EQ(Manifold.Elements(valve).IsOpen.word, 0) << driveType;
    Write(F::SafetyValveHeight, 3.0);
    COpenSafetyValveLedNotification::ButtonPress_OpenSafetyValve();
    EXPECT_EQ(Manifold.Elements(valve).IsOpen.word, -1) << driveType;
    EXPECT_EQ(Read(F::OpenSafetyValveLed), T) << driveType;
    EXPECT_EQ(Read(F::CloseSafetyValveLed), Fa) << driveType;
  }

  // Install and remove buttons toggle their lamps under their permission.
  Fresh(1);
  // Lamp and permission are written directly, so the first press finds a lit lamp and just OC 0 to
  // hold it back. Later presses flip the lamp, and the SafetyValve signal goes with it: 5 when
  // dark, 6 when lit.
  Write(F::IrSafetyValveLed, T);
  Write(F::IrSafetyValvePermission, T);
  CIrSafetyValveLedNotification::ButtonPress_IrSafetyValve();
  EXPECT_EQ(Read(F::IrSafetyValveLed), T);  // at the kelly (OC 0) nothing moves
  Write(F::OC, 1);
  CIrSafetyValveLedNotification::ButtonPress_IrSafetyValve();
  EXPECT_EQ(Read(F::IrSafetyValveLed), Fa);
  EXPECT_EQ(data.State.unitySignals.SafetyValve, 5);
  CIrSafetyValveLedNotification::ButtonPress_IrSafetyValve();
  EXPECT_EQ(Read(F::IrSafetyValveLed), T);
  EXPECT_EQ(data.State.unitySignals.SafetyValve, 6);

  Fresh(0);
  // At Power -1 a press still fits the IBOP but does not take it out again; at 0 it comes out. The
  // lamp and Manifold.IbopInstalled change together.
  Write(F::IrIbopPermission, T);
  Write(F::Power, -1);
  CIrIBopLedNotification::ButtonPress_IrIbop();
  EXPECT_EQ(Read(F::IrIbopLed), T);
  EXPECT_TRUE(Manifold.IbopInstalled.IsTrue());
  CIrIBopLedNotification::ButtonPress_IrIbop();  // not with the power on
  EXPECT_EQ(Read(F::IrIbopLed), T);
  Write(F::Power, 0);
  CIrIBopLedNotification::ButtonPress_IrIbop();
  EXPECT_EQ(Read(F::IrIbopLed), Fa);
  EXPECT_FALSE(Manifold.IbopInstalled.IsTrue());
  Write(F::IrIbopPermission, Fa);
  CIrIBopLedNotification::ButtonPress_IrIbop();
  EXPECT_EQ(Read(F::IrIbopLed), Fa);
}

}  // namespace
