// Component start-up: nine inits, once each, in order; path finding last, so
// the network's start-up layout survives whatever the earlier inits moved.
#include <gtest/gtest.h>

#include <vector>

#include "core/Simulator.h"
#include "hydraulics/transport/FluidFlowMain.h"
#include "machines/DrawworksMain.h"
#include "machines/PumpsMain.h"
#include "machines/RotaryTableMain.h"
#include "machines/TopDriveMain.h"
#include "mudsystem/MudSystemMain.h"
#include "network/CManifolds.h"
#include "support/StateFixture.h"
#include "wellcontrol/BopMain.h"
#include "wellcontrol/ChokeControlMain.h"

namespace {

using InitModulesTest = TestSupport::StateTest;

// Init entries take no arguments, so each recorder carries its number as a template argument and
// appends it to this shared list.
std::vector<int> calls;
template <int N> void Record() { calls.push_back(N); }

TEST_F(InitModulesTest, RunsTheNineInitsOnceEachInOrder) {
  calls.clear();
  Simulator::Inits = {Record<1>, Record<2>, Record<3>, Record<4>, Record<5>,
                      Record<6>, Record<7>, Record<8>, Record<9>};
  Simulator::Init_Modules();
  // Comparing whole vectors catches a missing, repeated or misplaced init in one check.
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(InitModulesTest, ShippedTableNamesTheComponentsInStartUpOrder) {
  const Simulator::InitTable expected = {
      PumpsMain::Pump1_Init,         RotaryTableMain::RotaryTable_Init,   DrawworksMain::Drawworks_Init,
      TopDriveMain::TopDrive_Init,   BOP::BopStack_Init,                  ChokeControlMain::ChokeControl_Init,
      MudSystemMain::MudSystem_Init, FluidFlowMain::FluidFlow_Init,       CManifolds::Pathfinding_Init};
  EXPECT_EQ(Simulator::DefaultInits(), expected);
  // The live table must be back at its defaults here, although the neighbouring tests overwrite
  // it.
  EXPECT_EQ(Simulator::Inits, expected);
}

TEST_F(InitModulesTest, NetworkLayoutSurvivesEarlierValveChanges) {
  CManifolds::Pathfinding_Init();
  std::vector<std::int32_t> layout;
  // Ids start at 1 and the vector at 0, so valve 46 is kept in layout[45].
  for (int id = 1; id <= 128; ++id) layout.push_back(CManifolds::Manifold.Elements(id).IsOpen.word);

  TestSupport::ResetAll();
  // An earlier init that moves valves, as the BOP start-up does.
  Simulator::Inits[4] = [] {
    // Slot 4 is the fifth entry, the BOP one, and runs before path finding in slot 8. Inverting
    // the current state guarantees that all four valves really move.
    for (int id : {46, 47, 52, 65}) CManifolds::ChangeValve(id, !CManifolds::Manifold.Elements(id).IsOpen.IsTrue());
  };
  Simulator::Init_Modules();
  // Raw words are compared, so even a different word for the same truth value would fail.
  for (int id = 1; id <= 128; ++id) EXPECT_EQ(CManifolds::Manifold.Elements(id).IsOpen.word, layout[id - 1]) << id;
  EXPECT_FALSE(CManifolds::Manifold.PathsChanged.IsTrue());
}

}  // namespace
