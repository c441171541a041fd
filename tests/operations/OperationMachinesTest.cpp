/*
 * Drives four rule evaluators (kelly connection, elevator connection, top-drive elevator modes and
 * top-drive connection modes) through tables of cases, then probes their numeric bounds and an
 * unlisted tong code. A table row holds a name, starting values, conditions as a field with a
 * matching and a failing value, the lines printed, the fields afterwards and, in some tables, a
 * pair of codes. The evaluators take no arguments and work on shared state, so the hand-written
 * tests call Fresh and Write before a run and Read after it. The failing values are chosen so that
 * no neighbouring rule fires in place of the one under test.
 */
#include <gtest/gtest.h>

#include "operations/ConnectionMachines.h"
#include "operations/RuleCases.h"
#include "support/StateFixture.h"

using namespace RuleCases;
using OperationTest::Line;

namespace {

using OperationMachinesTest = TestSupport::StateTest;

// These three codes are printed under a full data path, while the rows give Tong=, MouseHole= and
// Elevator= by bare name.
const char* KcLabel = "data%State%OperationScenario%KellyConnection=";
const char* EcLabel = "data%State%OperationScenario%ElevatorConnection=";
const char* ModeLabel = "data%State%unitySignals%TdsConnectionModes=";

// Last member of the kelly and top-drive connection rows. Rows ending with KC 6, or with Mode 31
// or 32, carry this pair; rows ending with KC 5 or 7, or with Mode 30, carry Disconnected. The two
// elevator tables leave the member out.
const std::vector<std::int32_t> Connected = {56, 103};
const std::vector<std::int32_t> Disconnected = {56, 78};

TEST_F(OperationMachinesTest, KellyConnection) {
  // The number picks the rig: 1 is the kelly rig, 0 the top drive.
  const Machine m{OperationScenariosModule::Evaluate_KellyConnection, 1, {}};
  // K2 and K6 both start from KC 6, Swing 27 and Tong 2, and only the hook decides between them:
  // 67 ft gives KC 5, 70.5 ft gives KC 7. The failing hook of K2 is therefore 68, above its 67.76
  // ft bound but still under the 70 ft of K6. Its failing NFC of 2 lowers the bound to 65.76 ft,
  // below the hook at 67. Starting values such as MouseHole 6 in K3 differ from the expected 5, so
  // that a rule that forgot the write would show.
  const Case cases[] = {
      {"K1", {}, {{F::OC, 0, 1}, {F::KC, 5, 6}, {F::Swing, 27, 23}, {F::Tong, 4, 7}},
       {{"Tong=", "0"}, {KcLabel, "6"}}, {{F::Tong, 0}, {F::KC, 6}}, Connected},
      // 63.76 + NFC 4 = 67.76 ft: the hook at the joint.
      {"K2", {},
       {{F::OC, 0, 1}, {F::StringPressure, 0, 0.5}, {F::NFC, 4, 2}, {F::HH, 67, 68}, {F::KC, 6, 5},
        {F::Swing, 27, 23}, {F::Tong, 2, 4}},
       {{"Tong=", "0"}, {KcLabel, "5"}}, {{F::Tong, 0}, {F::KC, 5}, {F::SwingLed, T}}, Disconnected},
      {"K3", {{F::SwingLed, T}, {F::MouseHole, 6}},
       {{F::OC, 0, 1}, {F::KC, 5, 6}, {F::Swing, 23, 25}, {F::FMH, T, Fa}, {F::Tong, 4, 2}},
       {{"Tong=", "0"}, {KcLabel, "7"}, {"MouseHole=", "5"}},
       {{F::Tong, 0}, {F::KC, 7}, {F::SwingLed, Fa}, {F::FMH, Fa}, {F::MouseHole, 5}}, Disconnected},
      {"K4", {{F::MouseHole, 7}},
       {{F::OC, 0, 1}, {F::KC, 7, 6}, {F::Swing, 23, 25}, {F::FMH, Fa, T}, {F::Tong, 2, 4}},
       {{"Tong=", "0"}, {KcLabel, "5"}, {"MouseHole=", "5"}},
       {{F::Tong, 0}, {F::KC, 5}, {F::FMH, T}, {F::MouseHole, 5}}, Disconnected},
      {"K5", {{F::SwingLed, T}}, {{F::OC, 0, 1}, {F::KC, 7, 6}, {F::Swing, 27, 23}, {F::Tong, 4, 2}},
       {{"Tong=", "0"}, {KcLabel, "6"}}, {{F::Tong, 0}, {F::KC, 6}, {F::StringUpdate, 1}, {F::SwingLed, Fa}},
       Connected},
      // Strictly above 70 ft: 70.0 itself is not taken.
      {"K6", {},
       {{F::OC, 0, 1}, {F::StringPressure, 0, 0.5}, {F::HH, 70.5, 70.0}, {F::KC, 6, 5}, {F::Swing, 27, 23},
        {F::Tong, 2, 4}},
       {{"Tong=", "0"}, {KcLabel, "7"}}, {{F::Tong, 0}, {F::KC, 7}, {F::StringUpdate, 3}}, Disconnected},
  };
  for (const Case& c : cases) Check(m, c);
}

// Windows with NFC 4: single 17.81 + 30 + 4 = 51.81 ft; stand 17.81 + 90 - 8 + 4 = 103.81 ft.
TEST_F(OperationMachinesTest, ElevatorConnection) {
  const Machine m{CElevatorConnectionEnum::Evaluate_ElevatorConnection, 1, {}};
  // E1 matches below its bound and E2 above: 50 passes and 52 fails around 51.81 ft, 104 passes
  // and 103 fails around 103.81 ft. E14 and E16 fail P with 2 because a plain 0 would satisfy E17
  // (EC 11) or E18 (EC 10) and still change the state. E6 and E12 start with P set for the same
  // reason. E10 has two rows since the same move to EC 8 is accepted from both 9 and 12. E1 and E2
  // test Tong but leave it alone, whereas E13 to E16 put it back to 0.
  const Case cases[] = {
      {"E1", {}, {{F::P, Fa, T}, {F::Tong, 2, 4}, {F::NFC, 4, 1}, {F::HH, 50, 52}, {F::EC, 12, 9}},
       {{EcLabel, "13"}}, {{F::EC, 13}}},
      {"E2", {}, {{F::P, Fa, T}, {F::Tong, 2, 4}, {F::NFC, 4, 5}, {F::HH, 104, 103}, {F::EC, 12, 9}},
       {{EcLabel, "14"}}, {{F::EC, 14}}},
      {"E3", {}, {{F::P, T, Fa}, {F::EC, 13, 11}}, {{EcLabel, "11"}}, {{F::EC, 11}}},
      {"E4", {}, {{F::P, T, Fa}, {F::EC, 14, 10}}, {{EcLabel, "10"}}, {{F::EC, 10}}},
      // The rack count is not bounded: 0 stands give -1.
      {"E5", {{F::StandRack, 0}}, {{F::OC, 1, 0}, {F::EC, 8, 9}, {F::Elevator, 19, 21}},
       {{EcLabel, "10"}, {"Elevator=", "13"}}, {{F::EC, 10}, {F::CommonStandRack, -1}, {F::Elevator, 13}}},
      {"E6", {{F::StandRack, 5}, {F::P, T}}, {{F::OC, 1, 0}, {F::EC, 10, 8}, {F::Elevator, 21, 19}},
       {{EcLabel, "8"}, {"Elevator=", "13"}}, {{F::EC, 8}, {F::CommonStandRack, 6}, {F::Elevator, 13}}},
      {"E7", {}, {{F::OC, 1, 0}, {F::EC, 8, 9}, {F::Elevator, 15, 17}},
       {{EcLabel, "12"}, {"Elevator=", "13"}}, {{F::EC, 12}, {F::Elevator, 13}}},
      {"E8", {}, {{F::OC, 1, 0}, {F::P, Fa, T}, {F::Slips, 2, 1}, {F::EC, 9, 8}}, {{EcLabel, "12"}},
       {{F::EC, 12}}},
      {"E9", {}, {{F::OC, 1, 0}, {F::P, T, Fa}, {F::EC, 12, 9}}, {{EcLabel, "9"}}, {{F::EC, 9}}},
      {"E10 string", {}, {{F::OC, 1, 0}, {F::EC, 9, 8}, {F::Elevator, 17, 15}},
       {{EcLabel, "8"}, {"Elevator=", "13"}}, {{F::EC, 8}, {F::Elevator, 13}}},
      {"E10 latched", {}, {{F::OC, 1, 0}, {F::EC, 12, 8}, {F::Elevator, 17, 15}},
       {{EcLabel, "8"}, {"Elevator=", "13"}}, {{F::EC, 8}, {F::Elevator, 13}}},
      {"E11", {{F::FMH, T}, {F::MouseHole, 6}},
       {{F::OC, 1, 0}, {F::P, T, Fa}, {F::EC, 8, 9}, {F::Elevator, 23, 25}},
       {{EcLabel, "11"}, {"MouseHole=", "5"}, {"Elevator=", "13"}},
       {{F::EC, 11}, {F::FMH, Fa}, {F::MouseHole, 5}, {F::Elevator, 13}}},
      {"E12", {{F::MouseHole, 7}, {F::P, T}}, {{F::OC, 1, 0}, {F::EC, 11, 8}, {F::Elevator, 25, 23}},
       {{EcLabel, "8"}, {"MouseHole=", "5"}, {"Elevator=", "13"}},
       {{F::EC, 8}, {F::FMH, T}, {F::MouseHole, 5}, {F::Elevator, 13}}},
      {"E13", {},
       {{F::OC, 1, 0}, {F::NFC, 4, 1}, {F::HH, 50, 52}, {F::EC, 9, 10}, {F::P, T, Fa}, {F::Tong, 2, 4}},
       {{EcLabel, "11"}, {"Tong=", "0"}}, {{F::EC, 11}, {F::StringUpdate, 3}, {F::Tong, 0}}},
      // P is read by its lowest bit: the word 2 is neither P nor "P is 0".
      {"E14", {},
       {{F::OC, 1, 0}, {F::NFC, 4, 1}, {F::HH, 50, 52}, {F::EC, 11, 9}, {F::P, T, 2}, {F::Tong, 4, 2}},
       {{"Tong=", "0"}, {EcLabel, "9"}}, {{F::Tong, 0}, {F::EC, 9}, {F::StringUpdate, 1}}},
      {"E15", {},
       {{F::OC, 1, 0}, {F::NFC, 4, 5}, {F::HH, 104, 103}, {F::EC, 9, 10}, {F::P, T, Fa}, {F::Tong, 2, 4}},
       {{"Tong=", "0"}, {EcLabel, "10"}}, {{F::Tong, 0}, {F::EC, 10}, {F::StringUpdate, 4}}},
      {"E16", {}, {{F::OC, 1, 0}, {F::EC, 10, 9}, {F::P, T, 2}, {F::Tong, 4, 2}},
       {{"Tong=", "0"}, {EcLabel, "9"}}, {{F::Tong, 0}, {F::EC, 9}, {F::StringUpdate, 2}}},
      {"E17", {}, {{F::P, Fa, T}, {F::EC, 11, 9}}, {{EcLabel, "13"}}, {{F::EC, 13}}},
      {"E18", {}, {{F::P, Fa, T}, {F::EC, 10, 9}}, {{EcLabel, "14"}}, {{F::EC, 14}}},
  };
  for (const Case& c : cases) Check(m, c);
}

// Top-drive windows with NFC 4: single 30 - 2.3 + 26.97 + 4 = 58.67 ft,
// stand 90 - 2.3 + 26.97 + 4 = 118.67 ft; the tool-joint bound of T2 is
// 26.97 - 2.3 + TJH.
TEST_F(OperationMachinesTest, TopDriveElevatorModes) {
  // On this machine TEM changes without a printed line: the rows expect only Tong=, Elevator= or
  // MouseHole=, and none at all where just TEM moves.
  const Machine m{CTdsElevatorModesEnum::Evaluate_TdsElevatorModes, 0, {}};
  // Several starting values exist only to keep other rules out. T1, T5 and T7 fail TEM with 34,
  // the code T2 starts from, so the hook is put at 30 ft, above the T2 bound of 24.67 ft at TJH 0.
  // T6, T8, T13 and T19 set P because TEM 35 or 36 with P 0 belongs to T12 or T18. T9 and T10 fail
  // the hook with 120, beyond both windows, since 59 would leave the single window of 58.67 ft but
  // still lie under the stand bound of 118.67 ft that T15 and T16 use.
  const Case cases[] = {
      {"T1", {{F::HH, 30}}, {{F::Elevator, 15, 17}, {F::TEM, 33, 34}, {F::TdsSwing, 7, 11}},
       {{"Elevator=", "13"}}, {{F::TEM, 37}, {F::Elevator, 13}}},
      {"T2", {}, {{F::TJH, 5, 4}, {F::HH, 29, 30}, {F::P, Fa, T}, {F::TEM, 34, 33}}, {}, {{F::TEM, 37}}},
      {"T3", {}, {{F::P, T, Fa}, {F::TEM, 37, 36}}, {}, {{F::TEM, 34}}},
      {"T4", {}, {{F::Elevator, 17, 15}, {F::TEM, 37, 33}}, {{"Elevator=", "13"}},
       {{F::TEM, 33}, {F::Elevator, 13}}},
      {"T5", {{F::HH, 30}, {F::StandRack, 3}}, {{F::Elevator, 19, 21}, {F::TEM, 33, 34}}, {{"Elevator=", "13"}},
       {{F::TEM, 36}, {F::Elevator, 13}, {F::CommonStandRack, 2}}},
      {"T6", {{F::StandRack, 3}, {F::P, T}}, {{F::Elevator, 21, 19}, {F::TEM, 36, 33}}, {{"Elevator=", "13"}},
       {{F::TEM, 33}, {F::Elevator, 13}, {F::CommonStandRack, 4}}},
      {"T7", {{F::HH, 30}, {F::MouseHole, 6}},
       {{F::Elevator, 23, 25}, {F::TEM, 33, 34}, {F::TdsSwing, 11, 7}, {F::FMH, T, Fa}},
       {{"Elevator=", "13"}, {"MouseHole=", "5"}},
       {{F::TEM, 35}, {F::Elevator, 13}, {F::UnlatchLed, T}, {F::FMH, Fa}, {F::MouseHole, 5}}},
      {"T8", {{F::UnlatchLed, T}, {F::MouseHole, 7}, {F::P, T}},
       {{F::Elevator, 25, 23}, {F::TEM, 35, 33}, {F::TdsSwing, 11, 7}, {F::FMH, Fa, T}},
       {{"Elevator=", "13"}, {"MouseHole=", "5"}},
       {{F::TEM, 33}, {F::Elevator, 13}, {F::UnlatchLed, Fa}, {F::FMH, T}, {F::MouseHole, 5}}},
      {"T9", {{F::NFC, 4}}, {{F::HH, 58, 120}, {F::Tong, 2, 4}, {F::TEM, 37, 33}, {F::Mode, 30, 32}},
       {{"Tong=", "0"}}, {{F::TEM, 38}, {F::Tong, 0}, {F::StringUpdate, 3}}},
      {"T10", {{F::NFC, 4}}, {{F::HH, 58, 120}, {F::Tong, 2, 4}, {F::TEM, 34, 33}, {F::Mode, 30, 32}},
       {{"Tong=", "0"}}, {{F::TEM, 35}, {F::Tong, 0}, {F::StringUpdate, 3}}},
      {"T11", {}, {{F::P, T, Fa}, {F::TEM, 38, 36}}, {}, {{F::TEM, 35}}},
      {"T12", {{F::NFC, 4}}, {{F::HH, 58, 120}, {F::P, Fa, T}, {F::TEM, 35, 33}}, {}, {{F::TEM, 38}}},
      {"T13", {{F::P, T}}, {{F::Tong, 4, 2}, {F::TEM, 35, 33}}, {{"Tong=", "0"}},
       {{F::TEM, 34}, {F::Tong, 0}, {F::StringUpdate, 1}}},
      {"T14", {}, {{F::Tong, 4, 2}, {F::TEM, 38, 33}}, {{"Tong=", "0"}},
       {{F::TEM, 37}, {F::Tong, 0}, {F::StringUpdate, 1}}},
      {"T15", {{F::NFC, 4}}, {{F::HH, 100, 119}, {F::Tong, 2, 4}, {F::TEM, 37, 33}, {F::Mode, 30, 32}},
       {{"Tong=", "0"}}, {{F::TEM, 39}, {F::Tong, 0}, {F::StringUpdate, 4}}},
      {"T16", {{F::NFC, 4}}, {{F::HH, 100, 119}, {F::Tong, 2, 4}, {F::TEM, 34, 33}, {F::Mode, 30, 32}},
       {{"Tong=", "0"}}, {{F::TEM, 36}, {F::Tong, 0}, {F::StringUpdate, 4}}},
      {"T17", {}, {{F::P, T, Fa}, {F::TEM, 39, 36}}, {}, {{F::TEM, 36}}},
      {"T18", {{F::NFC, 4}}, {{F::HH, 100, 119}, {F::P, Fa, T}, {F::TEM, 36, 33}}, {}, {{F::TEM, 39}}},
      {"T19", {{F::P, T}}, {{F::Tong, 4, 2}, {F::TEM, 36, 33}}, {{"Tong=", "0"}},
       {{F::TEM, 34}, {F::Tong, 0}, {F::StringUpdate, 2}}},
      {"T20", {}, {{F::Tong, 4, 2}, {F::TEM, 39, 33}}, {{"Tong=", "0"}},
       {{F::TEM, 37}, {F::Tong, 0}, {F::StringUpdate, 2}}},
  };
  for (const Case& c : cases) Check(m, c);
}

TEST_F(OperationMachinesTest, TopDriveConnectionModes) {
  // The first list is the line a top-drive run prints ahead of any rule's own line, as the last
  // assertion of this test shows. The second names the kelly counterpart.
  const Machine m{UnitySignalsModule::Evaluate_TdsConnectionModes, 0,
                  {{"Evaluate_TdsConnectionModes=", "TopDrive"}},
                  {{"Evaluate_TdsConnectionModes=", "Kelly"}}};
  // C1 needs TdsTong 3 at the start: its failing mode is 31, and with TdsTong 0 that state is
  // exactly C3, which also ends in mode 32. C2 and C3 start with the torque-wrench lamp at 1 and 2
  // to show that both clear it to 0.
  const Case cases[] = {
      // Missed with mode 31: the made-up top drive with TdsTong 3 stays as it is.
      {"C1", {{F::TdsTong, 3}}, {{F::StemIn, T, Fa}, {F::TdsSpine, 14, 16}, {F::Mode, 30, 31}},
       {{ModeLabel, "32"}}, {{F::Mode, 32}}, Connected},
      {"C2", {{F::PanelTorqueWrenchLed, 1}}, {{F::TdsTong, 3, 0}, {F::Mode, 32, 31}}, {{ModeLabel, "31"}},
       {{F::Mode, 31}, {F::PanelTorqueWrenchLed, 0}}, Connected},
      {"C3", {{F::PanelTorqueWrenchLed, 2}}, {{F::TdsTong, 0, 3}, {F::Mode, 31, 32}}, {{ModeLabel, "32"}},
       {{F::Mode, 32}, {F::PanelTorqueWrenchLed, 0}}, Connected},
      {"C4", {}, {{F::TdsSpine, 16, 14}, {F::Mode, 32, 30}}, {{ModeLabel, "30"}}, {{F::Mode, 30}}, Disconnected},
  };
  for (const Case& c : cases) Check(m, c);

  // With TdsTong 0 the made-up top drive breaks out instead (C3).
  Fresh(0);
  // StemIn and spine 14 fit C1, but mode 31 does not, so the move to 32 can come only from C3.
  Write(F::StemIn, T);
  Write(F::TdsSpine, 14);
  Write(F::Mode, 31);
  EXPECT_TRUE(OperationTest::LinesAre(RuleCases::Run(m), {{"Evaluate_TdsConnectionModes=", "TopDrive"}, {ModeLabel, "32"}}));
}

// The single window is a single-precision sum: 17.81f + 30f = 47.8099976f,
// so a hook at 47.81f (47.8100014f) is above it.
TEST_F(OperationMachinesTest, ElevatorSingleWindowAtItsSinglePrecisionBound) {
  // The two hooks are neighbouring floats. The lower one equals the sum and must match, so the
  // bound is inclusive; the next one up must not.
  for (float hook : {47.8099976f, 47.81f}) {
    // A fresh state for each hook is needed because a match moves EC from 12 to 13. NFC is not
    // written, so it adds nothing to the sum.
    Fresh(1);
    Write(F::Tong, 2);
    Write(F::EC, 12);
    Write(F::HH, hook);
    // The matching hook prints a line, which is captured and dropped because only EC matters here.
    TestSupport::BeginCaptureStdout();
    CElevatorConnectionEnum::Evaluate_ElevatorConnection();
    TestSupport::EndCaptureStdout();
    // Exact float comparison is sound here, as the hook was copied from the same literal.
    EXPECT_EQ(Read(F::EC), hook == 47.81f ? 12 : 13) << hook;
  }
}

// The tool-joint bound of T2 is summed in double from the single-precision
// values: 26.9699993f - 2.29999995f + 5 = 29.6699994 ft, below 29.67f
// (29.6700001 ft), which a single-precision sum (29.6700001f) would reach.
TEST_F(OperationMachinesTest, TopDriveToolJointBoundInDoublePrecision) {
  // These are neighbouring floats too, with the double bound strictly between them: 29.6699982 is
  // below 29.6699994 and moves TEM to 37, 29.6700001 is above and leaves 34. A bound rounded to
  // float would equal the second hook.
  for (float hook : {29.6699982f, 29.67f}) {
    Fresh(0);
    Write(F::TJH, 5);
    Write(F::TEM, 34);
    Write(F::HH, hook);
    // No capture is needed, since T2 prints nothing.
    CTdsElevatorModesEnum::Evaluate_TdsElevatorModes();
    EXPECT_EQ(Read(F::TEM), hook == 29.67f ? 34 : 37) << hook;
  }
}

// A code that is no member of its enumeration matches no rule.
TEST_F(OperationMachinesTest, TongOutsideItsCodesMatchesNothing) {
  const Machine kelly{OperationScenariosModule::Evaluate_KellyConnection, 1, {}};
  const Machine elevator{CElevatorConnectionEnum::Evaluate_ElevatorConnection, 1, {}};
  const Machine topDrive{CTdsElevatorModesEnum::Evaluate_TdsElevatorModes, 0, {}};
  Fresh(1);
  // KC 5 and Swing 27 are the K1 state except for the tong, which would have to be 4.
  Write(F::KC, 5);
  Write(F::Swing, 27);
  Write(F::Tong, 7);
  ExpectNothing(kelly, "kelly", {});
  // Fresh is not called again, so Tong is still 7. With OC 1, P set and EC 10 this would be E16 if
  // the tong were 4.
  Write(F::OC, 1);
  Write(F::P, T);
  Write(F::EC, 10);
  ExpectNothing(elevator, "elevator", {});
  Fresh(0);
  // This is T19 but for the tong code. P is set so that T18, which also starts from TEM 36 but
  // wants P 0, stays out.
  Write(F::TEM, 36);
  Write(F::P, T);
  Write(F::Tong, 7);
  ExpectNothing(topDrive, "top drive", {});
}

}  // namespace
