/*
 * Tests the rules by which button presses and panel switches request new codes for slips, tongs,
 * swing, elevator, mouse hole and top drive. Most rules are table rows holding preset fields,
 * conditions, the printed line and the field values expected afterwards. A condition names a
 * field, a value that meets the rule and one that breaks it. A Machine gives the function under
 * test, the drive type (0 for top drive, 1 for kelly) and presets shared by its rows, and Check
 * runs one row against it. Tests whose rows don't fit this shape reset the state with Fresh, write
 * the inputs, call the function and read the result. Hook heights are in feet.
 */
#include <gtest/gtest.h>

#include "operations/LampRules.h"
#include "operations/NotificationModule.h"
#include "operations/RuleCases.h"
#include "operations/SignalRules.h"
#include "support/StateFixture.h"

using namespace RuleCases;
using OperationTest::LinesAre;

namespace {

using OperationSignalRulesTest = TestSupport::StateTest;

// Fills the member before the closing true in the rows that spell out both.
const std::vector<std::int32_t> None = {};

TEST_F(OperationSignalRulesTest, SlipsButton) {
  const Machine topDrive{CSlipsEnum::ButtonPress_Slips, 0, {}};
  const Machine kelly{CSlipsEnum::ButtonPress_Slips, 1, {}};
  // Slips 4 leads to 1, and Slips 2 leads to 3. Rows 2 and 3 reach 3 by separate routes, Mode 31
  // or TEM 34, and neither row names the other's field.
  const Case topDriveCases[] = {
      {"top drive 1", {}, {{F::SlipsNotification, T, Fa}, {F::Slips, 4, 3}}, {{"Slips=", "1"}}, {{F::Slips, 1}},
       None, true},
      {"top drive 2", {}, {{F::SlipsNotification, T, Fa}, {F::Mode, 31, 30}, {F::Slips, 2, 1}}, {{"Slips=", "3"}},
       {{F::Slips, 3}}},
      {"top drive 3", {}, {{F::SlipsNotification, T, Fa}, {F::TEM, 34, 33}, {F::Slips, 2, 1}}, {{"Slips=", "3"}},
       {{F::Slips, 3}}},
  };
  for (const Case& c : topDriveCases) Check(topDrive, c);
  // For the change from 2 to 3, OC picks the connection that counts: with OC 0 it is KC, which
  // must be 6, and with OC 1 it is EC, which must be 9.
  const Case kellyCases[] = {
      {"kelly 4", {}, {{F::SlipsNotification, T, Fa}, {F::Slips, 4, 3}}, {{"Slips=", "1"}}, {{F::Slips, 1}},
       None, true},
      // RPM 0 is exactly 0: 0.5 rpm is a turning table.
      {"kelly 5", {},
       {{F::SlipsNotification, T, Fa}, {F::OC, 0, 1}, {F::KC, 6, 5}, {F::Rpm, 0, 0.5}, {F::Slips, 2, 1}},
       {{"Slips=", "3"}}, {{F::Slips, 3}}},
      {"kelly 6", {},
       {{F::SlipsNotification, T, Fa}, {F::OC, 1, 0}, {F::EC, 9, 8}, {F::Rpm, 0, 0.5}, {F::Slips, 2, 1}},
       {{"Slips=", "3"}}, {{F::Slips, 3}}},
  };
  for (const Case& c : kellyCases) Check(kelly, c);
}

TEST_F(OperationSignalRulesTest, TongButtons) {
  using namespace CTongNotification;
  // A local row type that hides RuleCases::Case, as these rows vary the handler and the drive type
  // from row to row.
  struct Case {
    std::int32_t driveType;
    void (*press)();
    bool notification;
    std::vector<OperationTest::Line> printed;
    std::int32_t tong;  // afterwards, from 2
  };
  // Breakout prints the rig name before the notification matters: without one the line still
  // appears but the tong stays at 2. Makeup prints nothing in that case. Drive type 2 is neither
  // rig, so its rows expect no output and no change.
  const Case cases[] = {
      {1, ButtonPress_Breakout_TongNotification, false, {{"ButtonPress_Breakout_TongNotification=", "Kelly"}}, 2},
      {1, ButtonPress_Breakout_TongNotification, true,
       {{"ButtonPress_Breakout_TongNotification=", "Kelly"}, {"Tong=", "1"}}, 1},
      {0, ButtonPress_Breakout_TongNotification, false,
       {{"ButtonPress_Breakout_TongNotification=", "TopDrive"}}, 2},
      {0, ButtonPress_Breakout_TongNotification, true,
       {{"ButtonPress_Breakout_TongNotification=", "TopDrive"}, {"Tong=", "1"}}, 1},
      {2, ButtonPress_Breakout_TongNotification, true, {}, 2},
      {1, ButtonPress_Makeup_TongNotification, true, {{"Tong=", "3"}}, 3},
      {0, ButtonPress_Makeup_TongNotification, true, {{"Tong=", "3"}}, 3},
      {1, ButtonPress_Makeup_TongNotification, false, {}, 2},
      {2, ButtonPress_Makeup_TongNotification, true, {}, 2},
      // Neutral needs no notification, and only a kelly rig has it.
      {1, ButtonPress_Neutral_TongNotification, false, {{"Tong=", "0"}}, 0},
      {0, ButtonPress_Neutral_TongNotification, true, {}, 2},
  };
  for (const Case& c : cases) {
    // Resets the state left by the previous row; it has to come before the writes, which would
    // otherwise be lost.
    Fresh(c.driveType);
    // The start value 2 is none of the codes the buttons request (0, 1 and 3), so an unwanted
    // change can't go unnoticed.
    Write(F::Tong, 2);
    Write(F::TongNotification, c.notification ? T : Fa);
    // Capturing starts after the writes, so only output of the button itself is compared.
    TestSupport::BeginCaptureStdout();
    c.press();
    EXPECT_TRUE(LinesAre(TestSupport::EndCaptureStdout(), c.printed)) << c.driveType;
    EXPECT_EQ(Read(F::Tong), c.tong) << c.driveType;
  }
}

// Windows with NFC 4 (kelly 63.76, elevator 17.81, single 30, joint 2.3).
TEST_F(OperationSignalRulesTest, KellySwingButton) {
  // NFC 4 goes into the machine's presets because the height limits of nearly all rows contain it.
  const Machine m{CSwingEnum::ButtonPress_Swing, 1, {}, {}, {{F::NFC, 4}}};
  // Heights are picked close to each limit: row 1 has its limit at 97.76 ft, so 98 passes and 97
  // fails, and row 4 at 66.76 ft, so 67 passes and 66.5 fails. Rows 1 to 5 have OC 0 and rows 6 to
  // 11 OC 1. Rows 7 and 8 share EC 8 and Swing 23, so only the height decides between the results
  // 24 and 26.
  const Case cases[] = {
      // 63.76 + 30 + 4 = 97.76 ft.
      {"1", {}, {{F::SwingLed, T, Fa}, {F::OC, 0, 1}, {F::HH, 98, 97}, {F::KC, 7, 6}, {F::Swing, 27, 24}, {F::FMH, Fa, T}},
       {{"Swing=", "22"}}, {{F::Swing, 22}}},
      {"2", {}, {{F::SwingLed, T, Fa}, {F::OC, 0, 1}, {F::HH, 98, 97}, {F::KC, 7, 6}, {F::Swing, 23, 24}},
       {{"Swing=", "26"}}, {{F::Swing, 26}}},
      // 63.76 + 4 = 67.76 ft.
      {"3", {}, {{F::SwingLed, T, Fa}, {F::OC, 0, 1}, {F::HH, 68, 67}, {F::KC, 5, 6}, {F::Swing, 27, 24}},
       {{"Swing=", "22"}}, {{F::Swing, 22}}},
      // 63.76 + 3 = 66.76 ft, no NFC.
      {"4", {}, {{F::SwingLed, T, Fa}, {F::OC, 0, 1}, {F::HH, 67, 66.5}, {F::KC, 5, 6}, {F::Swing, 23, 24}},
       {{"Swing=", "24"}}, {{F::Swing, 24}}},
      {"5", {}, {{F::SwingLed, T, Fa}, {F::OC, 0, 1}, {F::HH, 68, 67}, {F::Swing, 25, 24}}, {{"Swing=", "26"}},
       {{F::Swing, 26}}},
      // 17.81 + 4 = 21.81 ft.
      {"6", {}, {{F::SwingLed, T, Fa}, {F::OC, 1, 0}, {F::HH, 22, 21}, {F::EC, 8, 9}, {F::Swing, 27, 24}},
       {{"Swing=", "22"}}, {{F::Swing, 22}}},
      // At exactly 27.41 ft rule 7 comes before rule 8.
      {"7", {}, {{F::SwingLed, T, Fa}, {F::OC, 1, 0}, {F::HH, 27.41, 20}, {F::EC, 8, 9}, {F::Swing, 23, 24}},
       {{"Swing=", "24"}}, {{F::Swing, 24}}},
      {"8", {}, {{F::SwingLed, T, Fa}, {F::OC, 1, 0}, {F::HH, 25, 21}, {F::EC, 8, 9}, {F::Swing, 23, 24}},
       {{"Swing=", "26"}}, {{F::Swing, 26}}},
      // 17.81 + 30 - 2.3 + 4 = 49.51 ft.
      {"9", {}, {{F::SwingLed, T, Fa}, {F::OC, 1, 0}, {F::HH, 50, 49}, {F::EC, 11, 9}, {F::Swing, 27, 24}},
       {{"Swing=", "22"}}, {{F::Swing, 22}}},
      // 49.51 + 3 = 52.51 ft.
      {"10", {}, {{F::SwingLed, T, Fa}, {F::OC, 1, 0}, {F::HH, 53, 52}, {F::EC, 11, 9}, {F::Swing, 23, 24}},
       {{"Swing=", "26"}}, {{F::Swing, 26}}},
      {"11", {}, {{F::SwingLed, T, Fa}, {F::OC, 1, 0}, {F::HH, 30, 38}, {F::EC, 8, 9}, {F::Swing, 25, 24}},
       {{"Swing=", "26"}}, {{F::Swing, 26}}},
  };
  for (const Case& c : cases) Check(m, c);
}

// Top drive with NFC 4: stand window 26.97 + 90 - 2.3 + 4 = 118.67 to
// 122.67 ft, floor joint 26.97 - 2.3 + 4 = 28.67 ft. Kelly rig: floor joint
// 17.81 - 2.3 + 4 = 19.51 ft, stand window 109.51 to 117.51 ft.
TEST_F(OperationSignalRulesTest, LatchButton) {
  const Machine topDrive{CElevatorConnectionEnum::ButtonPress_Latch_ElevatorConnection, 0, {}, {}, {{F::NFC, 4}}};
  const Machine kelly{CElevatorConnectionEnum::ButtonPress_Latch_ElevatorConnection, 1, {}, {}, {{F::NFC, 4}}};
  // Row 1 uses 120 ft, inside the stand window, and 123 ft, just above it. In row 2 the floor
  // joint limit of 28.67 ft lets 28 pass and 29 fail. Row 3 presets 50 ft, which lies above the
  // floor joint limit and below the stand window, so neither of the first two rules can answer in
  // its place. Each row also expects the latch lamp to go out with the request.
  const Case topDriveCases[] = {
      {"1", {}, {{F::LatchLed, T, Fa}, {F::HH, 120, 123}, {F::TEM, 33, 34}, {F::TdsSwing, 7, 11}},
       {{"Elevator=", "18"}}, {{F::Elevator, 18}, {F::LatchLed, Fa}}},
      {"2", {},
       {{F::LatchLed, T, Fa}, {F::HH, 28, 29}, {F::Rpm, 0, 0.5}, {F::ECP, T, Fa}, {F::TEM, 33, 34},
        {F::TdsSwing, 7, 11}},
       {{"Elevator=", "14"}}, {{F::Elevator, 14}, {F::LatchLed, Fa}}},
      {"3", {{F::HH, 50}}, {{F::LatchLed, T, Fa}, {F::ECP, T, Fa}, {F::TEM, 33, 34}, {F::TdsSwing, 11, 7}, {F::FMH, T, Fa}},
       {{"Elevator=", "22"}}, {{F::Elevator, 22}, {F::LatchLed, Fa}}},
  };
  for (const Case& c : topDriveCases) Check(topDrive, c);
  // The same three rules with the shorter kelly figures: 19 ft is under the floor joint limit of
  // 19.51 ft and 20 ft is over it, while 110 ft lies in the stand window and 118 ft above it. The
  // preset of 50 ft in row 6 again avoids both.
  const Case kellyCases[] = {
      {"4", {},
       {{F::LatchLed, T, Fa}, {F::OC, 1, 0}, {F::HH, 19, 20}, {F::EC, 8, 9}, {F::Rpm, 0, 0.5}, {F::Swing, 27, 25},
        {F::ECP, T, Fa}},
       {{"Elevator=", "14"}}, {{F::Elevator, 14}, {F::LatchLed, Fa}}},
      {"5", {}, {{F::LatchLed, T, Fa}, {F::OC, 1, 0}, {F::HH, 110, 118}, {F::EC, 8, 9}, {F::Swing, 27, 25}},
       {{"Elevator=", "18"}}, {{F::Elevator, 18}, {F::LatchLed, Fa}}},
      {"6", {{F::HH, 50}},
       {{F::LatchLed, T, Fa}, {F::OC, 1, 0}, {F::EC, 8, 9}, {F::FMH, T, Fa}, {F::ECP, T, Fa}, {F::Swing, 23, 25}},
       {{"Elevator=", "22"}}, {{F::Elevator, 22}, {F::LatchLed, Fa}}},
  };
  for (const Case& c : kellyCases) Check(kelly, c);

  // The console lamp goes dark with the request.
  Fresh(0);
  // Together with the hook at 28 ft, these values meet rule 2 of the top drive, which requests
  // elevator code 14.
  Write(F::NFC, 4);
  Write(F::HH, 28);
  Write(F::ECP, T);
  Write(F::TEM, 33);
  Write(F::TdsSwing, 7);
  // Lit through its setter, which also copies it to the console; the next assertion makes sure
  // there is a lit console lamp to put out.
  NotificationModule::Set_LatchLed(true);
  ASSERT_EQ(data.Equipments.Drilling.LatchPipeLED, 1);
  TestSupport::BeginCaptureStdout();
  CElevatorConnectionEnum::ButtonPress_Latch_ElevatorConnection();
  EXPECT_TRUE(LinesAre(TestSupport::EndCaptureStdout(), {{"Elevator=", "14"}}));
  EXPECT_EQ(data.Equipments.Drilling.LatchPipeLED, 0);
}

TEST_F(OperationSignalRulesTest, UnlatchButton) {
  const Machine topDrive{CElevatorConnectionEnum::ButtonPress_Unlatch_ElevatorConnection, 0, {}, {}, {{F::NFC, 4}}};
  const Machine kelly{CElevatorConnectionEnum::ButtonPress_Unlatch_ElevatorConnection, 1, {}, {}, {{F::NFC, 4}}};
  // Both rows of rule 2 request 16, one from TEM 37 and one from TEM 34. With NFC 7 their hook
  // limit rises from 28.67 to 31.67 ft, so 28 ft still fits and the row has to fail for another
  // reason. Row 3 uses 26.97 ft as its failing height because the lower bound itself is excluded.
  const Case topDriveCases[] = {
      {"1", {}, {{F::UnlatchLed, T, Fa}, {F::HH, 120, 123}, {F::TEM, 36, 33}, {F::TdsSwing, 7, 11}},
       {{"Elevator=", "20"}}, {{F::Elevator, 20}, {F::UnlatchLed, Fa}}},
      // NFC 7 keeps the hook inside 26.97 - 2.3 + 7 but the joint too high for the tong.
      {"2 latched string", {},
       {{F::UnlatchLed, T, Fa}, {F::HH, 28, 29}, {F::Rpm, 0, 0.5}, {F::NFC, 4, 7}, {F::TEM, 37, 33},
        {F::TdsSwing, 7, 11}},
       {{"Elevator=", "16"}}, {{F::Elevator, 16}, {F::UnlatchLed, Fa}}},
      {"2 string", {},
       {{F::UnlatchLed, T, Fa}, {F::HH, 28, 29}, {F::Rpm, 0, 0.5}, {F::NFC, 4, 7}, {F::TEM, 34, 33},
        {F::TdsSwing, 7, 11}},
       {{"Elevator=", "16"}}, {{F::Elevator, 16}, {F::UnlatchLed, Fa}}},
      // Strict window 26.97 < HH < 3 + 26.97 + 4 = 33.97 ft.
      {"3", {}, {{F::UnlatchLed, T, Fa}, {F::HH, 30, 26.97}, {F::TEM, 35, 33}, {F::TdsSwing, 11, 7}, {F::FMH, Fa, T}},
       {{"Elevator=", "24"}}, {{F::Elevator, 24}, {F::UnlatchLed, Fa}}},
  };
  for (const Case& c : topDriveCases) Check(topDrive, c);
  // Rule 4 accepts EC 9 as well as EC 12. Its limit is 19.51 ft with NFC 4 and 22.51 ft with NFC
  // 7, so a hook at 19 ft stays inside when only NFC changes. In row 6 the failing 17.8 ft lies
  // just below the lower bound of 17.81 ft.
  const Case kellyCases[] = {
      {"4 string", {},
       {{F::UnlatchLed, T, Fa}, {F::OC, 1, 0}, {F::HH, 19, 20}, {F::EC, 9, 8}, {F::Rpm, 0, 0.5},
        {F::Swing, 27, 25}, {F::NFC, 4, 7}},
       {{"Elevator=", "16"}}, {{F::Elevator, 16}, {F::UnlatchLed, Fa}}},
      {"4 latched", {},
       {{F::UnlatchLed, T, Fa}, {F::OC, 1, 0}, {F::HH, 19, 20}, {F::EC, 12, 8}, {F::Rpm, 0, 0.5},
        {F::Swing, 27, 25}, {F::NFC, 4, 7}},
       {{"Elevator=", "16"}}, {{F::Elevator, 16}, {F::UnlatchLed, Fa}}},
      {"5", {}, {{F::UnlatchLed, T, Fa}, {F::OC, 1, 0}, {F::HH, 110, 118}, {F::EC, 10, 9}, {F::Swing, 27, 25}},
       {{"Elevator=", "20"}}, {{F::Elevator, 20}, {F::UnlatchLed, Fa}}},
      // 17.81 (no NFC) to 17.81 + 3 + 4 = 24.81 ft.
      {"6", {}, {{F::UnlatchLed, T, Fa}, {F::OC, 1, 0}, {F::EC, 11, 9}, {F::HH, 20, 17.8}, {F::Swing, 23, 25}},
       {{"Elevator=", "24"}}, {{F::Elevator, 24}, {F::UnlatchLed, Fa}}},
  };
  for (const Case& c : kellyCases) Check(kelly, c);
}

TEST_F(OperationSignalRulesTest, MouseHoleButton) {
  // The inputs are doubles so that the flag values T and Fa and the integer codes go through the
  // same Write and Read calls.
  struct Case {
    std::int32_t driveType;
    double fmh, tem, kc, ec;
    double fmhAfter, mouseHoleAfter;  // MouseHole starts at 0
  };
  // The button toggles FMH. Switching it off gives MouseHole 5 on the top drive and 7 on the kelly
  // rig; switching it on leaves 0 on the top drive and gives 6 on the kelly rig. Switching on is
  // refused with TEM 34 on the top drive, and with KC 7 or EC 11 on the kelly rig. Drive type 2
  // changes nothing.
  const Case cases[] = {
      {0, T, 33, 0, 0, Fa, 5}, {0, Fa, 33, 0, 0, T, 0}, {0, Fa, 34, 0, 0, Fa, 0},
      {1, T, 0, 5, 8, Fa, 7},  {1, Fa, 0, 5, 8, T, 6},  {1, Fa, 0, 7, 8, Fa, 0}, {1, Fa, 0, 5, 11, Fa, 0},
      {2, T, 33, 5, 8, T, 0},
  };
  for (const Case& c : cases) {
    Fresh(c.driveType);
    Write(F::FMH, c.fmh);
    Write(F::TEM, c.tem);
    Write(F::KC, c.kc);
    Write(F::EC, c.ec);
    CFillMouseHoleLedNotification::ButtonPress_FillMouseHole();
    // The rows have no names, so the message prints the inputs to show which one failed.
    EXPECT_EQ(Read(F::FMH), c.fmhAfter) << c.driveType << " " << c.fmh << " " << c.tem << " " << c.kc << " " << c.ec;
    EXPECT_EQ(Read(F::MouseHole), c.mouseHoleAfter) << c.driveType;
  }
}

TEST_F(OperationSignalRulesTest, TopDriveSpinnerTongAndClamp) {
  // Switch positions: forward is the negative side of the power switch, and zero means off there
  // but spinner on the torque mode switch.
  const double Fwd = -1, Rev = 1, Off = 0, Spine = 0, Torq = 1;
  const Machine spine{CTdsSpineEnum::Evaluate_TdsSpine, 0, {}};
  // These rows need the torque mode switch at Spine and the tong rows below need it at Torq, so
  // one switch position can't satisfy both sets.
  const Case spineCases[] = {
      {"spin in", {}, {{F::StemIn, T, Fa}, {F::Mode, 30, 32}, {F::Power, Fwd, Off}, {F::TorqueMode, Spine, Torq}},
       {{"TdsSpine=", "13"}}, {{F::TdsSpine, 13}}},
      {"spin out", {},
       {{F::StemIn, T, Fa}, {F::TdsTong, 0, 3}, {F::Mode, 32, 30}, {F::Power, Rev, Fwd}, {F::TorqueMode, Spine, Torq}},
       {{"TdsSpine=", "15"}}, {{F::TdsSpine, 15}}},
  };
  for (const Case& c : spineCases) Check(spine, c);

  const Machine tong{CTdsTongEnum::Evaluate_TdsTong, 0, {}};
  // Both directions need the clamp closed (20). Forward power in mode 32 makes up with code 2, and
  // reverse power in mode 31 breaks out with code 1.
  const Case tongCases[] = {
      {"make up", {}, {{F::Mode, 32, 30}, {F::Clamp, 20, 19}, {F::Power, Fwd, Rev}, {F::TorqueMode, Torq, Spine}},
       {{"TdsTong=", "2"}}, {{F::TdsTong, 2}}},
      {"break out", {}, {{F::Mode, 31, 32}, {F::Clamp, 20, 19}, {F::Power, Rev, Fwd}, {F::TorqueMode, Torq, Spine}},
       {{"TdsTong=", "1"}}, {{F::TdsTong, 1}}},
  };
  for (const Case& c : tongCases) Check(tong, c);

  // The clamp follows the wrench switch; a release already requested (18)
  // is not requested again.
  const Machine clamp{CTdsBackupClamp::Evaluate_TdsBackupClamp, 0, {}};
  // Either direction of power will do for its row, but Off fails both. A wrench switched on takes
  // the clamp from 17 to a request of 19; switched off, it takes 20 to 18.
  const Case clampCases[] = {
      {"clamp", {}, {{F::Clamp, 17, 18}, {F::Power, Fwd, Off}, {F::TorqueWrench, T, Fa}},
       {{"TdsBackupClamp=", "19"}}, {{F::Clamp, 19}}},
      {"release", {}, {{F::Clamp, 20, 18}, {F::Power, Rev, Off}, {F::TorqueWrench, Fa, T}},
       {{"TdsBackupClamp=", "18"}}, {{F::Clamp, 18}}},
  };
  for (const Case& c : clampCases) Check(clamp, c);
}

// Single window 30 - 2.3 + 26.97 + 4 = 58.67 ft (strict).
TEST_F(OperationSignalRulesTest, TopDriveLinks) {
  // Positions of the link switch: drill and tilt lie on opposite sides of off.
  const double Drill = -1, Tilt = 1, Off = 0;
  const Machine m{CTdsSwingEnum::Evaluate_TdsSwing, 0, {}, {}, {{F::NFC, 4}}};
  // Each switch position has its own permission and result: Drill gives 8, Tilt gives 10 and Off
  // gives 6. Rows 6 and 7 repeat rows 4 and 5 for TEM 35, where the hook must also be above 58.67
  // ft, so 59 passes and 58 fails. The panel's tilt lamp is expected at 1 in every row, even when
  // the links go to off.
  const Case cases[] = {
      {"1", {}, {{F::SwingDrillPermission, T, Fa}, {F::TdsSwing, 7, 11}, {F::FMH, Fa, T}, {F::Link, Drill, Off}},
       {{"TdsSwing=", "8"}}, {{F::TdsSwing, 8}, {F::PanelLinkTiltLed, 1}}},
      {"2", {}, {{F::SwingTiltPermission, T, Fa}, {F::TdsSwing, 11, 7}, {F::Link, Tilt, Off}},
       {{"TdsSwing=", "10"}}, {{F::TdsSwing, 10}, {F::PanelLinkTiltLed, 1}}},
      {"3", {}, {{F::SwingOffPermission, T, Fa}, {F::Mode, 30, 31}, {F::TdsSwing, 7, 11}, {F::Link, Off, Tilt}},
       {{"TdsSwing=", "6"}}, {{F::TdsSwing, 6}, {F::PanelLinkTiltLed, 1}}},
      {"4", {}, {{F::SwingTiltPermission, T, Fa}, {F::TEM, 33, 34}, {F::TdsSwing, 7, 9}, {F::Link, Tilt, Off}},
       {{"TdsSwing=", "10"}}, {{F::TdsSwing, 10}, {F::PanelLinkTiltLed, 1}}},
      {"5", {}, {{F::SwingOffPermission, T, Fa}, {F::TEM, 33, 34}, {F::TdsSwing, 11, 9}, {F::Link, Off, Tilt}},
       {{"TdsSwing=", "6"}}, {{F::TdsSwing, 6}, {F::PanelLinkTiltLed, 1}}},
      {"6", {},
       {{F::HH, 59, 58}, {F::SwingTiltPermission, T, Fa}, {F::TEM, 35, 34}, {F::TdsSwing, 7, 9}, {F::Link, Tilt, Off}},
       {{"TdsSwing=", "10"}}, {{F::TdsSwing, 10}, {F::PanelLinkTiltLed, 1}}},
      {"7", {},
       {{F::HH, 59, 58}, {F::SwingOffPermission, T, Fa}, {F::TEM, 35, 34}, {F::TdsSwing, 11, 9}, {F::Link, Off, Tilt}},
       {{"TdsSwing=", "6"}}, {{F::TdsSwing, 6}, {F::PanelLinkTiltLed, 1}}},
  };
  for (const Case& c : cases) Check(m, c);
}

}  // namespace
