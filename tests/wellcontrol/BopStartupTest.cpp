// Start-up of the BOP control unit: gauges, lamps, elements, the bottle gas
// curve and the annular regulator's delay line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "core/CLinkage.h"
#include "core/Constants.h"
#include "core/SimulationVariables.h"
#include "core/Simulator.h"
#include "network/CManifolds.h"
#include "support/BopSupport.h"
#include "support/ReferenceRig.h"
#include "support/StateFixture.h"
#include "wellcontrol/BopMain.h"
#include "wellcontrol/PipeRamsMain.h"

namespace {

using CEquipmentsConstants::LedOff;
using CEquipmentsConstants::LedOn;

using BopStartupTest = TestSupport::StateTest;

// Every value here is checked straight after start-up, on the panel side and in the BOP state.
// Gaps of 13.625 can be compared exactly because 109/8 has an exact binary form.
TEST_F(BopStartupTest, ReferenceUnitStartsChargedWithTheStackOpenAndTheLinesShut) {
  BopSupport::StartReferenceUnit();
  const auto& b = data.State.BOP;
  const auto& panel = data.Equipments.BopControl;
  EXPECT_EQ(panel.AccumulatorPressureGauge, 3000.0);
  EXPECT_EQ(panel.ManifoldPressureGauge, 1500.0);
  for (double status : {panel.AnnularStatus, panel.UpperRamsStatus, panel.MiddleRamsStatus, panel.LowerRamsStatus})
    EXPECT_EQ(status, 13.625);
  // Stack open, lines shut: panel lamps and the functions' own copies.
  for (auto [open, close, copyOpen, copyClose] :
       {std::tuple{panel.AnnularOpenLED, panel.AnnularCloseLED, b.Annular.OpenLamp, b.Annular.CloseLamp},
        std::tuple{panel.UpperRamsOpenLED, panel.UpperRamsCloseLED, b.UpperRams.OpenLamp, b.UpperRams.CloseLamp},
        std::tuple{panel.MiddleRamsOpenLED, panel.MiddleRamsCloseLED, b.MiddleRams.OpenLamp, b.MiddleRams.CloseLamp},
        std::tuple{panel.LowerRamsOpenLED, panel.LowerRamsCloseLED, b.LowerRams.OpenLamp, b.LowerRams.CloseLamp}}) {
    // The panel lamps and the functions' own lamps are separate fields, so setting one without the
    // other has to fail here.
    EXPECT_EQ(open, LedOn);
    EXPECT_EQ(copyOpen, LedOn);
    EXPECT_EQ(close, LedOff);
    EXPECT_EQ(copyClose, LedOff);
  }
  for (auto [open, close, copyOpen, copyClose] :
       {std::tuple{panel.ChokeLineOpenLED, panel.ChokeLineCloseLED, b.ChokeLine.OpenLamp, b.ChokeLine.CloseLamp},
        std::tuple{panel.KillLineOpenLED, panel.KillLineCloseLED, b.KillLine.OpenLamp, b.KillLine.CloseLamp}}) {
    EXPECT_EQ(open, LedOff);
    EXPECT_EQ(copyOpen, LedOff);
    EXPECT_EQ(close, LedOn);
    EXPECT_EQ(copyClose, LedOn);
  }
  // A shut line valve rests at max(pipe, smallest opening) = 5 in.
  EXPECT_EQ(b.ChokeLine.Gap, 5.0f);
  EXPECT_EQ(b.KillLine.Gap, 5.0f);
  // 8.6 has no exact binary form, so the expected value is written as a float; the double 8.6
  // would not equal it.
  EXPECT_EQ(b.ChokeLine.Bore, 8.6f);
  // This gap is stored apart from UpperRams.Gap, and the unit step takes the upper rams' flow area
  // from it, so both have to start at the open bore.
  EXPECT_EQ(b.UpperRamsGap, 13.625f);
  // 16 bottles x 5.007 gal, the 1000-psi curve's volume at 3000 psi.
  EXPECT_NEAR(b.AccumulatorVolume, 80.11f, 0.01f);
  // BottlePressure takes the volume of all the bottles together, not of one: 80.11 gal in, 3000
  // psi back.
  EXPECT_NEAR(BOP::BottlePressure(b.AccumulatorVolume), 3000.0f, 0.1f);
  EXPECT_EQ(b.AccumulatorPressure, 3000.0f);
  // Heights above the elements: (30 ft - depth) x 0.3048.
  EXPECT_NEAR(b.UpperRams.Height, (30.0 - 14.632) * 0.3048, 1e-5);
  // 11.2 ft gives 3.414 m here, and 15.368 ft gives 4.684 m for the upper rams.
  EXPECT_NEAR(b.ChokeLine.Height, (30.0 - 18.8) * 0.3048, 1e-5);
  EXPECT_EQ(b.Functions(3).LastFlow, 60.0f);
  // 1500 psi lies under the regulator's 1700-psi cap, so it is not cut.
  EXPECT_EQ(b.AnnularRegulatorOutput, 1500.0);
  EXPECT_EQ(b.FittingCount, 34);
  EXPECT_EQ(b.PipeCount, 15);
}

TEST_F(BopStartupTest, NetworkGetsTheStackOpenAndTheLinesShut) {
  ReferenceRig::Load();
  // Path finding lays the network out afresh, so it has to run before the valves are set; run
  // later, it would undo them.
  CManifolds::Pathfinding_Init();
  // Each valve is first put opposite to its expected position, so a start-up that never touched
  // the network would fail.
  for (int v : {46, 47}) CManifolds::ChangeValve(v, true);
  for (int v : {49, 50, 51, 52, 69}) CManifolds::ChangeValve(v, false);
  PipeRams1Main::PipeRams1_Init();  // the same start-up under the upper rams' name
  for (int v : {49, 50, 51, 52, 69}) EXPECT_TRUE(CManifolds::IsValveOpen(v).IsTrue()) << v;
  for (int v : {46, 47}) EXPECT_FALSE(CManifolds::IsValveOpen(v).IsTrue()) << v;
}

// One bottle precharge, in psi, and the fill it should lead to.
struct CurveCase {
  double precharge;
  float galPerBottle;  // the curve's volume at 3000 psi
};

TEST_F(BopStartupTest, EachGasCurveStartsAtItsOwnVolumeAtThreeThousandPsi) {
  // Per-bottle volumes solving A e^(B v) + C e^(D v) = 3000 by hand; the
  // curve is chosen by exact precharge, so 1400.0000001 takes the last row.
  const CurveCase cases[] = {{1400.0, 3.909f}, {2000.0, 2.671f}, {600.0, 6.047f},
                             {1400.0000001, 5.007f}, {1000.0, 5.007f}};
  for (const CurveCase& c : cases) {
    // A full reset for each case keeps the volume and curve of the case before from carrying over.
    TestSupport::ResetAll();
    ReferenceRig::Load();
    // The precharge goes in after the rig is loaded and before start-up, which picks the curve
    // from it.
    data.Configuration.Accumulator.PrechargePressure = c.precharge;
    BOP::BopStack_Init();
    const auto& b = data.State.BOP;
    // The 1400-psi curve gives 16 x 3.909 = 62.54 gal. The tolerance of 0.0006 gal a bottle just
    // covers the rounding of the table to three decimals.
    EXPECT_NEAR(b.AccumulatorVolume, 16.0f * c.galPerBottle, 16.0f * 0.0006f) << c.precharge;
    EXPECT_NEAR(BOP::BottlePressure(b.AccumulatorVolume), 3000.0f, 0.1f) << c.precharge;
  }
}

TEST_F(BopStartupTest, RegulatorOutputAndDelayLineStartAtTheCappedSetting) {
  ReferenceRig::Load();
  BopSupport::PanelLineUp();
  // Set above the cap on purpose: 2500 has to come out as 1700 in the output, the gauge and the
  // delay line alike.
  data.Equipments.BopControl.AnnularRegulatorSetControl = 2500.0;
  BOP::BopStack_Init();
  const auto& b = data.State.BOP;
  EXPECT_EQ(b.AnnularRegulatorOutput, 1700.0);
  EXPECT_EQ(data.Equipments.BopControl.AnnularPressureGauge, 1700.0);
  ASSERT_EQ(b.AnnularGaugeDelay.Length(), 10);
  // With all ten places filled alike, the gauge has no start-up zeros to replay while a new
  // setting works its way through.
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(b.AnnularGaugeDelay(i), 1700.0);

  TestSupport::ResetAll();
  ReferenceRig::Load();
  BopSupport::PanelLineUp();
  // The malfunction is set before start-up, so the delay line itself has to be filled with zeros,
  // not just the gauge.
  data.State.BOP.GaugesProblems_AnnularPressure = 1;
  BOP::BopStack_Init();
  EXPECT_EQ(data.Equipments.BopControl.AnnularPressureGauge, 0.0);
  ASSERT_EQ(data.State.BOP.AnnularGaugeDelay.Length(), 10);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(data.State.BOP.AnnularGaugeDelay(i), 0.0);
}

TEST_F(BopStartupTest, DeallocatingTwiceFreesNothingTheSecondTime) {
  BopSupport::StartReferenceUnit();
  BOP::deallocate_arrays();
  const auto& b = data.State.BOP;
  EXPECT_FALSE(b.RamFittings.IsAllocated());
  EXPECT_FALSE(b.FittingLossPsi.IsAllocated());
  EXPECT_FALSE(b.PumpPipeColumns.Area.IsAllocated());
  EXPECT_FALSE(b.AnnularGaugeDelay.IsAllocated());
  // The second call finds the arrays already released and has to return without touching them.
  BOP::deallocate_arrays();
  EXPECT_FALSE(b.RamFittings.IsAllocated());
}

// Kept at namespace scope because the callback is a plain function and can capture nothing; it
// outlives a test, so it is cleared before use.
std::vector<std::string> reports;
// The text is copied by its given length, so nothing depends on a terminating zero or on the
// message outliving the call.
void RecordReport(const char* message, int32_t length) { reports.emplace_back(message, std::size_t(length)); }

TEST_F(BopStartupTest, InitialImageReportsEachMissingValueOnceAndStaysFinite) {
  // The initial image has no bottles and no stroke volumes but the kill
  // line's two 1.5-gal defaults: one report for the bottles, ten for the
  // volumes.
  reports.clear();
  // The subscription brackets the BOP start-up alone, so reports from the other modules' inits
  // stay out of the count.
  Simulator::Inits[4] = [] {
    SubscribeErrorMessage(RecordReport);
    BOP::BopStack_Init();
    SubscribeErrorMessage(nullptr);
  };
  Simulator::Init_Modules();
  // Six functions with two strokes each make 12 volumes; less the kill line's two defaults that
  // leaves 10, and the bottles make 11.
  EXPECT_EQ(reports.size(), 11u);
  {
    // Each step prints its counter, which would add 1000 lines; the braces end the quiet scope
    // before the checks.
    BopSupport::QuietStdout quiet;
    for (int i = 0; i < 1000; ++i) BOP::BopStack_Step();
  }
  const auto& b = data.State.BOP;
  // An exact zero also rules out NaN, which equals nothing.
  EXPECT_EQ(b.AccumulatorPressure, 0.0f);  // no bottle, nothing held
  EXPECT_EQ(b.AccumulatorVolume, 0.0f);
  for (float v : {b.AccumulatorPressure, b.AccumulatorVolume, b.ManifoldPressure, b.AnnularClosePressure,
                  b.MinAnnularFlowArea, b.AirPumpFlow, b.AirPumpStepVolume, b.ElectricPumpStepVolume,
                  b.AnnularRegulatorSetting, b.AccumulatorFullVolume})
    EXPECT_TRUE(std::isfinite(v));
  // Checked on its own because it is a double, and a braced list in a range-for needs a single
  // element type.
  EXPECT_TRUE(std::isfinite(b.AnnularRegulatorOutput));
  for (const BopFunctionRecord& r : b.Functions)
    for (float v : {r.DeliveredVolume, r.FlowGuess, r.LastFlow, r.UpstreamLoss, r.AvailablePressure,
                    r.DownstreamLoss, r.PressureDemand, r.StaticHead})
      EXPECT_TRUE(std::isfinite(v));
  for (const BopElementGroup* g : {&b.Annular, &b.UpperRams, &b.MiddleRams, &b.LowerRams, &b.ChokeLine, &b.KillLine})
    for (float v : {g->Gap, g->PistonArea, g->TravelVolume, g->Height, g->PipeOd}) EXPECT_TRUE(std::isfinite(v));
  const auto& panel = data.Equipments.BopControl;
  for (double v : {panel.AccumulatorPressureGauge, panel.ManifoldPressureGauge, panel.AnnularPressureGauge,
                   panel.AirSupplyPressureGauge, panel.AnnularStatus, panel.UpperRamsStatus})
    EXPECT_TRUE(std::isfinite(v));
}

}  // namespace
