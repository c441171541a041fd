// Loss rows of the hydraulic circuits and the bottle gas curve, against hand
// calculations (rho = 1.12 x 1000 kg/m3, nu = 9e-6 m2/s, 6895 Pa/psi).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/SimulationVariables.h"
#include "support/BopSupport.h"
#include "support/StateFixture.h"
#include "wellcontrol/BopFunctions.h"
#include "wellcontrol/BopMain.h"

namespace {

using BopLossesTest = TestSupport::StateTest;

struct PipeCase {
  int row;
  float flow, reynolds, friction, psi;  // psi < 0: not checked
};

TEST_F(BopLossesTest, PipeRowsFollowDarcyWithLaminarAndHaalandFriction) {
  BOP::loss_inputs();
  const auto& pipes = data.State.BOP.RamPipeColumns;
  // Row 7: 1 in, 780 mm, 0.03 mm. Re = D Q 1.602491e-6 / (A nu).
  // Row 14: 1 in, 31 m, 10 mm (a rough hose).
  const PipeCase cases[] = {
      {7, 1.0f, 351.4f, 0.1821f, -1.0f},       // laminar: f = 64 / Re
      {7, 45.0f, 15813.0f, 0.02930f, 2.294f},  // Haaland
      {14, 45.0f, 15813.0f, 0.2657f, 826.8f},
  };
  for (const PipeCase& c : cases) {
    const BOP::PipeRowLoss l = BOP::PipeLoss(pipes, c.row, c.flow);
    EXPECT_NEAR(l.Reynolds, c.reynolds, c.reynolds * 1e-3) << c.row << " " << c.flow;
    EXPECT_NEAR(l.Friction, c.friction, c.friction * 1e-3) << c.row << " " << c.flow;
    if (c.psi >= 0.0f) {
      EXPECT_NEAR(l.Psi, c.psi, c.psi * 1e-3) << c.row << " " << c.flow;
    }
  }
  // Re reaches 2000 in a 1-in row at 5.692 gpm: below it 64/Re, at it Haaland.
  const BOP::PipeRowLoss below = BOP::PipeLoss(pipes, 7, 5.68f);
  const BOP::PipeRowLoss above = BOP::PipeLoss(pipes, 7, 5.70f);
  EXPECT_LT(below.Reynolds, 2000.0f);
  EXPECT_NEAR(below.Friction, 64.0f / below.Reynolds, 1e-6f);
  EXPECT_GE(above.Reynolds, 2000.0f);
  // Haaland at e = 0.03 / 25.4, Re just above 2000: 1 / (-1.8 log10((e/3.7)^1.11 + 6.9/Re))^2.
  const double x = -1.8 * std::log10(std::pow(0.03 / 25.4 / 3.7, 1.11) + 6.9 / above.Reynolds);
  EXPECT_NEAR(above.Friction, 1.0 / (x * x), 1e-4);
  // No flow, no friction and no loss.
  EXPECT_EQ(BOP::PipeLoss(pipes, 7, 0.0f).Psi, 0.0f);
}

struct FittingCase {
  int row;
  float psiAt45;
};

TEST_F(BopLossesTest, FittingRowsUseTheirFirstNonZeroCoefficient) {
  BOP::loss_inputs();
  const auto& fittings = data.State.BOP.RamFittingColumns;
  const FittingCase cases[] = {
      {1, 0.3187f},   // K 2 at 2 in: K rho v^2 / 2
      {7, 0.2107f},   // Cv 105: 1000 SG (2.6573591 Q / Cv)^2 Pa
      {31, 27.44f},   // Cv 9.2
      {25, 7.252f},   // 0.5 bar, whatever the flow
      {26, 49.31f},   // 3.4 bar
  };
  for (const FittingCase& c : cases)
    EXPECT_NEAR(BOP::FittingLoss(fittings, c.row, 45.0f).Psi, c.psiAt45, c.psiAt45 * 1e-3) << c.row;
  EXPECT_NEAR(BOP::FittingLoss(fittings, 25, 1.0f).Psi, 7.252f, 0.01f);
  EXPECT_NEAR(BOP::FittingLoss(fittings, 26, 90.0f).Psi, 49.31f, 0.05f);
}

TEST_F(BopLossesTest, ControlValvesVelocityHeadAndStaticHeadsInASolve) {
  BopSupport::StartReferenceUnit();
  BopSupport::StringBody5In();
  BopSupport::StepUnit();
  data.State.BOP.BopProblems_AccumulatorPumpFail = 1;
  auto& b = data.State.BOP;
  // Static heads rho g h / 6895 with h = (30 ft - depth) x 0.3048 m.
  const struct {
    int record;
    float staticHead;
  } cases[] = {{BOP::AnnularRecord, 9.617f}, {BOP::UpperRamsRecord, 7.464f}, {BOP::MiddleRamsRecord, 6.683f},
               {BOP::ChokeLineRecord, 5.440f}, {BOP::KillLineRecord, 5.440f}, {BOP::LowerRamsRecord, 4.201f}};
  for (const auto& c : cases) {
    const bool line = c.record == BOP::ChokeLineRecord || c.record == BOP::KillLineRecord;
    BopSupport::StartStroke(c.record, line ? BOP::Open : BOP::Close);  // a stroke with travel
    BopSupport::Solve(c.record);
    const BopFunctionRecord& r = b.Functions(c.record);
    EXPECT_NEAR(r.StaticHead, c.staticHead, c.staticHead * 1e-3) << c.record;
    // Velocity head at the manifold outlet, 9.488 psi at 45 gpm, goes with Q^2.
    EXPECT_NEAR(r.VelocityHead / (r.LastFlow * r.LastFlow), 9.488f / (45.0f * 45.0f), 1e-5f) << c.record;
    // Control valve: 5 psi per gpm, the annular regulator 3.4.
    const float valve = c.record == BOP::AnnularRecord ? b.AnnularFittingLossPsi(17) : b.FittingLossPsi(c.record, 17);
    EXPECT_NEAR(valve, (c.record == BOP::AnnularRecord ? 3.4f : 5.0f) * r.LastFlow, 1e-3f) << c.record;
    BopSupport::StrokeToEnd(c.record);
  }
}

// Boyle's law for the curve's own gas: 1 ft3 (7.48 gal) a bottle at 1000 psi
// precharge, 16 bottles.
float BoylePressure(float stored) {
  const float gas = 16.0f * 7.48f;
  return 1000.0f * gas / (gas - stored);
}

TEST_F(BopLossesTest, GasCurveStoresAndDeliversWhatBoylesLawGivesWithinItsFit) {
  BopSupport::StartReferenceUnit();
  // The curve: 5.007 gal a bottle at 3000 psi, 1.070 at 1200.
  EXPECT_NEAR(BOP::BottleVolume(3000.0f), 80.11f, 0.01f);
  EXPECT_NEAR(BOP::BottleVolume(1200.0f), 16.0f * 1.070f, 0.01f);
  EXPECT_NEAR(BOP::BottleVolume(3000.0f) - BOP::BottleVolume(1200.0f), 62.99f, 0.02f);
  EXPECT_NEAR(BOP::BottlePressure(0.0f), 999.2f, 0.05f);  // A + C, the empty bank
  // Boyle: 79.79 gal stored at 3000 psi, 59.84 usable down to 1200.
  const float gas = 16.0f * 7.48f;
  EXPECT_NEAR(gas * (1.0f - 1000.0f / 3000.0f), 79.79f, 0.01f);
  EXPECT_NEAR(gas * (1000.0f / 1200.0f - 1000.0f / 3000.0f), 59.84f, 0.01f);
  for (float stored = 17.0f; stored <= 80.0f; stored += 1.0f)
    EXPECT_NEAR(BOP::BottlePressure(stored) / BoylePressure(stored), 1.0f, 0.04f) << stored;
  // After draws from the full bank: 5.8 gal leaves 2648 psi (Boyle 2619),
  // fixture 4.8's 42.68 gal of functions about 1513 psi.
  const float full = BOP::BottleVolume(3000.0f);
  EXPECT_NEAR(BOP::BottlePressure(full - 5.8f), 2648.0f, 1.0f);
  EXPECT_NEAR(BoylePressure(79.79f - 5.8f), 2619.0f, 1.0f);
  EXPECT_NEAR(BOP::BottlePressure(full - 42.68f), 1513.0f, 1.5f);
  // The inverse returns the volume the curve reads back.
  for (float p : {1200.0f, 1500.0f, 2000.0f, 2648.0f, 3000.0f})
    EXPECT_NEAR(BOP::BottlePressure(BOP::BottleVolume(p)), p, 0.01f) << p;
}

TEST_F(BopLossesTest, StrokesDrawTheUsableFluidBeforeTheMinimumPressure) {
  BopSupport::StartReferenceUnit();
  BopSupport::StringBody5In();
  BopSupport::StepUnit();
  auto& b = data.State.BOP;
  b.BopProblems_AccumulatorPumpFail = 1;
  const float start = b.AccumulatorVolume;
  // Close and open the upper rams until the bottles reach 1200 psi.
  int side = BOP::Close;
  float drawnAtMinimum = -1.0f, lastStepDraw = 0.0f;
  for (int stroke = 0; stroke < 40 && drawnAtMinimum < 0.0f; ++stroke, side = -side) {
    BopSupport::StartStroke(BOP::UpperRamsRecord, side);
    for (int call = 0; call < 2000 && b.UpperRams.Done == 0; ++call) {
      const float before = b.AccumulatorVolume;
      BopSupport::Solve(BOP::UpperRamsRecord);
      lastStepDraw = before - b.AccumulatorVolume;
      if (BOP::BottlePressure(b.AccumulatorVolume) <= 1200.0f) {
        drawnAtMinimum = start - b.AccumulatorVolume;
        break;
      }
    }
  }
  ASSERT_GT(drawnAtMinimum, 0.0f);
  EXPECT_NEAR(drawnAtMinimum, 62.99f, std::max(lastStepDraw, 0.01f));
}

}  // namespace
