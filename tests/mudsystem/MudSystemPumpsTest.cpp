// Pump discharge: relief settings, pressures, the dead head of a blocked
// pump, pop-off valves and failure, dumps and the flow into the well.
#include <gtest/gtest.h>

#include "core/FrontEndRecords.h"
#include "mudsystem/MudSystemFixture.h"

namespace {

using namespace MudSystemTest;
using namespace MudSystemModule;

// The fixture holds the stand-pipe pressure as a plain member and copies it into gauge 1 ahead of
// each step, after the base class has prepared its own inputs. A test sets standPipe, opens a
// line-up, gives PumpFlow a rate and ticks; the pressures, flow records, counters and warnings
// left by the step are then checked.
class MudSystemPumpsTest : public MudSystemTest::MudSystemTest {
 protected:
  void BeforeStep() override {
    MudSystemTest::BeforeStep();
    data.State.FluidFlow.PressureGauges(1) = standPipe;
  }
  float standPipe = 0.0f;
  // This is 1 / 0.0003402 = 2,939.4 psi for each gallon held in a blocked line, so the dead-head
  // tests can derive the expected pressure from the volume alone.
  const double deadHeadPsiPerGal = 1.0 / (2.7e-6 * 126.0);  // compressed volume over the line's compliance
};

// The first tick shows the rig's own relief settings being used. After the flags are cleared, the
// step writes 6,000 into the configuration record itself, so the earlier 4,500 and 5,000 are no
// longer held there.
TEST_F(MudSystemPumpsTest, UnsetReliefValvesWrite6000AndSetOnesTheirOwnPressure) {
  Tick();
  EXPECT_EQ(MaxWorkingPressure1, 4500.0);
  EXPECT_EQ(MaxWorkingPressure2, 4500.0);
  EXPECT_EQ(MaxWorkingPressure3, 5000.0);

  auto& pumps = data.Configuration.Pumps;
  pumps.MudPump1ReliefValveIsSet = false;
  pumps.MudPump2ReliefValveIsSet = false;
  pumps.CementPumpReliefValveIsSet = false;
  Tick();
  for (double relief : {pumps.MudPump1ReliefValvePressure, pumps.MudPump2ReliefValvePressure,
                        pumps.CementPumpReliefValvePressure})
    EXPECT_EQ(relief, 6000.0);
  EXPECT_EQ(MaxWorkingPressure1, 6000.0);
  EXPECT_EQ(MaxWorkingPressure3, 6000.0);
}

// Two pumps on one line are limited by the weaker valve: with 5,000 and 3,000 psi set, both pumps
// and the common limit get 3,000.
TEST_F(MudSystemPumpsTest, ParallelPumpsShareTheLowerRelief) {
  data.Configuration.Pumps.MudPump1ReliefValvePressure = 5000.0;
  data.Configuration.Pumps.MudPump2ReliefValvePressure = 3000.0;
  LineUps::TwoPumpsInParallel();
  Tick();
  EXPECT_EQ(MaxWorkingPressure1, 3000.0);
  EXPECT_EQ(MaxWorkingPressure2, 3000.0);
  EXPECT_EQ(MaxWorkingPressure, 3000.0);
}

TEST_F(MudSystemPumpsTest, NormalCirculationPumpsIntoTheWellAgainstTheStandpipe) {
  LineUps::NormalCirculation();
  PumpFlow(1) = Spm120;
  standPipe = 1000.0f;
  // This fixture leaves the flag alone, so the test raises it by hand wherever a mud-column pass
  // is due.
  Mud().CirculationStepPending = true;
  Tick();
  EXPECT_EQ(PumpPressure1, 1000.0);
  EXPECT_EQ(PumpPressure2, 0.0);  // pump 2 has suction but no discharge path
  EXPECT_FLOAT_EQ(Q(2), Spm120);
  EXPECT_DOUBLE_EQ(Mud().PumpedMudDensity, 10.0);
  EXPECT_DOUBLE_EQ(data.Equipments.DrillingWatch.MudWeightIn, 10.0);

  // The fill record takes the flow once per mud-column pass.
  EXPECT_FLOAT_EQ(Q(10), Spm120);
  // The step has used up the flag. With it down, the next tick moves record 2 to 100 gpm while
  // record 10 keeps the 120 SPM flow, until the flag is raised again.
  EXPECT_FALSE(Mud().CirculationStepPending.IsTrue());
  PumpFlow(1) = 100.0f;
  Tick();
  EXPECT_FLOAT_EQ(Q(2), 100.0f);
  EXPECT_FLOAT_EQ(Q(10), Spm120);
  Mud().CirculationStepPending = true;
  Tick();
  EXPECT_FLOAT_EQ(Q(10), 100.0f);
}

// The gauge stays 500 psi above the relief, so every step counts. Nine steps only raise the
// counter and print a line; the tenth opens valve 65, raises the pop-off warning and sets the
// counter back to 0.
TEST_F(MudSystemPumpsTest, HeldAboveItsReliefThePopOffBlowsOnTheTenthStep) {
  LineUps::NormalCirculation();
  PumpFlow(1) = Spm120;
  standPipe = 5000.0f;  // above the 4,500 psi relief
  for (int step = 1; step <= 9; ++step) {
    const std::string out = TickCaptured();
    EXPECT_EQ(Count(out, " mp1,if="), 1) << step;
    EXPECT_EQ(Mud().Pump1OverPressureSteps, step);
  }
  const std::string out = TickCaptured();
  EXPECT_EQ(Count(out, " valve 65 open, BLOWN"), 1);
  EXPECT_TRUE(ValveOpen(65));
  EXPECT_EQ(Mud().Pump1OverPressureSteps, 0);
  EXPECT_TRUE(data.Warnings.Pump1PopOffValveBlown.IsTrue());
  EXPECT_FALSE(data.Warnings.Pump1Failure.IsTrue());

  // The next search finds 82, 16, 65, 71: the pump relieves into the tank.
  Tick();
  EXPECT_EQ(Kinds().count(29), 1u);
  EXPECT_EQ(H82, 1.0f);
  EXPECT_EQ(J15, 1);
  // A coefficient of 1 sends the whole of pump 1's flow back to the tank, which is why record 2
  // and the pump pressure are both zero although the pump still runs.
  EXPECT_EQ(MP1Coef, 1.0);
  EXPECT_EQ(PumpPressure1, 0.0);
  EXPECT_EQ(Q(2), 0.0f);
}

// The 6,500 psi gauge is high enough to fail the pump in ten steps. With a 7,000 psi relief the
// valve never counts and the pump fails; with 5,000 psi the relief blows on that same tenth step
// and no failure is reported. Valve 65 ends open both ways, so only the message and the warning
// tell the cases apart.
TEST_F(MudSystemPumpsTest, ReliefAndFailureCountApart) {
  struct Case {
    double relief;
    bool blows;  // on step 10, else the pump fails on step 10
  };
  for (Case c : {Case{7000.0, false}, Case{5000.0, true}}) {
    SCOPED_TRACE(c.relief);
    // Valve 65 and the warnings outlast a case, so each one starts from a fresh state.
    TestSupport::ResetAll();
    SetUp();
    data.Configuration.Pumps.MudPump1ReliefValvePressure = c.relief;
    LineUps::NormalCirculation();
    PumpFlow(1) = Spm120;
    standPipe = 6500.0f;
    Tick(9);
    EXPECT_FALSE(ValveOpen(65));
    const std::string out = TickCaptured();
    EXPECT_TRUE(ValveOpen(65));
    EXPECT_EQ(Count(out, "BLOWN"), c.blows ? 1 : 0);
    EXPECT_EQ(data.Warnings.Pump1Failure.IsTrue(), !c.blows);
    EXPECT_EQ(Pump1FailureSteps, 0);
  }
}

TEST_F(MudSystemPumpsTest, DeadHeadCompressesTheLineUntilTheReliefBlows) {
  LineUps::DeadHead();
  PumpFlow(1) = Spm120;
  const double gal = StepVolume(Spm120);  // 0.32944 gal per step
  for (int step = 1; step <= 13; ++step) {
    const std::string out = TickCaptured();
    // ASSERT ends the test at the first wrong step, because the volume builds on the step before
    // and later steps would only repeat the error.
    ASSERT_NEAR(data.State.FluidFlow.PumpDeadHeadVolume, step * gal, 1e-5);
    ASSERT_NEAR(PumpPressure1, step * gal * deadHeadPsiPerGal, 0.05);  // 968.4 psi per step
    ASSERT_EQ(Count(out, " 21)PumpPressure1="), 1);
    ASSERT_EQ(Count(out, " valve 16 T"), 0);  // the valve list prints its ten valves
    ASSERT_EQ(Count(out, " valve 1 F"), 1);
  }
  // Steps 5 to 13 make nine counted steps, one short of the ten needed, though the pressure is
  // already near 12,590 psi.
  EXPECT_FALSE(ValveOpen(65));
  // 4,500 psi is passed on step 5, so the relief's tenth counted step is 14.
  const std::string out = TickCaptured();
  EXPECT_EQ(Count(out, " valve 65 open, BLOWN"), 1);
  EXPECT_FALSE(data.Warnings.Pump1Failure.IsTrue());
  // Blowing the valve also empties the compressed volume, so the line does not keep its old
  // pressure.
  EXPECT_EQ(data.State.FluidFlow.PumpDeadHeadVolume, 0.0f);
}

// At 4 gpm a step adds only 0.0067 gal, at 300 gpm 0.5 gal. A dead head computed from the previous
// step's flow would miss the expected rise by almost all of it.
TEST_F(MudSystemPumpsTest, DeadHeadAt300GpmUsesThisStepsFlow) {
  LineUps::DeadHead();
  PumpFlow(1) = 4.0f;  // the first ramp step of the pump, at the path change
  Tick();
  PumpFlow(1) = 300.0f;
  const float before = data.State.FluidFlow.PumpDeadHeadVolume;
  Tick();
  EXPECT_NEAR(data.State.FluidFlow.PumpDeadHeadVolume - before, 0.5, 1e-6);  // 300 gpm over 0.1 s
  EXPECT_NEAR(PumpPressure1, (before + 0.5) * deadHeadPsiPerGal, 0.05);     // 1,469.7 psi per 0.5 gal
}

// Both pumps feed the line, but only pump 2's pop-off, valve 66, is open. Its 120 gpm goes back to
// the tank, so the well gets 300 gpm and not 420.
TEST_F(MudSystemPumpsTest, OnlyThePumpWhosePopOffIsOpenReturnsToTheTank) {
  LineUps::NormalCirculation();
  for (int valve : {17, 66}) CManifolds::ChangeValve(valve, true);
  PumpFlow(1) = 300.0f;
  PumpFlow(2) = 120.0f;
  Tick();
  ASSERT_EQ(J15, 1);
  EXPECT_EQ(MP1Coef, 0.0);
  EXPECT_EQ(MP2Coef, 1.0);
  EXPECT_EQ(PumpPressure2, 0.0);
  EXPECT_FLOAT_EQ(Q(2), 300.0f);
}

TEST_F(MudSystemPumpsTest, CementPumpPopOffToItsTankIsADischarge) {
  for (int valve : {22, 18, 67}) CManifolds::ChangeValve(valve, true);
  data.Equipments.Tank.CementTankVolume = 500.0;
  data.Equipments.Tank.CementTankDensity = 15.8;
  MudSystemMain::MudSystem_Init();
  PumpFlow(3) = 100.0f;
  Tick();
  // Kind 6 is the bell nipple overflow of the start-up layout; 22 and 31 come with the three
  // valves opened here.
  EXPECT_EQ(Kinds(), (std::set<int>{6, 22, 31}));
  EXPECT_FALSE(Mud().CementPumpNoDischargePath.IsTrue());
  EXPECT_EQ(PumpPressure3, 0.0);
  EXPECT_EQ(data.State.FluidFlow.PumpDeadHeadVolume, 0.0f);
  EXPECT_EQ(CPCoef, 1.0);
}

// Two open routes share the flow equally: 300 / 2 = 150 gpm.
TEST_F(MudSystemPumpsTest, PumpingDownTheChokeLineWithTheChokeOpenSplitsTheFlow) {
  LineUps::PumpDownChokeLine();
  PumpFlow(1) = 300.0f;
  Tick();
  EXPECT_FLOAT_EQ(Q(2), 150.0f);  // half into the well, half through valve 2 to the tank
}

TEST_F(MudSystemPumpsTest, DumpsOutOfTheOpenStringTopAndTheFillUpLine) {
  struct Case {
    const char* name;
    std::int32_t drive;
    void (*lineUp)();
    float gpm;
    float kellyFlow;
    float fillupFlow;
  };
  const Case cases[] = {
      {"top drive, 120 SPM", CHoistingVariables::TopDrive_DriveType, LineUps::StringTopOpen, Spm120, 32.944f, 0.0f},
      {"kelly, 300 gpm", CHoistingVariables::Kelly_DriveType, LineUps::StringTopOpen, 300.0f, 50.0f, 0.0f},
      {"kelly, 900 gpm", CHoistingVariables::Kelly_DriveType, LineUps::StringTopOpen, 900.0f, 100.0f, 0.0f},
      {"fill-up line, 300 gpm", CHoistingVariables::TopDrive_DriveType, LineUps::FillUpLineDump, 300.0f, 0.0f, 50.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::ResetAll();
    SetUp();
    data.Configuration.Hoisting.DriveTypeAbrasiveness = c.drive;
    c.lineUp();
    PumpFlow(1) = c.gpm;
    standPipe = 800.0f;
    Tick();
    // The first tick takes in the new line-up; the second is measured alone, so the difference is
    // exactly one step's volume.
    const double before = Mud().PumpDumpVolume;
    Tick();
    EXPECT_NEAR(Mud().PumpDumpVolume - before, StepVolume(c.gpm), 1e-6);  // 0.32944 gal at 120 SPM
    // The cap applies only to the displayed flow: at 900 gpm, 900 / 6 = 150 is shown as 100, while
    // the dump rate stays 900.
    EXPECT_FLOAT_EQ(Mud().PumpDumpFlowRate, c.gpm);
    EXPECT_FLOAT_EQ(CUnityOutputs::Get_FlowFromKelly(), c.kellyFlow);  // gpm / 6, at most 100
    EXPECT_FLOAT_EQ(CUnityOutputs::Get_FlowFromFillupHead(), c.fillupFlow);
    // The drive type picks which of the two warnings is expected; the fill-up line case has no
    // kelly flow and so expects neither.
    const bool kelly = c.kellyFlow > 0.0f && c.drive == CHoistingVariables::Kelly_DriveType;
    const bool topDrive = c.kellyFlow > 0.0f && c.drive == CHoistingVariables::TopDrive_DriveType;
    EXPECT_EQ(data.Warnings.PumpWithKellyDisconnected.IsTrue(), kelly);
    EXPECT_EQ(data.Warnings.PumpWithTopdriveDisconnected.IsTrue(), topDrive);
    EXPECT_EQ(Q(2), 0.0f);
    EXPECT_EQ(PumpPressure1, 0.0);
  }
}

// The string top stays open throughout, so it is the stopped pump alone that clears the warning
// and the displayed flow.
TEST_F(MudSystemPumpsTest, TheDumpWarningClearsWhenThePumpStops) {
  data.Configuration.Hoisting.DriveTypeAbrasiveness = CHoistingVariables::Kelly_DriveType;
  LineUps::StringTopOpen();
  PumpFlow(1) = 300.0f;
  Tick();
  ASSERT_TRUE(data.Warnings.PumpWithKellyDisconnected.IsTrue());
  PumpFlow(1) = 0.0f;
  Tick();
  EXPECT_FALSE(data.Warnings.PumpWithKellyDisconnected.IsTrue());
  EXPECT_EQ(CUnityOutputs::Get_FlowFromKelly(), 0.0f);
}

}  // namespace
