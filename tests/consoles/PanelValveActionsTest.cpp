/*
 * Calls the panel setters on the network fixture and checks the word stored for each valve, -1
 * when open and 0 when shut, together with the flag that reports a moved valve. The tests clear
 * that flag by hand before a call that must raise it or leave it down, because a leftover true
 * would hide the answer. Step tables run in order on one fixture, so a row starts from the valve
 * state the previous row left.
 */
#include <gtest/gtest.h>

#include <string>

#include "consoles/PanelValveActions.h"
#include "core/SimulationVariables.h"
#include "network/CManifolds.h"
#include "network/NetworkTestHelpers.h"
#include "support/StateFixture.h"

using CManifolds::Manifold;

namespace {

using PanelValveActions = NetworkTest::FreshNetworkTest;

TEST_F(PanelValveActions, BopPanelSwitchesTheStackValves) {
  struct Case {
    const char* name;
    void (*open)();
    void (*close)();
    std::int32_t valve;
  };
  const Case cases[] = {
      {"annular", CBopControlPanel::OpenAnnular, CBopControlPanel::CloseAnnular, 52},
      {"upper rams", CBopControlPanel::OpenUpperRams, CBopControlPanel::CloseUpperRams, 51},
      {"middle rams", CBopControlPanel::OpenMiddleRams, CBopControlPanel::CloseMiddleRams, 50},
      {"lower rams", CBopControlPanel::OpenLowerRams, CBopControlPanel::CloseLowerRams, 49},
      {"kill line", CBopControlPanel::OpenKillLine, CBopControlPanel::CloseKillLine, 46},
      {"choke line", CBopControlPanel::OpenChokeLine, CBopControlPanel::CloseChokeLine, 47},
  };
  for (const Case& c : cases) {
    c.open();
    EXPECT_EQ(Word(c.valve), -1) << c.name;
    EXPECT_TRUE(Changed()) << c.name;
    // Cleared here so that opening an already open valve can be seen to report no change; the
    // close below must then raise the flag from false.
    Manifold.ValvesChanged = false;
    c.open();
    EXPECT_FALSE(Changed()) << c.name << " opened twice";
    c.close();
    EXPECT_EQ(Word(c.valve), 0) << c.name;
    EXPECT_TRUE(Changed()) << c.name;
    Manifold.ValvesChanged = false;
  }
  // The blind/shear rams take the string bore with them.
  CBopControlPanel::OpenMiddleRams();
  // Valve 69 has no row in the table: the calls that drive valve 50 must move it too.
  EXPECT_EQ(Word(69), -1);
  CBopControlPanel::CloseMiddleRams();
  EXPECT_EQ(Word(69), 0);
}

// Only a fully closed choke shuts its line; a washed-out choke always passes.
TEST_F(PanelValveActions, HydraulicChokesOpenUnlessFullyClosed) {
  auto& panel = data.Equipments.ChokeManifold;
  struct Step {
    int choke;  // 1 or 2
    std::int32_t closing;
    bool washout;
    std::int32_t valveWord;  // of the choke's own valve afterwards
  };
  // Closed means exactly 100, not a threshold: 99, 101 and -5 all give -1. Each of those rows
  // follows one that left 0, so its -1 needs a real opening. The first washout row for each choke
  // starts from an open valve and shows only that 100 no longer shuts it.
  const Step steps[] = {
      {1, 0, false, -1},   {1, 100, false, 0}, {1, 99, false, -1}, {1, 100, false, 0},
      {1, 101, false, -1}, {1, 100, false, 0}, {1, -5, false, -1}, {1, 100, true, -1},
      {1, 100, false, 0},  {2, 50, false, -1}, {2, 100, true, -1}, {2, 100, false, 0},
  };
  for (const Step& s : steps) {
    const std::int32_t valve = s.choke == 1 ? 33 : 34;
    const std::int32_t other = s.choke == 1 ? 34 : 33;
    // Read before the call because earlier rows decide it: valve 33 is already 0 when the choke 2
    // rows begin.
    const std::int32_t otherBefore = Word(other);
    (s.choke == 1 ? panel.HyChock1OnProblem : panel.HyChock2OnProblem) = s.washout;
    if (s.choke == 1)
      CChokeManifold::SetHydraulicChock1(s.closing);
    else
      CChokeManifold::SetHydraulicChock2(s.closing);
    const std::string what = "choke " + std::to_string(s.choke) + " at " + std::to_string(s.closing);
    EXPECT_EQ(Word(valve), s.valveWord) << what;
    EXPECT_EQ(Word(other), otherBefore) << what;
    // The setting is stored as given, without clamping, so 101 and -5 must read back unchanged.
    EXPECT_EQ(s.choke == 1 ? panel.HydraulicChock1 : panel.HydraulicChock2, s.closing) << what;
  }
}

// A choke that washes out while fully shut opens its line at the next setting,
// even though the setting still says closed.
TEST_F(PanelValveActions, WashoutOpensAShutChoke) {
  auto& panel = data.Equipments.ChokeManifold;
  struct Choke {
    const char* name;
    void (*set)(std::int32_t);
    Logical* washout;
    std::int32_t valve;
    std::int32_t other;
  };
  const Choke chokes[] = {
      {"choke 1", CChokeManifold::SetHydraulicChock1, &panel.HyChock1OnProblem, 33, 34},
      {"choke 2", CChokeManifold::SetHydraulicChock2, &panel.HyChock2OnProblem, 34, 33},
  };
  for (const Choke& c : chokes) {
    c.set(50);
    // Going from 50 to 100 makes the 0 below the result of a real closing, not of the initial
    // state.
    c.set(100);
    ASSERT_EQ(Word(c.valve), 0) << c.name;
    const std::int32_t otherBefore = Word(c.other);
    *c.washout = true;
    Manifold.ValvesChanged = false;
    // The setting is 100 both before and after, so a setter that returned early on an equal value
    // would leave the valve shut and fail here.
    c.set(100);
    EXPECT_EQ(Word(c.valve), -1) << c.name;
    EXPECT_TRUE(Changed()) << c.name;
    EXPECT_EQ(Word(c.other), otherBefore) << c.name;
    *c.washout = false;
  }
}

TEST_F(PanelValveActions, ChokeSetterLeavesAnUnmovedValveAlone) {
  CChokeManifold::SetHydraulicChock1(40);
  Manifold.ValvesChanged = false;
  // 40 and 60 both mean open, so the setting changes while the valve word stays -1.
  CChokeManifold::SetHydraulicChock1(60);
  EXPECT_FALSE(Changed());
  CChokeManifold::SetHydraulicChock1(100);
  Manifold.ValvesChanged = false;
  CChokeManifold::SetHydraulicChock1(100);
  EXPECT_FALSE(Changed());
}

TEST_F(PanelValveActions, ManualPumpSwitchesValve43AndSaysSo) {
  struct Step {
    bool power;
    std::int32_t valveWord;
    bool changed;
    const char* line;
  };
  // The second row repeats the first: the line is printed again although no valve moves.
  const Step steps[] = {
      {true, -1, true, " ManualPumpPower=T\n"},
      {true, -1, false, " ManualPumpPower=T\n"},
      {false, 0, true, " ManualPumpPower=F\n"},
  };
  for (const Step& s : steps) {
    Manifold.ValvesChanged = false;
    TestSupport::BeginCaptureStdout();
    CTanks::Set_ManualPumpPower(s.power);
    EXPECT_EQ(TestSupport::EndCaptureStdout(), s.line);
    EXPECT_EQ(Word(43), s.valveWord);
    EXPECT_EQ(Changed(), s.changed);
    EXPECT_EQ(data.Equipments.Tank.ManualPumpPower.IsTrue(), s.power);
  }
}

}  // namespace
