// The shared reference rig against the hand calculations of its description.
#include <gtest/gtest.h>

#include "core/SimulationVariables.h"
#include "core/configuration/CReservoirVariables.h"
#include "core/configuration/CShoeVariables.h"
#include "core/configuration/ConfigurationSerialisers.h"
#include "support/ReferenceRig.h"
#include "support/StateFixture.h"

using JsonDocument::Json;

namespace {

using ReferenceRigTest = TestSupport::StateTest;

TEST_F(ReferenceRigTest, ModuleRecordsCarryTheConfiguredReservoirAndShoe) {
  ReferenceRig::Load();
  // Serialise the Configuration copies, then the module records in their place.
  Json configured = Json::object();
  CReservoir::ReservoirToJson(configured);
  CShoe::ShoeToJson(configured);
  // The serialisers take only the parent object and read data.Configuration, so the module records
  // have to be copied there to be written. The configured JSON is already built by then and is not
  // affected by the overwrite.
  data.Configuration.Reservoir = CReservoirVariables::Reservoir;
  data.Configuration.Shoe = CShoeVariables::Shoe;
  Json module = Json::object();
  CReservoir::ReservoirToJson(module);
  CShoe::ShoeToJson(module);
  // Comparing the two JSON objects checks every serialised field at once, and a mismatch prints
  // both.
  EXPECT_EQ(module, configured);
  // Two records left at zero would also compare equal, so known values show that the rig was
  // really loaded.
  EXPECT_EQ(CReservoirVariables::Reservoir.FormationTop, 9850.0);
  EXPECT_EQ(CShoeVariables::Shoe.ShoeDepth, 6000.0);

  // The fixture's reset returns them to zero with `data`.
  TestSupport::ResetAll();
  EXPECT_EQ(CReservoirVariables::Reservoir.FormationTop, 0.0);
  EXPECT_EQ(CReservoirVariables::Reservoir.IsAutoMigrationRateSelected.word, 0);
  EXPECT_EQ(CShoeVariables::Shoe.LeakOff, 0.0);
}

TEST_F(ReferenceRigTest, StringMatchesItsHandCalculatedLengthAndWeight) {
  ReferenceRig::Load();
  const auto& s = data.Configuration.StringConfiguration;
  // These two checks stop the test on failure, because the loop below indexes the storage by the
  // count.
  ASSERT_EQ(s.ItemCount, 5);
  ASSERT_EQ(s.StringConfigurationItems.Size(), 5);
  double length = 0.0, weight = 0.0;
  int joints = 0;
  for (int i = 1; i <= s.ItemCount; ++i) {
    const auto& item = s.StringConfigurationItems(i);
    EXPECT_DOUBLE_EQ(item.ComponentLength, item.NumberOfJoint * item.LengthPerJoint) << i;
    length += item.ComponentLength;
    weight += item.WeightPerLength * item.ComponentLength;
    joints += static_cast<int>(item.NumberOfJoint);
  }
  // The 300 drill-pipe joints of 30 ft give 9000 ft; the 35 joints below them make up the other
  // 1003 ft.
  EXPECT_DOUBLE_EQ(length, 10003.0);
  EXPECT_NEAR(weight, 275967.0, 0.5);  // lb in air
  EXPECT_EQ(joints, 335);
  EXPECT_EQ(s.StringConfigurationItems(1).ComponentType, CStringConfigurationVariables::Bit_ComponentType);
  const auto& b = s.BitDefenition;
  // The three digits are joined into one number before the division: 1, 3 and 0 give 130, and so
  // class 13.
  EXPECT_EQ((100 * b.BitCodeHundreds + 10 * b.BitCodeTens + b.BitCodeOnes) / 10, 13);  // bit class
}

TEST_F(ReferenceRigTest, WellAndFormationsAgreeWithThePressureTable) {
  ReferenceRig::Load();
  const auto& c = data.Configuration;
  ASSERT_EQ(c.Formations.ValidCount(), 6);
  // Each layer must start where the one above ends, with no gap or overlap. The loop starts at 2
  // because layer 1 has none above it.
  for (int i = 2; i <= 6; ++i) EXPECT_DOUBLE_EQ(c.Formations(i).Top, c.Formations(i - 1).Top + c.Formations(i - 1).Thickness);
  EXPECT_DOUBLE_EQ(c.Formations(6).Top + c.Formations(6).Thickness, 11000.0);

  // FormationNo is an index into the layers counted from 1, and the reservoir's own FormationTop
  // must repeat the top of that layer.
  const auto& reservoir = c.Formations(c.Reservoir.FormationNo);
  EXPECT_EQ(c.Reservoir.FormationTop, reservoir.Top);
  // The last path item carries the depth of the whole well, which the pressure checks below use.
  const double td = c.Path.Items(c.Path.ItemCount).TotalVerticalDepth;
  EXPECT_EQ(td, 10000.0);
  EXPECT_NEAR(reservoir.PorePressureGradient * td, 5000.0, 1e-9);                    // psi
  // The factor 0.052 turns lb/gal times ft into psi. A mud of 10 lb/gal gives 0.052 x 10 x 10000 =
  // 5200 psi, which is 200 above the pore pressure of 5000.
  EXPECT_NEAR(0.052 * c.Mud.ActiveDensity * td - reservoir.PorePressureGradient * td, 200.0, 1e-6);  // overbalance
  // LeakOff is a gradient, so 4680 psi at the 6000 ft shoe means 0.78 psi/ft.
  EXPECT_NEAR(c.Shoe.LeakOff * c.Shoe.ShoeDepth, 4680.0, 1e-9);                     // shoe fracture, psi
  EXPECT_EQ(c.Shoe.ShoeDepth, c.CasingLinerChoke.CasingDepth);
  EXPECT_NEAR(c.CasingLinerChoke.OpenHoleLength, td - c.CasingLinerChoke.CasingDepth, 1e-9);
  EXPECT_NEAR(c.BopStack.GroundLevel - c.BopStack.UpperRamHeight, 15.368, 1e-9);   // ft above ground
}

TEST_F(ReferenceRigTest, MudAndPumpsAgreeWithTheirUnitsAndNameplate) {
  ReferenceRig::Load();
  const auto& m = data.Configuration.Mud;
  const std::pair<double, double> bblAndGal[] = {
      {m.ActiveMudVolume, m.ActiveMudVolumeGal},           {m.ReserveMudVolume, m.ReserveMudVolumeGal},
      {m.ActiveTotalTankCapacity, m.ActiveTotalTankCapacityGal}, {m.ActiveSettledContents, m.ActiveSettledContentsGal},
      {m.ActiveTotalContents, m.ActiveTotalContentsGal},   {m.InitialTripTankMudVolume, m.InitialTripTankMudVolumeGal}};
  // Both units are stored separately, so a change to one volume in the rig must be made to its
  // partner too: 500 bbl goes with 21000 gal.
  for (const auto& [bbl, gal] : bblAndGal) EXPECT_DOUBLE_EQ(bbl * 42.0, gal);
  EXPECT_DOUBLE_EQ(m.ActiveTotalContents, m.ActiveMudVolume + m.ActiveSettledContents);
  // Bingham dial readings: 300 rpm = PV + YP, 600 rpm = 2 PV + YP.
  EXPECT_DOUBLE_EQ(m.ActiveThetaThreeHundred, m.ActivePlasticViscosity + m.ActiveYieldPoint);
  // Subtracting the two readings leaves PV, so an error in the yield point shifts both by the same
  // amount.
  EXPECT_DOUBLE_EQ(m.ActiveThetaSixHundred, 2 * m.ActivePlasticViscosity + m.ActiveYieldPoint);

  const auto& p = data.Configuration.Pumps;
  // The liner diameter enters squared, so a 1 % error in it moves the result by about 2 %, far
  // outside the 0.03 % tolerance below.
  const double nameplate = 0.00024286 * p.MudPump1LinerDiameter * p.MudPump1LinerDiameter * p.MudPump1Stroke *
                           p.MudPump1VolumetricEfficiency;  // bbl/stroke
  EXPECT_NEAR(nameplate, 0.039219, 0.039219 * 3e-4);
}

}  // namespace
