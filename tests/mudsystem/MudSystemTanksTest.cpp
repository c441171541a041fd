// Tanks: the trip-tank pump and top-up, pump suction with its low-level
// warnings, the active-tank limit and the instructor's copy of the tanks.
#include <gtest/gtest.h>

#include <cmath>

#include "consoles/PanelValveActions.h"
#include "mudsystem/MudSystemFixture.h"

namespace {

using namespace MudSystemTest;
using namespace MudSystemModule;

class MudSystemTanksTest : public MudSystemWellTest {};

// The manual pump sends the trip tank to the active tank (45) and the bell
// nipple (40).
void TripTankToActiveAndBellNipple() {
  CTanks::Set_ManualPumpPower(true);
  for (int valve : {45, 40}) CManifolds::ChangeValve(valve, true);
}

TEST_F(MudSystemTanksTest, TripTankCirculationKeepsTheTripTank) {
  LineUps::TripTankCirculation();
  outflow = 0.0;
  Tick(50);
  EXPECT_EQ(J6, 1);
  EXPECT_EQ(Q(6), 300.0f);
  EXPECT_NEAR(Mud().TripTankVolume, 840.0, 1e-6);  // 0.5 gal out and back each step
  EXPECT_NEAR(Mud().TripTankDensity, 10.0, 1e-12);
}

TEST_F(MudSystemTanksTest, TripTankPumpToTwoPlacesSharesItsRate) {
  TripTankToActiveAndBellNipple();
  outflow = 0.0;
  mudLists = 0;  // the bell nipple holds what it gets
  Tick();
  const double active = Mud().ActiveTankVolume;
  const double bell = Mud().BellNippleVolume;
  const double trip = Mud().TripTankVolume;
  Tick();
  ASSERT_EQ(J6, 2);
  EXPECT_NEAR(Mud().ActiveTankVolume - active, 0.25, 1e-8);  // 5 gal/s over 0.1 s, halved
  EXPECT_NEAR(Mud().BellNippleVolume - bell, 0.25, 1e-8);
  EXPECT_NEAR(trip - Mud().TripTankVolume, 0.5, 1e-8);
}

TEST_F(MudSystemTanksTest, TopUpRunsUntilTheLevelsMeet) {
  CManifolds::ChangeValve(44, true);  // active tank to trip tank
  outflow = 0.0;
  // Trip level 840 / 33.6875 = 24.94 below active 21,000 / 505.3125 = 41.56:
  // 0.5 gal per step until (840 + 0.5 n) / 33.6875 = (21,000 - 0.5 n) / 505.3125, n = 1,050.
  int moves = 0;
  for (int step = 0; step < 1200; ++step) {
    const double before = Mud().TripTankVolume;
    Tick();
    if (Mud().TripTankVolume > before) ++moves;
    ASSERT_LE(Mud().TripTankVolume, 2100.0);
  }
  EXPECT_EQ(moves, 1050);
  const double moved = 1050 * 5.0 * Dt;  // 525 gal, 5 gal/s over the single-precision step
  EXPECT_NEAR(Mud().TripTankVolume, 840.0 + moved, 1e-9);
  EXPECT_NEAR(Mud().ActiveTankVolume, 21000.0 - moved, 1e-9);
  EXPECT_NEAR(Mud().TripTankVolume, 1365.0, 1e-4);
  EXPECT_NEAR(Mud().TripTankDensity, 10.0, 1e-12);
  EXPECT_EQ(Q(5), 300.0f);
}

TEST_F(MudSystemTanksTest, TopUpTakesNoMoreThanTheActiveTankHolds) {
  CManifolds::ChangeValve(44, true);
  outflow = 0.0;
  Tick();
  Mud().ActiveTankVolume = 0.3;
  Mud().TripTankVolume = 0.0;  // level 0 below the active tank's 0.3 / 505.3125
  Tick(5);
  EXPECT_EQ(Mud().ActiveTankVolume, 0.0);  // one move of 0.3 gal, then the levels stand 0 and 0.3 / 33.6875
  EXPECT_NEAR(Mud().TripTankVolume, 0.3, 1e-12);
  EXPECT_DOUBLE_EQ(Mud().TripTankDensity, 10.0);
}

TEST_F(MudSystemTanksTest, AnEmptyTripTankGivesNothingMore) {
  for (bool topUp : {false, true}) {
    SCOPED_TRACE(topUp);
    TestSupport::ResetAll();
    SetUp();
    TripTankToActiveAndBellNipple();
    if (topUp) CManifolds::ChangeValve(44, true);
    outflow = 0.0;
    Mud().TripTankVolume = 0.3;
    const double surface = SurfaceMud() + Dumped();
    Tick();
    if (!topUp) {
      EXPECT_NEAR(Mud().TripTankVolume, 0.0, 1e-12);  // one move of 0.3 gal
    }
    for (int step = 0; step < 20; ++step) {
      Tick();
      ASSERT_GE(Mud().TripTankVolume, 0.0);
      ASSERT_FALSE(std::isnan(Mud().TripTankDensity));
      ASSERT_FALSE(std::isnan(Mud().ActiveTankDensity));
      ASSERT_FALSE(std::isnan(data.Configuration.Mud.ActiveDensity));
    }
    if (!topUp) {
      EXPECT_EQ(Mud().TripTankVolume, 0.0);
    }
    EXPECT_NEAR(SurfaceMud() + Dumped(), surface, 1e-6);  // nothing made, nothing lost
  }
}

TEST_F(MudSystemTanksTest, APumpStopsWhenItsOnlyTankRunsDry) {
  LineUps::NormalCirculation();
  outflow = 0.0;
  PumpFlow(1) = 600.0f;  // 1.0 gal per step
  Tick();
  Mud().ActiveTankVolume = 0.8;
  const std::string out = TickCaptured();
  EXPECT_EQ(Count(out, " ActiveTank Level Warning"), 1);
  EXPECT_EQ(Count(out, " stop"), 1);
  EXPECT_TRUE(data.Warnings.ActiveTankUnderVolume.IsTrue());
  EXPECT_EQ(A71, 0.0f);
  EXPECT_DOUBLE_EQ(Mud().ActiveTankVolume, 0.8);
  EXPECT_EQ(Q(2), 0.0f);

  // It stays stopped until the next line-up: nothing into the well, no dead
  // head, its last suction density kept.
  Tick(5);
  EXPECT_EQ(Q(2), 0.0f);
  EXPECT_DOUBLE_EQ(Mud().PumpedMudDensity, 10.0);
  EXPECT_DOUBLE_EQ(Mud().Pump1SuctionDensity, 10.0);
  EXPECT_DOUBLE_EQ(Mud().ActiveTankVolume, 0.8);
  EXPECT_EQ(PumpPressure1, 0.0);
}

TEST_F(MudSystemTanksTest, TwoTanksShareTheSuctionUntilOneRunsShort) {
  LineUps::NormalCirculation();
  CManifolds::ChangeValve(21, true);  // the reserve tank joins pump 1's suction
  outflow = 0.0;
  PumpFlow(1) = 600.0f;
  Tick();
  ASSERT_EQ(J2, 2.0f);
  Mud().ReserveTankVolume = 2.1;
  const double active = Mud().ActiveTankVolume;
  Tick();
  EXPECT_NEAR(active - Mud().ActiveTankVolume, 0.5, 1e-7);  // half of 1.0 gal each
  EXPECT_NEAR(Mud().ReserveTankVolume, 1.6, 1e-7);
  EXPECT_DOUBLE_EQ(Mud().Pump1SuctionDensity, 10.5);  // mean of 10.0 and 11.0 ppg
  EXPECT_DOUBLE_EQ(Mud().PumpedMudDensity, 10.5);

  Tick(3);  // the reserve is down to 0.1 gal
  const double before = Mud().ActiveTankVolume;
  const std::string out = TickCaptured();
  EXPECT_EQ(Count(out, " ReserveTank Level Warning"), 1);
  EXPECT_FALSE(data.Warnings.ActiveTankUnderVolume.IsTrue());
  EXPECT_NEAR(before - Mud().ActiveTankVolume, 1.0, 1e-7);  // the active tank gives all of it
  EXPECT_DOUBLE_EQ(Mud().Pump1SuctionDensity, 10.0);
  EXPECT_FLOAT_EQ(Q(2), 600.0f);

  // The reserve stays out until the next line-up: the active tank keeps
  // giving the whole 1.0 gal at its own density.
  const double after = Mud().ActiveTankVolume;
  EXPECT_TRUE(TickCaptured().empty());
  EXPECT_NEAR(after - Mud().ActiveTankVolume, 1.0, 1e-7);
  EXPECT_NEAR(Mud().ReserveTankVolume, 0.1, 1e-7);
  EXPECT_DOUBLE_EQ(Mud().Pump1SuctionDensity, 10.0);
  EXPECT_FLOAT_EQ(Q(2), 600.0f);
}

TEST_F(MudSystemTanksTest, ATankLeftAloneMustHoldTheWholeDraw) {
  LineUps::NormalCirculation();
  CManifolds::ChangeValve(21, true);
  outflow = 0.0;
  PumpFlow(1) = 600.0f;  // 1.0 gal per step, 0.5 from each tank
  Tick();
  // The active tank could give its half but not the whole draw the reserve
  // leaves it: both drop out and the pump stops.
  Mud().ActiveTankVolume = 0.6;
  Mud().ReserveTankVolume = 0.3;
  const std::string out = TickCaptured();
  EXPECT_EQ(Count(out, " ReserveTank Level Warning"), 1);
  EXPECT_EQ(Count(out, " ActiveTank Level Warning"), 1);
  EXPECT_EQ(Count(out, " stop"), 1);
  EXPECT_TRUE(data.Warnings.ActiveTankUnderVolume.IsTrue());
  EXPECT_DOUBLE_EQ(Mud().ActiveTankVolume, 0.6);
  EXPECT_DOUBLE_EQ(Mud().ReserveTankVolume, 0.3);
  EXPECT_EQ(Q(2), 0.0f);
}

TEST_F(MudSystemTanksTest, CementPumpOnAnEmptyingCementTank) {
  for (int valve : {22, 18}) CManifolds::ChangeValve(valve, true);
  data.Equipments.Tank.CementTankVolume = 0.1;
  data.Equipments.Tank.CementTankDensity = 15.8;
  MudSystemMain::MudSystem_Init();
  PumpFlow(3) = 100.0f;  // 0.1667 gal per step
  const std::string out = TickCaptured();
  EXPECT_EQ(Count(out, " CementTank Level Warning"), 1);
  EXPECT_EQ(Count(out, " stop"), 1);
  EXPECT_EQ(F73, 0.0f);
  EXPECT_FALSE(data.Warnings.ActiveTankUnderVolume.IsTrue());
}

TEST_F(MudSystemTanksTest, ActiveTankIsCappedAtItsRoom) {
  outflow = 0.0;
  Mud().ActiveTankVolume = 30300.0;
  Tick();
  EXPECT_DOUBLE_EQ(Mud().ActiveTankVolume, 30240.0);  // 31,500 less 1,260 settled
  EXPECT_TRUE(data.Warnings.ActiveTankOverflow.IsTrue());
  Mud().ActiveTankVolume = 30000.0;
  Tick();
  EXPECT_FALSE(data.Warnings.ActiveTankOverflow.IsTrue());
}

TEST_F(MudSystemTanksTest, TheInstructorSeesTheTanks) {
  outflow = 0.0;
  data.Configuration.Mud.ActiveMudVolume = 0.0;
  data.Configuration.Mud.ReserveMudVolume = 0.0;
  Tick();
  EXPECT_DOUBLE_EQ(data.Configuration.Mud.ActiveMudVolume, 500.0);  // 21,000 gal / 42
  EXPECT_DOUBLE_EQ(data.Configuration.Mud.ReserveMudVolume, 300.0);  // 12,600 gal / 42
  EXPECT_DOUBLE_EQ(data.Configuration.Mud.ActiveDensity, 10.0);
  EXPECT_DOUBLE_EQ(data.Configuration.Mud.ReserveDensity, 11.0);
}

}  // namespace
