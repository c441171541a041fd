// Panels fed by the mud system: standpipe gauges, stroke counters, pits and
// pit gain, the mud-volume totaliser, the flow and fill indicator and the
// trip-tank display.
#include <gtest/gtest.h>

#include "mudsystem/MudSystemFixture.h"

namespace {

using namespace MudSystemTest;
using namespace MudSystemModule;

class MudSystemPanelsTest : public MudSystemWellTest {
 protected:
  void BeforeStep() override {
    MudSystemWellTest::BeforeStep();
    data.State.FluidFlow.PressureGauges(1) = standPipe;
  }
  float standPipe = 1000.0f;
  const Logical on = Logical::FromWord(1);  // a panel switch as the front-end writes it
};

TEST_F(MudSystemPanelsTest, StandPipeGaugeShowsTheWellOrASinglePump) {
  LineUps::NormalCirculation();  // the well and pump 1 reach gauge 1
  PumpFlow(1) = 300.0f;
  Tick();
  EXPECT_DOUBLE_EQ(Mud().StandPipeGauge1Value, 1000.0);

  // Pump 1 alone, dead-headed: the gauge shows its pressure.
  TestSupport::ResetAll();
  SetUp();
  for (int valve : {20, 16, 1}) CManifolds::ChangeValve(valve, true);
  PumpFlow(1) = 300.0f;
  Tick();
  ASSERT_EQ(K82, 1);
  ASSERT_EQ(K79, 0);
  EXPECT_GT(PumpPressure1, 0.0);
  EXPECT_DOUBLE_EQ(Mud().StandPipeGauge1Value, PumpPressure1);
  EXPECT_DOUBLE_EQ(data.Equipments.StandPipeManifold.StandPipeGauge1, PumpPressure1);

  // Pump 2 joins it at the gauge: the gauge keeps its last reading.
  const double last = Mud().StandPipeGauge1Value;
  for (int valve : {17, 4, 8, 7, 6}) CManifolds::ChangeValve(valve, true);
  Tick();
  ASSERT_EQ(K83, 1);
  EXPECT_DOUBLE_EQ(Mud().StandPipeGauge1Value, last);

  // A failed gauge reads 0; the pressure behind it is kept.
  Mud().GaugesProblems_StandPipe1 = 1;
  Tick();
  EXPECT_EQ(data.Equipments.StandPipeManifold.StandPipeGauge1, 0.0);
  EXPECT_DOUBLE_EQ(Mud().StandPipeGauge1Value, last);
}

TEST_F(MudSystemPanelsTest, TheSelectorPicksTheGaugeTheReadoutsShow) {
  LineUps::NormalCirculation();
  Mud().StandPipeGauge2Value = 250.0;  // nothing reaches gauge 2: it keeps this
  Tick();
  const auto& eq = data.Equipments;
  for (double shown : {eq.DrillingWatch.PumpPressure, eq.DataDisplay.StandPipePressureGauge,
                       eq.DataDisplay.StandPipePressure, eq.ChokeControl.StandPipePressure})
    EXPECT_DOUBLE_EQ(shown, 1000.0);

  data.State.unitySignals.StandPipeGaugeSelector = 2;
  Tick();
  for (double shown : {eq.DrillingWatch.PumpPressure, eq.DataDisplay.StandPipePressureGauge,
                       eq.DataDisplay.StandPipePressure, eq.ChokeControl.StandPipePressure})
    EXPECT_DOUBLE_EQ(shown, 250.0);

  Mud().GaugesProblems_DrillPipePressure = 1;
  Tick();
  EXPECT_EQ(eq.DataDisplay.StandPipePressure, 0.0);
}

TEST_F(MudSystemPanelsTest, StrokeCountersCountTheSpmGauges) {
  auto& display = data.Equipments.DataDisplay;
  auto& choke = data.Equipments.ChokeControl;
  display.MP1SPMGauge = 120.0;
  display.MP2SPMGauge = 60.0;
  choke.ChokePanelPumpSelectorSwitch = 1;
  Tick(600);  // one minute
  EXPECT_NEAR(Mud().TotalStrokes1, 120.0, 1e-4);
  EXPECT_NEAR(Mud().TotalStrokes2, 60.0, 1e-4);
  EXPECT_NEAR(Mud().TotalStrokesBoth, 180.0, 1e-4);
  EXPECT_NEAR(data.State.Pumps.CumulativeStrokes, 180.0, 2e-3);  // a single-precision sum
  EXPECT_EQ(display.TotalStrokeCounter, 180.0);
  EXPECT_EQ(choke.ChokePanelSPMCounter, 120.0);
  EXPECT_EQ(choke.ChokePanelTotalStrokeCounter, 120.0);
  EXPECT_EQ(Mud().MudSystemStepCount, 600);

  choke.ChokePanelPumpSelectorSwitch = 3;  // both pumps
  Tick();
  EXPECT_EQ(choke.ChokePanelSPMCounter, 180.0);
  EXPECT_EQ(choke.ChokePanelTotalStrokeCounter, 180.0);

  // Reset switches held: the counters show only this step's strokes.
  display.TotalStrokeCounterResetSwitch = on;
  choke.ChokePanelStrokeResetSwitch = on;
  Tick(3);
  EXPECT_EQ(display.TotalStrokeCounter, 0.0);  // 0.3 strokes rounds to 0
  EXPECT_EQ(choke.ChokePanelTotalStrokeCounter, 0.0);
  EXPECT_EQ(Mud().MudSystemStepCount, 0);
  EXPECT_NEAR(Mud().TotalStrokesBoth, 180.0 + 4 * 0.3, 1e-4);  // this total has no reset
}

TEST_F(MudSystemPanelsTest, OneSpeedOverAMinuteInSinglePrecision) {
  data.Equipments.DataDisplay.MP1SPMGauge = 120.0;
  Tick(600);
  EXPECT_NEAR(Mud().TotalStrokes1, 120.0, 1e-4);
  EXPECT_NEAR(data.State.Pumps.CumulativeStrokes, 120.0, 1e-3);  // 119.99931 summed in single precision
  EXPECT_EQ(data.Equipments.DataDisplay.TotalStrokeCounter, 120.0);
}

TEST_F(MudSystemPanelsTest, KillMudPitsAndPitGain) {
  LineUps::NormalCirculation();
  Tick();
  const auto& watch = data.Equipments.DrillingWatch;
  EXPECT_DOUBLE_EQ(watch.KillMudVolume, 300.0);  // 12,600 gal / 42
  EXPECT_DOUBLE_EQ(watch.PitVolume, 500.0);      // 21,000 gal / 42
  for (double pit : Mud().ActivePitVolume) EXPECT_DOUBLE_EQ(pit, 7000.0);

  // 0.1 gal per step more returns than pumped: 42 gal, 1 bbl, in 420 steps.
  PumpFlow(1) = 300.0f;
  extra = 0.1;
  Tick();
  data.State.unitySignals.PitGainLossReset = true;
  data.Equipments.DataDisplay.PitGainLossGauge = 5.0;
  Tick();
  EXPECT_EQ(watch.PitGainLose, 0.0);
  EXPECT_EQ(data.Equipments.DataDisplay.PitGainLossGauge, 0.0);
  data.State.unitySignals.PitGainLossReset = false;
  Tick(420);
  EXPECT_NEAR(watch.PitGainLose, 1.0, 1e-4);
}

TEST_F(MudSystemPanelsTest, MudVolumeTotaliserAddsTheChosenTanks) {
  auto& display = data.Equipments.DataDisplay;
  display.MVTPowerSwitch = on;
  display.MudTank1Switch = display.MudTank2Switch = display.MudTank3Switch = on;
  Tick();
  EXPECT_NEAR(display.MudTanksVolumeGauge, 21000.0 + 1260.0, 1e-6);  // three pits and the settled contents
  display.MudTank4Switch = on;
  Tick();
  EXPECT_NEAR(display.MudTanksVolumeGauge, 21000.0 + 840.0 + 1260.0, 1e-6);  // and the trip tank

  display.MVTPowerSwitch = Logical::FromWord(-1);
  display.MudTanksVolumeGauge = 7.0;
  Tick();
  EXPECT_EQ(display.MudTanksVolumeGauge, 7.0);  // neither on nor off: unchanged
  display.MVTPowerSwitch = Logical::FromWord(0);
  Tick();
  EXPECT_EQ(display.MudTanksVolumeGauge, 0.0);
}

TEST_F(MudSystemPanelsTest, FlowAndFillIndicator) {
  auto& display = data.Equipments.DataDisplay;
  LineUps::NormalCirculation();
  display.MFFIPowerSwitch = on;
  display.MFFIHornSwitch = on;
  display.MFFIPumpSelectorSwitch = 1;

  // Set the limits: -1 sets the low one, +1 the high one; the gauge shows it.
  outflow = 500.0;  // 50 % of the 1,000 gpm meter
  display.MFFISetAlarmSwitch = -1;
  display.MFFISetAlarmLowKnob = 20.0;
  Tick();
  EXPECT_EQ(Mud().MFFIAlarmLow, 20.0);
  EXPECT_EQ(display.ReturnMudFlowGauge, 20.0);
  display.MFFISetAlarmSwitch = 1;
  display.MFFISetAlarmHighKnob = 80.0;
  Tick();
  EXPECT_EQ(Mud().MFFIAlarmHigh, 80.0);

  display.MFFISetAlarmSwitch = 0;
  Tick();
  EXPECT_NEAR(data.Equipments.DrillingWatch.PercentFlow, 50.0, 1e-4);
  EXPECT_NEAR(display.ReturnMudFlowGauge, 50.0, 1e-4);
  EXPECT_EQ(display.MFFIAlarmLED, 0);
  EXPECT_FALSE(display.Buzzer3.IsTrue());
  EXPECT_EQ(display.MFFIPumpLED, 1);

  outflow = 900.0;
  Tick();
  EXPECT_EQ(display.MFFIAlarmLED, 2);
  EXPECT_TRUE(display.Buzzer3.IsTrue());

  // The fill counter holds while returns flow and counts again without them.
  display.MFFIFillSPMSelectorSwitch = on;
  display.MP1SPMGauge = 600.0;  // 1 stroke per step
  Tick();
  const double held = display.FillStrokeCounter;
  Tick(5);
  EXPECT_EQ(display.FillStrokeCounter, held);
  outflow = 0.0;
  Tick(2);  // the bell nipple empties, then nothing returns
  EXPECT_EQ(Mud().ReturnFlowRate, 0.0);
  EXPECT_EQ(display.FillStrokeCounter, std::round(Mud().MFFIFillStrokes1));
  EXPECT_GT(display.FillStrokeCounter, held);
  EXPECT_EQ(display.MFFIPumpLED, 0);

  display.MFFIPowerSwitch = Logical::FromWord(0);
  Tick();
  EXPECT_EQ(display.ReturnMudFlowGauge, 0.0);
  EXPECT_EQ(display.FillStrokeCounter, 0.0);
  EXPECT_EQ(display.MFFITotalStrokeCounter, 0.0);
  EXPECT_EQ(display.MFFIAlarmLED, 0);
  EXPECT_FALSE(display.Buzzer3.IsTrue());
}

TEST_F(MudSystemPanelsTest, TripTankDisplayAndAlarm) {
  auto& display = data.Equipments.DataDisplay;
  display.TripTankPowerSwitch = on;
  display.TripTankHornSwitch = on;
  Tick();
  EXPECT_DOUBLE_EQ(data.Equipments.Tank.TripTankVolume, 20.0);  // 840 gal / 42
  EXPECT_DOUBLE_EQ(data.Equipments.Tank.TripTankDensity, 10.0);
  EXPECT_DOUBLE_EQ(display.TripTankGauge, 840.0);
  EXPECT_EQ(display.TripTankAlarmLED, 2);  // both limits start at 2,100 gal
  EXPECT_TRUE(display.Buzzer1.IsTrue());

  display.TripTankSetAlarmSwitch = -1;
  display.TripTankSetAlarmLow = 1000.0;  // knob x 0.5: 500 gal
  Tick();
  EXPECT_EQ(Mud().TripTankAlarmLow, 500.0);
  EXPECT_EQ(display.TripTankGauge, 500.0);
  display.TripTankSetAlarmSwitch = 1;
  display.TripTankSetAlarmHigh = 2000.0;  // 1,000 gal
  Tick();
  EXPECT_EQ(Mud().TripTankAlarmHigh, 1000.0);
  display.TripTankSetAlarmSwitch = 0;
  display.TripTankPumpSwitch = on;
  Tick();
  EXPECT_EQ(display.TripTankAlarmLED, 0);
  EXPECT_FALSE(display.Buzzer1.IsTrue());
  EXPECT_EQ(display.TripTankPumpLED, 1);

  Mud().GaugesProblems_TripTank = 1;
  Tick();
  EXPECT_EQ(display.TripTankGauge, 0.0);

  display.TripTankPowerSwitch = Logical::FromWord(0);
  Tick();
  EXPECT_EQ(display.TripTankPumpLED, 0);
  EXPECT_EQ(display.TripTankAlarmLED, 0);
}

}  // namespace
