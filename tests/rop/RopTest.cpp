// The drilling rate on the reference rig: the eight factors of the example,
// the bit torque, tooth wear and the hole drilled; the displayed average; the
// layer at the bit; and what happens with inputs the model cannot use.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drillstring/DrillStringFixture.h"
#include "rop/RopMain.h"

namespace {

using DrillStringTest::Reports;
using DrillStringTest::Step;

auto& Rop() { return data.State.ROP; }
auto& TD() { return data.State.TorqueDrag; }

// The fixture's example: in the reservoir sand (layer 5) at 10,000 ft, new
// class-13 bit, 30,000 lb on bit from the step before, 120 rpm, both pumps at
// 80 SPM (263.55 gpm), 10 ppg at the bit, bottom-hole gauge 5,367 psi.
class RopTest : public DrillStringTest::LoadsFixture {
 protected:
  void SetUp() override {
    DrillStringTest::LoadsFixture::SetUp();
    Prepare();
  }
  void Prepare() {
    data.State.TopDrive.Rpm = 120.0f;
    data.State.MudSystem.StringFlowRate = 263.55;
    data.State.MudSystem.MudDensityAtBit = 10.0f;
    data.State.FluidFlow.PressureGauges(3) = 5367.0f;
    DrillStringTest::CaptureReports();
  }
  // One step with 30,000 lb on bit from the step before.
  void DrillStep() {
    TD().WeightOnBit = 30000.0;
    Step();
  }
};

TEST_F(RopTest, FixtureExample) {
  DrillStep();
  const auto& f = Rop().Factor;
  EXPECT_EQ(Rop().CurrentFormation, 5);
  EXPECT_EQ(f(1), 45.0);
  EXPECT_NEAR(f(2), 1.0, 1e-12);  // at 10,000 ft
  // exp(10000^0.69 x 0.000413 x (0.5/0.052 - 9)) = exp(575.4 x 0.000413 x 0.615).
  EXPECT_NEAR(f(3), 1.158, 5e-4);
  EXPECT_EQ(f(4), 1.0);  // 10.32 ppg at the bottom over 9.62 ppg pore pressure
  // W/d = 30/8.5 = 3.53 kips/in over a threshold of 3/5 + 7 x 0.06 = 1.02.
  EXPECT_NEAR(Rop().ThresholdWeightPerDiameter, 1.02, 1e-12);
  EXPECT_NEAR(f(5), 0.951, 5e-4);
  EXPECT_NEAR(f(6), 1.017, 5e-4);  // (120/100)^0.094882
  EXPECT_EQ(f(7), 1.0);            // new bit
  // Nozzles 3 x 12/32 in: 0.3313 in2, 583 psi across them, Fj 348 lbf.
  EXPECT_NEAR(Rop().JetImpactForce, 348.0, 0.5);
  EXPECT_NEAR(f(8), 0.623, 5e-4);
  // 45 x 1.1577 x 0.9513 x 1.0174 x 0.6228 = 31.40, in steps of 0.1 ft/h.
  EXPECT_DOUBLE_EQ(Rop().Rop, 31.4);
  EXPECT_DOUBLE_EQ(data.Equipments.DataDisplay.ROP, 31.4);  // nothing drilled yet: shown as is
  EXPECT_DOUBLE_EQ(data.Equipments.DrillingWatch.ROP, 31.4);
  // ((sqrt(31.4/(120 x 8.5)) x 19.17 + 3.79)/(2.1 + 1)) x 8.5 x 30.
  EXPECT_NEAR(Rop().BitTorque, 588.4, 0.1);
  // (8.5 - 4)/(8.5 - 3.53) x 1.2^1.8 x (1.0 x 0.1/(15 x 3600)) x (1 + 2.5)/1.
  EXPECT_NEAR(Rop().ToothWear, 8.15e-6, 0.01e-6);
  EXPECT_NEAR(Rop().ToothWear * 36000.0, 0.29, 0.005);  // per hour
  // 31.4 ft/h for 0.1 s.
  const double drilled = 31.4 / 3600.0 * 0.1f;
  EXPECT_NEAR(drilled, 0.000872, 1e-6);
  EXPECT_NEAR(TD().TotalDepth, 10000.0 + drilled, 1e-9);
  EXPECT_NEAR(TD().TotalVerticalDepth, 10000.0 + drilled, 1e-9);
  EXPECT_NEAR(TD().BitHoleElements(1).Length, drilled, 1e-9);
  EXPECT_EQ(data.Equipments.DataDisplay.TotalWellDepth, TD().TotalDepth);
  EXPECT_TRUE(Reports().empty());
  EXPECT_EQ(Rop().BitClassRead, 13);
  EXPECT_EQ(Rop().ToothWearH1, 1.80);
}

// The bit needs weight, flow and rotation to drill.
TEST_F(RopTest, NothingDrillsWithoutWeightFlowOrRotation) {
  struct Case {
    const char* name;
    double weight;
    double flow;
    float rpm;
  };
  const Case cases[] = {
      {"no weight", 0.0, 263.55, 120.0f}, {"no flow", 30000.0, 0.0, 120.0f}, {"no rotation", 30000.0, 263.55, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data.State.MudSystem.StringFlowRate = c.flow;
    data.State.TopDrive.Rpm = c.rpm;
    TD().WeightOnBit = c.weight;
    Step();
    EXPECT_EQ(Rop().Rop, 0.0);
    EXPECT_EQ(TD().TotalDepth, 10000.0);
  }
  EXPECT_EQ(Rop().BitTorque, 0.0);  // no rotation
}

// Drillabilities that give 37.46 ft/h and 40.06 ft/h in the example
// (1 ft/h of drillability is 0.69783 ft/h of rate there).
TEST_F(RopTest, RateIsTruncatedToATenth) {
  data.Configuration.Formations(5).Drillablity = 53.68;  // 37.46
  DrillStep();
  EXPECT_DOUBLE_EQ(Rop().Rop, 37.4);
}

TEST_F(RopTest, DisplayAveragesTheSamplesThatAreNotZero) {
  // Drilled half a foot, the next sample due: samples 0, 0, 0, 30 and a new 40.
  auto& last = TD().WellSections(TD().WellSectionCount);
  last.Length = 0.5;
  last.MdAtEnd = 10000.5;
  TD().TotalDepth = 10000.5;
  Rop().LastSampleDepth = 10000.3;
  Rop().RopSample(4) = 30.0;
  data.Configuration.Formations(5).Drillablity = 57.4;  // 40.06
  DrillStep();
  EXPECT_DOUBLE_EQ(Rop().Rop, 40.0);
  EXPECT_DOUBLE_EQ(Rop().DisplayRop, 35.0);  // (30 + 40)/2
  EXPECT_DOUBLE_EQ(data.Equipments.DataDisplay.ROP, 35.0);
  EXPECT_EQ(Rop().RopSample(3), 30.0);
  EXPECT_EQ(Rop().RopSample(4), 40.0);
  EXPECT_NEAR(Rop().LastSampleDepth, 10000.5 + 0.1f * 40.0 / 3600.0, 1e-9);
  // Less than a tenth further: the shown value stays.
  data.Configuration.Formations(5).Drillablity = 45.0;
  DrillStep();
  EXPECT_DOUBLE_EQ(data.Equipments.DataDisplay.ROP, 35.0);
}

// With the drilling brake hidden (the word 1) the bit stays in its layer.
TEST_F(RopTest, HiddenDrillingBrakeHoldsTheLayer) {
  DrillStep();
  ASSERT_EQ(Rop().CurrentFormation, 5);
  data.Equipments.Drilling.HideDrillingBrake = Logical::FromWord(1);
  TD().TotalVerticalDepth = 10150.0;  // in layer 6 (top 10,100 ft)
  DrillStep();
  EXPECT_EQ(Rop().CurrentFormation, 5);
  data.Equipments.Drilling.HideDrillingBrake = true;  // the word -1 holds nothing
  TD().TotalVerticalDepth = 10150.0;
  DrillStep();
  EXPECT_EQ(Rop().CurrentFormation, 6);
}

// At the bottom of the last layer (11,000 ft) drilling stops for good.
TEST_F(RopTest, BottomOfTheLastLayer) {
  TD().TotalVerticalDepth = 11000.0;
  DrillStep();
  EXPECT_EQ(Rop().Rop, 0.0);
  EXPECT_EQ(data.Equipments.DataDisplay.ROP, 0.0);
  EXPECT_TRUE(data.Warnings.MaximumWellDepthExceeded.IsTrue());
  const double wear = Rop().ToothWear;
  TD().TotalVerticalDepth = 10500.0;
  DrillStep();
  EXPECT_EQ(Rop().Rop, 0.0);
  EXPECT_EQ(Rop().ToothWear, wear);  // the model no longer runs
  EXPECT_EQ(Rop().Depth, 11000.0);
}

TEST_F(RopTest, InputsTheModelCannotUse) {
  struct Case {
    const char* name;
    void (*arrange)();
    bool drills;  // still a rate
  };
  const Case cases[] = {
      {"no abrasiveness", [] { data.Configuration.Formations(5).Abrasiveness = 0.0; }, true},
      {"no bit size", [] { data.Configuration.StringConfiguration.BitDefenition.BitSize = 0.0; }, false},
      {"no nozzles", [] { data.Configuration.StringConfiguration.BitDefenition.BitNozzleNo = 0; }, false},
      {"threshold index 25", [] { data.Configuration.Formations(5).ThresholdWeight = 25.0; }, false},
      {"hole above the first layer",
       [] {
         data.Configuration.Formations.SetCount(1);
         data.Configuration.Formations(1) = {.Top = 20000.0,
                                             .Thickness = 1000.0,
                                             .Drillablity = 45.0,
                                             .Abrasiveness = 15.0,
                                             .ThresholdWeight = 3.0,
                                             .PorePressureGradient = 0.5};
       },
       false},
      {"no layers", [] { data.Configuration.Formations.SetCount(0); }, false},
      {"bottom-hole gauge not a number", [] { data.State.FluidFlow.PressureGauges(3) = std::nanf(""); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::ResetAll();
    DrillStringTest::StartReferenceRig();
    Prepare();
    c.arrange();
    for (int k = 0; k < 3; ++k) DrillStep();
    EXPECT_TRUE(std::isfinite(Rop().Rop));
    EXPECT_TRUE(std::isfinite(Rop().ToothWear));
    EXPECT_TRUE(std::isfinite(Rop().BitTorque));
    EXPECT_TRUE(std::isfinite(TD().TotalDepth));
    EXPECT_TRUE(std::isfinite(TD().TotalVerticalDepth));
    EXPECT_EQ(Rop().Rop > 0.0, c.drills);
    EXPECT_FALSE(data.Warnings.MaximumWellDepthExceeded.IsTrue());
    EXPECT_EQ(Reports().size(), 1u);
  }
}

TEST_F(RopTest, NoWearWithoutAbrasivenessOrBitSize) {
  data.Configuration.Formations(5).Abrasiveness = 0.0;
  DrillStep();
  EXPECT_EQ(Rop().ToothWear, 0.0);
  EXPECT_DOUBLE_EQ(Rop().Rop, 31.4);
  data.Configuration.Formations(5).Abrasiveness = 15.0;
  data.Configuration.StringConfiguration.BitDefenition.BitSize = 0.0;
  DrillStep();
  EXPECT_EQ(Rop().ToothWear, 0.0);
  EXPECT_EQ(Rop().BitTorque, 0.0);
  EXPECT_EQ(Rop().Rop, 0.0);
}

TEST_F(RopTest, HoleWithoutVerticalDepth) {
  TD().TotalVerticalDepth = 0.0;
  DrillStep();
  EXPECT_EQ(Rop().Factor(3), 1.0);
  EXPECT_EQ(Rop().Factor(4), 1.0);
  EXPECT_EQ(Rop().EquivalentMudDensity, 0.0);
  EXPECT_TRUE(std::isfinite(Rop().Rop));
  EXPECT_EQ(Reports().size(), 1u);
}

}  // namespace
