// Start-up of the tanks, lines and mud column on the reference rig, the
// change handlers and the event protocol between path finder and step.
#include <gtest/gtest.h>

#include <cmath>

#include "core/FrontEndRecords.h"
#include "core/Simulator.h"
#include "core/configuration/CReservoirVariables.h"
#include "core/configuration/CShoeVariables.h"
#include "hydraulics/pressure/KickVariablesModule.h"
#include "hydraulics/transport/FluidFlowMain.h"
#include "hydraulics/transport/MudSystemVariablesModule.h"
#include "mudsystem/MudSystemFixture.h"

namespace {

using namespace MudSystemTest;
using MudSystemStartUpTest = TestSupport::StateTest;

// The flow records and the choke strokes are filled with non-zero values before MudSystem_Init, so
// the zeros checked further down prove that it clears them.
TEST_F(MudSystemStartUpTest, TanksAndLinesOfTheReferenceRig) {
  ReferenceRig::Load();
  for (int r = 1; r <= 10; ++r) Q(r) = 5.0f;
  data.State.Choke.ChokePanelStrokes1 = 3.0f;
  MudSystemMain::MudSystem_Init();

  const auto& ms = Mud();
  EXPECT_DOUBLE_EQ(ms.ActiveTankVolume, 21000.0);
  for (double pit : ms.ActivePitVolume) EXPECT_DOUBLE_EQ(pit, 7000.0);  // 21,000 / 3
  EXPECT_DOUBLE_EQ(ms.PitGainReference, 500.0);                       // 21,000 / 42 bbl
  EXPECT_NEAR(ms.ActiveTankLevelFactor, 505.3125, 1e-5);              // 31,500 gal over 62.34 level units
  // The trip tank has the same 62.34 level units as the active tank, here for 2,100 gal. Equal
  // scales are what let the two levels be compared directly.
  EXPECT_DOUBLE_EQ(ms.TripTankLevelFactor, 33.6875);
  EXPECT_DOUBLE_EQ(ms.TripTankVolume, 840.0);
  EXPECT_DOUBLE_EQ(ms.TripTankVolumeCopy, 840.0);
  EXPECT_DOUBLE_EQ(ms.ReserveTankVolume, 12600.0);
  EXPECT_DOUBLE_EQ(ms.ReserveTankDensity, 11.0);
  EXPECT_DOUBLE_EQ(ms.ActiveTankDensity, 10.0);
  // The settled volume takes away from the tank's room: 31,500 - 1,260 = 30,240 gal is left for
  // mud.
  EXPECT_DOUBLE_EQ(ms.ActiveSettledVolume, 1260.0);
  EXPECT_DOUBLE_EQ(ms.TripTankAlarmLow, 2100.0);
  EXPECT_DOUBLE_EQ(ms.TripTankAlarmHigh, 2100.0);
  EXPECT_DOUBLE_EQ(ms.ReturnFlowFullScale, 1000.0);
  // This is the single-precision 0.1 widened to double. An exact comparison with the double 0.1
  // would fail.
  EXPECT_EQ(ms.FlowTimeStep, 0.10000000149011612);
  EXPECT_TRUE(ms.CirculationStepPending.IsTrue());
  // All three pumps start out as blocked; a discharge path has to be found before a flag can drop.
  EXPECT_TRUE(ms.Pump1NoDischargePath.IsTrue());
  EXPECT_TRUE(ms.Pump2NoDischargePath.IsTrue());
  EXPECT_TRUE(ms.CementPumpNoDischargePath.IsTrue());
  for (int r = 1; r <= 10; ++r) EXPECT_EQ(Q(r), 0.0f) << r;
  EXPECT_EQ(data.State.Choke.ChokePanelStrokes1, 0.0f);

  // 3 in bore: (3/12)^2 pi/4 ft2, 120 ft of it at 7.4805 gal/ft3.
  EXPECT_NEAR(ms.ChokeLineSectionArea, 0.049087, 1e-6);
  EXPECT_NEAR(ms.ChokeLineCapacity, 44.06, 0.005);
  EXPECT_DOUBLE_EQ(ms.BopOutletHeight, 11.2);  // ground 30 ft less the kill outlet at 18.8 ft
  EXPECT_DOUBLE_EQ(ms.StandPipeManifoldHeight, 2.0);
  EXPECT_DOUBLE_EQ(ms.ChokeManifoldHeight, 0.3048);
}

// With no trip-tank density on the panel, the tank takes the active mud's 10.0 ppg. Once the panel
// holds 12.5, that value wins, but it is read at MudSystem_Init, hence the second call.
TEST_F(MudSystemStartUpTest, TripTankStartsWithTheActiveMudUntilThePanelShowsADensity) {
  ReferenceRig::Load();
  MudSystemMain::MudSystem_Init();
  EXPECT_DOUBLE_EQ(Mud().TripTankDensity, 10.0);

  data.Equipments.Tank.TripTankDensity = 12.5;
  MudSystemMain::MudSystem_Init();
  EXPECT_DOUBLE_EQ(Mud().TripTankDensity, 12.5);
}

TEST_F(MudSystemStartUpTest, NormalCirculationStartValuesOfTheMudColumn) {
  ReferenceRig::Load();
  auto& ms = Mud();
  // Counters, strokes, influx and disconnect flags are given leftover values first, as from an
  // earlier run, so that the zeros below show a real reset.
  ms.Pump1OverPressureSteps = 4;
  ms.MudSystemStepCount = 9;
  ms.MudListsInitialised = 1;
  ms.NewestKickNo = 2;
  data.State.Pumps.CumulativeStrokes = 50.0f;
  KickVariablesModule::KickVariables.InfluxFlowRate = 30.0f;
  CUnityOutputs::Set_FlowKellyDisconnect(true);
  CUnityOutputs::Set_FlowPipeDisconnect(true);

  FluidFlowMain::FluidFlow_Init();  // runs the normal-circulation start-up first

  EXPECT_NEAR(ms.ShoeFracturePressure, 4680.0, 1e-9);               // 0.78 psi/ft x 6,000 ft
  EXPECT_NEAR(ms.GasMigrationStep, 600.0 / 3600.0 * 0.1, 1e-8);     // 600 ft/h over 0.1 s steps
  EXPECT_DOUBLE_EQ(ms.PumpedMudDensity, 10.0);
  EXPECT_DOUBLE_EQ(ms.LastPumpedDensity, 10.0);
  EXPECT_DOUBLE_EQ(ms.LastChokeLineDensity, 10.0);
  EXPECT_EQ(ms.StringFullFlag, 1);
  EXPECT_EQ(ms.iloc, 1);
  EXPECT_EQ(MudSystemVariables::IMud, 1);
  // The density threshold is a widened single-precision 0.1, so the expected value is built the
  // same way. The 0.5 on the next line is exact in both precisions and needs no cast.
  EXPECT_EQ(ms.DensityChangeThreshold, static_cast<double>(0.1f));
  EXPECT_EQ(ms.CuttingsDensityThreshold, 0.5);
  EXPECT_EQ(ms.FlowTimeStep, 0.10000000149011612);
  EXPECT_EQ(ms.Pump1OverPressureSteps, 0);
  EXPECT_EQ(ms.MudSystemStepCount, 0);
  EXPECT_EQ(ms.MudListsInitialised, 0);
  EXPECT_EQ(ms.NewestKickNo, 0);
  EXPECT_EQ(data.State.Pumps.CumulativeStrokes, 0.0f);
  EXPECT_EQ(KickVariablesModule::KickVariables.InfluxFlowRate, 0.0f);
  EXPECT_FALSE(CUnityOutputs::Get_FlowKellyDisconnect().IsTrue());
  EXPECT_FALSE(CUnityOutputs::Get_FlowPipeDisconnect().IsTrue());
}

// No rig is loaded, so the shoe and reservoir records are empty. EXPECT_EQ also catches NaN, which
// compares unequal to everything, zero included.
TEST_F(MudSystemStartUpTest, EmptyReservoirAndShoeRecordsGiveZeroNotNaN) {
  NormalCirculation_StartUp();
  EXPECT_EQ(Mud().ShoeFracturePressure, 0.0);
  EXPECT_EQ(Mud().GasMigrationStep, 0.0);
}

TEST_F(MudSystemStartUpTest, EachChangeHandlerCopiesOnlyItsOwnField) {
  struct Case {
    void (*handler)();
    // A pointer to member lets the inner loop check all four fields after each handler, both the
    // one that should change and the three that should not.
    double MudSystemStateType::*field;
    double value;
  };
  const Case cases[] = {
      {MudSystemModule::ActiveMudVolumeChanged, &MudSystemStateType::ActiveTankVolume, 1.0},
      {MudSystemModule::ActiveDensityChanged, &MudSystemStateType::ActiveTankDensity, 2.0},
      {MudSystemModule::ReserveMudVolumeChanged, &MudSystemStateType::ReserveTankVolume, 3.0},
      {MudSystemModule::ReserveDensityChanged, &MudSystemStateType::ReserveTankDensity, 4.0},
  };
  for (const Case& c : cases) {
    ReferenceRig::Load();
    MudSystemMain::MudSystem_Init();
    auto& mud = data.Configuration.Mud;
    // All four settings change at once and to different values, so a handler that copies too much,
    // or from the wrong setting, is caught.
    mud.ActiveMudVolumeGal = 1.0;
    mud.ActiveDensity = 2.0;
    mud.ReserveMudVolumeGal = 3.0;
    mud.ReserveDensity = 4.0;
    // The snapshot is a full copy taken just before the handler runs; a reference would follow the
    // change and hide it.
    const MudSystemStateType before = Mud();
    c.handler();
    for (const Case& other : cases) {
      const double expected = other.field == c.field ? c.value : before.*other.field;
      EXPECT_EQ(Mud().*other.field, expected);
    }
    // The pits are not divided anew: after the active volume drops to 1 gal, pit 1 still holds its
    // 7,000.
    EXPECT_EQ(Mud().ActivePitVolume(1), before.ActivePitVolume(1));
    EXPECT_EQ(Mud().TripTankVolume, before.TripTankVolume);
  }
}

using MudSystemEventTest = MudSystemTest::MudSystemTest;

// The path finder raises PathsChanged and the step lowers it after working out the line-up
// variables. While it is down, the step reuses them, so the marker 7 in A71 survives; once the
// flag is raised by hand, A71 is computed again and becomes 0.
TEST_F(MudSystemEventTest, WithoutAPathChangeTheStepLeavesTheLineUp) {
  CManifolds::Pathfinding_Step();  // the start-up layout: 80, 60, 78
  MudSystemMain::MudSystem_Step();
  ASSERT_FALSE(CManifolds::Manifold.PathsChanged.IsTrue());

  MudSystemModule::A71 = 7.0f;  // a value no line-up gives
  // The relief rule serves as proof that the step ran at all, since it is applied whether or not
  // the paths changed.
  data.Configuration.Pumps.MudPump1ReliefValveIsSet = false;
  MudSystemMain::MudSystem_Step();
  EXPECT_EQ(MudSystemModule::A71, 7.0f);
  EXPECT_EQ(data.Configuration.Pumps.MudPump1ReliefValvePressure, 6000.0);  // the step itself ran

  CManifolds::Manifold.PathsChanged = true;
  MudSystemMain::MudSystem_Step();
  EXPECT_EQ(MudSystemModule::A71, 0.0f);
  EXPECT_FALSE(CManifolds::Manifold.PathsChanged.IsTrue());
}

TEST_F(MudSystemEventTest, StartUpLayoutIsTheBellNippleOverflowAloneAndItsReturnsWaitForTheMudLists) {
  Tick();
  EXPECT_EQ(Kinds(), (std::set<int>{6}));
  EXPECT_TRUE(MudSystemModule::Condition32.IsTrue());
  EXPECT_EQ(MudSystemModule::B78, 0);
  EXPECT_EQ(MudSystemModule::J3, 0);

  // No valve moves: the gate follows the mud lists step by step.
  for (int lists : {1, 0, 1}) {
    // Going 1, 0, 1 shows the flow-line route opening, closing and opening again. The gate must
    // therefore be evaluated on every step and not only on a path change.
    Mud().MudListsInitialised = lists;
    Tick();
    EXPECT_EQ(MudSystemModule::J3, lists);
    EXPECT_EQ(MudSystemModule::B78, lists);
  }
}

TEST_F(MudSystemEventTest, TheSimulatorStartUpTakesThePathChangeEvent) {
  // The state is cleared and only the rig loaded again, so the values checked below come from
  // Init_Modules and not from the fixture.
  TestSupport::ResetAll();
  ReferenceRig::Load();
  Simulator::Init_Modules();
  EXPECT_DOUBLE_EQ(Mud().PumpedMudDensity, 10.0);
  EXPECT_DOUBLE_EQ(Mud().ActiveTankVolume, 21000.0);
  CManifolds::Pathfinding_Step();
  EXPECT_EQ(Kinds(), (std::set<int>{6}));
}

}  // namespace
