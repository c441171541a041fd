// Returns to the tanks: the flow line with its meter, the automatic-density
// rule, the split with the choke line, the mud box, the bell nipple draining
// into a low hole and the drilled cuttings taken out by the shakers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "consoles/PanelValveActions.h"
#include "core/CError.h"
#include "core/FrontEndRecords.h"
#include "core/Simulator.h"
#include "mudsystem/MudSystemFixture.h"

namespace {

using namespace MudSystemTest;
using namespace MudSystemModule;

class MudSystemReturnsTest : public MudSystemWellTest {
 protected:
  void SetUp() override {
    MudSystemWellTest::SetUp();
    outflow = 300.0;  // 0.5 gal per step out of the annulus
  }
};

// The flow line also open to the trip tank (41).
void FlowLineToBothTanks() {
  LineUps::NormalCirculation();
  CManifolds::ChangeValve(41, true);
}

// Normal circulation with the bell nipple also open to the rig floor through
// the open stack, the choke line, the manifold bypass 29 and valve 37.
void FlowLineAndOpenEnd() {
  LineUps::NormalCirculation();
  CBopControlPanel::OpenChokeLine();
  for (int valve : {26, 29, 37}) CManifolds::ChangeValve(valve, true);
}

TEST_F(MudSystemReturnsTest, ReturnsAboveTheMeterFullScaleAreDumped) {
  LineUps::NormalCirculation();
  outflow = 1200.0;
  Tick();
  const double active = Mud().ActiveTankVolume;
  const double dumped = Mud().DumpedVolume;
  Tick();
  EXPECT_NEAR(Mud().ActiveTankVolume - active, StepVolume(1000.0), 1e-9);  // 1.6667 gal
  EXPECT_NEAR(Mud().DumpedVolume - dumped, StepVolume(200.0), 1e-6);       // 0.3333 gal
  EXPECT_TRUE(CUnityOutputs::Get_FlowFromReturnLine().IsTrue());
  EXPECT_DOUBLE_EQ(CUnityOutputs::GetFlowRate(), 100.0);
  EXPECT_DOUBLE_EQ(Mud().ReturnFlowRate, 1000.0);
}

TEST_F(MudSystemReturnsTest, WithoutAFlowLineRouteTheMeterReadsNothing) {
  LineUps::NormalCirculation();
  data.Equipments.DataDisplay.MFFIPowerSwitch = Logical::FromWord(1);
  data.Equipments.DataDisplay.MFFIFillSPMSelectorSwitch = true;
  Tick(2);
  ASSERT_NEAR(data.Equipments.DrillingWatch.PercentFlow, 30.0, 1e-4);
  mudLists = 0;  // the flow line waits for the mud lists
  Tick();
  ASSERT_EQ(J3, 0);
  EXPECT_EQ(Mud().ReturnFlowRate, 0.0);
  EXPECT_EQ(UnityReturn, 0.0f);
  EXPECT_EQ(data.Equipments.DrillingWatch.PercentFlow, 0.0);
  EXPECT_EQ(data.Equipments.DataDisplay.MFFIPumpLED, 0);
}

TEST_F(MudSystemReturnsTest, AutomaticDensityKeepsTheActiveTank) {
  struct Case {
    double returns;  // ppg
    void (*lineUp)();
    double activeGain;  // share of the step's returns v
    double tripGain;
  };
  const Case cases[] = {
      {12.0, LineUps::NormalCirculation, 8.8 / 10.8, 0.0},  // (20.8 - 12.0) / (20.8 - 10.0)
      {5.0, LineUps::NormalCirculation, 1.0, 0.0},
      {9.5, FlowLineToBothTanks, 0.5, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.returns);
    TestSupport::ResetAll();
    SetUp();
    data.Configuration.Mud.ActiveAutoDensity = true;
    c.lineUp();
    returnDensity = c.returns;
    Tick();  // the bell nipple takes the returns' density
    Mud().TripTankDensity = 12.0;
    const double active = Mud().ActiveTankVolume;
    const double trip = Mud().TripTankVolume;
    Tick();
    const double v = StepVolume(300.0);
    EXPECT_NEAR(Mud().ActiveTankVolume - active, c.activeGain * v, 1e-9);
    EXPECT_NEAR(Mud().TripTankVolume - trip, c.tripGain * v, 1e-9);
    EXPECT_DOUBLE_EQ(Mud().ActiveTankDensity, 10.0);
    if (c.tripGain > 0.0) {  // the trip tank mixes its share at the active density
      EXPECT_NEAR(Mud().TripTankDensity, (12.0 * trip + 10.0 * c.tripGain * v) / (trip + c.tripGain * v), 1e-12);
    }
  }
}

TEST_F(MudSystemReturnsTest, AutomaticDensityAfterTheActiveTankWasDumped) {
  data.Configuration.Mud.ActiveAutoDensity = true;
  LineUps::NormalCirculation();
  CManifolds::ChangeValve(59, true);  // active tank to the rig floor
  Tick();
  // Emptied to 0 ppg, the tank takes the returns by volume.
  EXPECT_NEAR(Mud().ActiveTankVolume, StepVolume(300.0), 1e-9);
  EXPECT_DOUBLE_EQ(Mud().ActiveTankDensity, 10.0);

  CManifolds::ChangeValve(59, false);
  Tick(2);
  const double v = StepVolume(300.0);
  EXPECT_NEAR(Mud().ActiveTankVolume, 3 * v, 1e-9);  // back at 10 ppg, 10 ppg returns add v
  EXPECT_DOUBLE_EQ(Mud().ActiveTankDensity, 10.0);

  returnDensity = 1.5;  // the rule gives (2.0 - 1.5) / (2.0 - 10.0) = -0.0625 v: nothing
  Tick(2);
  EXPECT_NEAR(Mud().ActiveTankVolume, 3 * v, 1e-9);
  EXPECT_DOUBLE_EQ(Mud().ActiveTankDensity, 10.0);
}

TEST_F(MudSystemReturnsTest, ReturnsSplitEquallyOverTheOpenFlowLineRoutes) {
  struct Case {
    const char* name;
    void (*lineUp)();
    int routes;
    bool active, trip, dumped;
  };
  const Case cases[] = {
      {"active tank and open end", FlowLineAndOpenEnd, 2, true, false, true},
      {"active, trip tank and open end",
       [] {
         FlowLineAndOpenEnd();
         CManifolds::ChangeValve(41, true);
       },
       3, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::ResetAll();
    SetUp();
    c.lineUp();
    Tick();
    const double active = Mud().ActiveTankVolume;
    const double trip = Mud().TripTankVolume;
    const double dumped = Mud().DumpedVolume;
    Tick();
    ASSERT_EQ(J3, c.routes);
    const double share = StepVolume(Q(7)) / c.routes;  // the bell nipple's part of the outflow
    EXPECT_NEAR(Mud().ActiveTankVolume - active, c.active ? share : 0.0, 1e-9);
    EXPECT_NEAR(Mud().TripTankVolume - trip, c.trip ? share : 0.0, 1e-9);
    EXPECT_NEAR(Mud().DumpedVolume - dumped, c.dumped ? share : 0.0, 1e-9);
  }
}

TEST_F(MudSystemReturnsTest, BellNippleAndChokeLineShareTheOutflow) {
  LineUps::NormalCirculation();
  CBopControlPanel::OpenChokeLine();
  for (int valve : {26, 28, 62, 36, 38}) CManifolds::ChangeValve(valve, true);
  CChokeManifold::SetHydraulicChock1(0);
  Tick();
  ASSERT_EQ(J9, 1);
  ASSERT_EQ(J4, 1);
  EXPECT_NEAR(Q(7), 300.0 * 13.625 / 16.625, 1e-3);  // 0.8195 of the outflow over the 3 in choke line
  EXPECT_NEAR(Q(4), 300.0 * 3.0 / 16.625, 1e-3);     // 0.1805
  EXPECT_TRUE(Mud().WellToBellNippleOpen.IsTrue());
  EXPECT_TRUE(Mud().WellToChokeManifoldOpen.IsTrue());
  EXPECT_TRUE(Mud().WellReturnPathOpen.IsTrue());
}

TEST_F(MudSystemReturnsTest, ChokeReturnsStopBelowTheKillLine) {
  LineUps::ChokeLineCirculation();
  Tick();
  EXPECT_FLOAT_EQ(Q(4), 300.0f);
  Mud().AnnulusBelowKillFlag = -1;
  Tick();
  EXPECT_EQ(Q(4), 0.0f);
  EXPECT_TRUE(Mud().WellToChokeManifoldOpen.IsTrue());
}

TEST_F(MudSystemReturnsTest, MudBoxSpillsIntoTheBellNippleAtTheActiveDensity) {
  CManifolds::ToggleMudBox(true);
  Tick();
  ASSERT_EQ(J10, 1);
  Mud().ActiveTankDensity = 10.4;
  Mud().DisconnectSpillVolume = 2.0;
  outflow = 0.0;
  mudLists = 0;  // no flow-line route yet: the bell nipple keeps it
  Tick();
  EXPECT_DOUBLE_EQ(Mud().BellNippleVolume, 2.0);
  EXPECT_DOUBLE_EQ(Mud().BellNippleDensity, 10.4);
  EXPECT_EQ(Mud().DisconnectSpillVolume, 0.0);
}

std::vector<std::string> errors;
std::vector<std::string> stops;
void RecordError(const char* m, std::int32_t n) { errors.emplace_back(m, static_cast<std::size_t>(n)); }
void RecordStop(const char* m, std::int32_t n) { stops.emplace_back(m, static_cast<std::size_t>(n)); }

TEST_F(MudSystemReturnsTest, ALowHoleTakesTheBellNipplesMudOncePerPass) {
  errors.clear();
  stops.clear();
  CError::Subscriptions.ErrorMessage = RecordError;
  CError::Subscriptions.ErrorStop = RecordStop;
  LineUps::NormalCirculation();
  PumpFlow(1) = 300.0f;
  outflow = -1.0;
  Tick(3);
  ASSERT_EQ(J11, 0);

  // No valve moves: the mud top falls below the annular with mud in the
  // bell nipple.
  Mud().BellNippleVolume = 3.0;
  Mud().BellNippleDensity = 10.0;
  const double active = Mud().ActiveTankVolume;
  Mud().AnnulusBelowAnnularFlag = -1;
  outflow = 0.0;
  const std::string out = TickCaptured();
  EXPECT_EQ(J11, 1);
  EXPECT_EQ(errors, std::vector<std::string>{"error stop1"});
  EXPECT_TRUE(stops.empty());
  EXPECT_EQ(Count(out, " data%State%MUD(7)%Q="), 1);
  EXPECT_EQ(Count(out, " Ann_Density%Last()="), 1);
  EXPECT_EQ(Q(3), 0.0f);                       // the flow line gets nothing
  EXPECT_NEAR(Q(8), 3.0 / Dt * 60.0, 1e-2);    // all 3 gal into the hole
  EXPECT_NEAR(Mud().BellNippleVolume, 0.0, 1e-6);
  EXPECT_FLOAT_EQ(Q(2), 300.0f);
  EXPECT_EQ(Q(10), 0.0f);  // the pumped mud reaches the well as record 2 only
  EXPECT_NEAR(Mud().ActiveTankVolume - active, -StepVolume(300.0), 1e-9);

  // The bell nipple fills again within the same pass: the drain waits.
  Mud().BellNippleVolume = 1.0;
  outflow = 0.0;
  BeforeStep();
  Mud().CirculationStepPending = false;
  CManifolds::Pathfinding_Step();
  MudSystemMain::MudSystem_Step();
  EXPECT_EQ(J11, 1);
  EXPECT_DOUBLE_EQ(Mud().BellNippleVolume, 1.0);
  EXPECT_EQ(Q(10), 0.0f);
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(MudSystemReturnsTest, TripTankFillsALowHoleWithExactlyWhatItTakes) {
  LineUps::TripTankCirculation();
  Mud().AnnulusBelowAnnularFlag = -1;
  outflow = 0.0;
  double taken = 0.0;
  const double trip = Mud().TripTankVolume;
  for (int step = 0; step < 20; ++step) {
    Tick();
    taken += StepVolume(Q(8));
  }
  EXPECT_EQ(J11, 1);
  EXPECT_NEAR(taken, 20 * 0.5, 1e-4);  // the trip-tank pump's 5 gal/s
  EXPECT_NEAR(trip - Mud().TripTankVolume, taken, 1e-6);
}

TEST_F(MudSystemReturnsTest, ShakersTakeTheDrilledRockOutOfTheReturns) {
  LineUps::NormalCirculation();
  PumpFlow(1) = 300.0f;
  outflow = -1.0;
  // 60 ft/h over a step is 1/600 ft: 2.9478 gal/ft of 8-1/2 in hole swept,
  // 1.02 gal/ft returned on top of the pumped mud (the rock less the pipe let in).
  const double swept = 8.5 * 8.5 / 1029.4 * 42.0 / 600.0;  // 0.004913 gal
  extra = 0.0017;
  data.State.ROP.Rop = 60.0;
  Mud().DeltaVolumeOp = swept;
  Tick(3);
  const double active = Mud().ActiveTankVolume;
  const double removed = Mud().CuttingsRemovedVolume;
  Tick(600);  // 1 ft drilled
  // -0.003213 gal per step, to the rounding of the single-precision flow records.
  EXPECT_NEAR((Mud().ActiveTankVolume - active) / 600.0, 0.0017 - swept, 1e-7);
  EXPECT_NEAR(Mud().ActiveTankVolume - active, -1.9278, 2e-3);                   // per ft drilled
  EXPECT_NEAR((Mud().CuttingsRemovedVolume - removed) / 600.0, swept, 1e-12);

  TestSupport::ResetAll();
  SetUp();
  LineUps::NormalCirculation();
  PumpFlow(1) = 300.0f;
  outflow = -1.0;
  Mud().DeltaVolumeOp = swept;  // the bit moves, but does not drill
  Tick(10);
  EXPECT_EQ(Mud().CuttingsRemovedVolume, 0.0);
}

bool HasNull(const JsonDocument::Json& j) {
  if (j.is_null()) return true;
  if (j.is_structured())
    for (const auto& item : j)
      if (HasNull(item)) return true;
  return false;
}

TEST_F(MudSystemReturnsTest, WithoutAFlowMeterNothingIsShownAndNothingCapped) {
  data.Configuration.Mud.PedalFlowMeter = 0.0;
  MudSystemMain::MudSystem_Init();
  LineUps::NormalCirculation();
  data.Equipments.DataDisplay.MFFIPowerSwitch = Logical::FromWord(1);
  Tick();
  const double active = Mud().ActiveTankVolume;
  Tick();
  EXPECT_NEAR(Mud().ActiveTankVolume - active, StepVolume(300.0), 1e-9);
  EXPECT_EQ(Mud().DumpedVolume, 0.0);
  EXPECT_EQ(CUnityOutputs::GetFlowRate(), 0.0);
  EXPECT_EQ(UnityReturn, 0.0f);
  EXPECT_EQ(data.Equipments.DrillingWatch.PercentFlow, 0.0);
  JsonDocument::Json root = JsonDocument::Json::object();
  Simulator::AddDocumentMembers(root);
  EXPECT_FALSE(HasNull(root));
}

TEST_F(MudSystemReturnsTest, ReturnsMixIntoTheInstructorsNewDensity) {
  LineUps::NormalCirculation();
  Tick();
  data.Configuration.Mud.ActiveDensity = 12.0;
  MudSystemModule::ActiveDensityChanged();
  const double v0 = Mud().ActiveTankVolume;
  Tick();
  const double v = StepVolume(300.0);
  EXPECT_NEAR(Mud().ActiveTankDensity, (12.0 * v0 + 10.0 * v) / (v0 + v), 1e-12);
}

}  // namespace
