// The well as the string sees it: sections from the path items, casing,
// liner, open hole and bit hole, and the hole deepening by the rate.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "drillstring/DrillStringFixture.h"

namespace {

using DrillStringTest::Reports;
using WellGeometryTest = DrillStringTest::Fixture;
using Item = CPathGenerationVariables::WellPathItem;

// Path items give their angles in degrees while the well sections hold radians; the expected
// values are converted with this.
constexpr double Degree = std::numbers::pi / 180.0;

// Replaces the whole path but leaves casing, liner and string as the fixture set them. The item
// count is set before the items are written, and the shift by one is needed because path items
// count from 1. The model sees nothing of this until ReadWell runs.
void Configure(const std::vector<Item>& items) {
  auto& path = data.Configuration.Path;
  path.SetItemCount(static_cast<std::int32_t>(items.size()));
  for (std::size_t k = 0; k < items.size(); ++k) path.Items(static_cast<int>(k) + 1) = items[k];
}

// Repeats the well part of the start-up after a configuration change. The path is read first
// because the open hole ends at the total depth it gives. Capturing anew drops earlier messages,
// so the report counts in the tests cover this reading alone.
void ReadWell() {
  DrillStringTest::CaptureReports();
  TD_WellReadData();
  TD_WellElementsReadData();
}

TEST_F(WellGeometryTest, ReferenceWell) {
  const auto& td = data.State.TorqueDrag;
  ASSERT_EQ(td.WellSectionCount, 2);  // one item plus the section that takes new hole
  EXPECT_EQ(td.TotalDepth, 10000.0);
  EXPECT_EQ(td.TotalVerticalDepth, 10000.0);
  EXPECT_EQ(td.WellSections(2).Length, 0.0);
  // The extra section starts at the hole bottom with no length, so it adds nothing to the depth
  // until hole is drilled.
  EXPECT_EQ(td.WellSections(2).MdAtStart, 10000.0);

  ASSERT_EQ(td.CasingCount, 1);
  EXPECT_EQ(td.CasingElements(1).TopDepth, 0.0);
  EXPECT_EQ(td.CasingElements(1).BottomDepth, 6000.0);
  EXPECT_NEAR(td.CasingElements(1).Id, 8.681 / 12.0, 1e-12);  // 0.72342 ft
  ASSERT_EQ(td.LinerCount, 1);                                // no liner: a zero-length one at the shoe
  EXPECT_EQ(td.LinerElements(1).Length, 0.0);
  EXPECT_EQ(td.LinerElements(1).TopDepth, 6000.0);
  EXPECT_EQ(td.LinerElements(1).BottomDepth, 6000.0);
  EXPECT_EQ(td.OpenHoleElements(1).TopDepth, 6000.0);
  EXPECT_EQ(td.OpenHoleElements(1).BottomDepth, 10000.0);
  // Open hole is what remains below the casing shoe: 10,000 - 6,000 = 4,000 ft.
  EXPECT_EQ(td.OpenHoleElements(1).Length, 4000.0);
  EXPECT_NEAR(td.OpenHoleElements(1).Diameter, 0.70833, 1e-5);
  EXPECT_EQ(td.BitHoleElements(1).Length, 0.0);
  EXPECT_EQ(td.BitHoleElements(1).TopDepth, 10000.0);
  EXPECT_EQ(td.BitHoleElements(1).BottomDepth, 10000.0);
}

// Vertical to 5,000 ft, then 30 degrees built over 1,000 ft: R = 1000/(pi/6)
// and R sin 30 deg of vertical depth.
TEST_F(WellGeometryTest, BuildSectionRadiusAndVerticalDepth) {
  Configure({{.HoleType = 0, .FinalAngle = 0.0, .TotalLength = 5000.0, .MeasuredDepth = 5000.0},
             {.HoleType = 1, .FinalAngle = 30.0, .TotalLength = 1000.0, .MeasuredDepth = 6000.0}});
  ReadWell();
  const auto& td = data.State.TorqueDrag;
  ASSERT_EQ(td.WellSectionCount, 3);
  const TD_WellSection& b = td.WellSections(2);
  EXPECT_EQ(b.SectionType, 1);
  EXPECT_NEAR(b.StartAngle, 0.0, 1e-12);
  EXPECT_NEAR(b.EndAngle, 30.0 * Degree, 1e-7);
  EXPECT_NEAR(b.Radius, 1909.86, 0.01);
  EXPECT_NEAR(b.TvdAtEnd - td.WellSections(1).TvdAtEnd, 954.93, 0.01);
  EXPECT_EQ(td.TotalDepth, 6000.0);
  EXPECT_NEAR(td.TotalVerticalDepth, 5954.93, 0.01);
  // The section for new hole takes over the final angle of the last item, so drilling on continues
  // at 30 degrees instead of falling back to vertical.
  EXPECT_NEAR(td.WellSections(3).StartAngle, 30.0 * Degree, 1e-7);
  EXPECT_TRUE(Reports().empty());
}

// The first item has no predecessor to take a start angle from, so it starts at 0 degrees: R =
// 800/0.34907 = 2,291.8 ft, and R sin 20 deg = 783.8 ft of vertical depth.
TEST_F(WellGeometryTest, FirstItemBuildsFromVertical) {
  Configure({{.HoleType = 1, .FinalAngle = 20.0, .TotalLength = 800.0, .MeasuredDepth = 800.0}});
  ReadWell();
  const auto& td = data.State.TorqueDrag;
  const double radius = 800.0 / (20.0 * Degree);
  EXPECT_NEAR(td.WellSections(1).Radius, radius, 1e-3);
  EXPECT_NEAR(td.TotalVerticalDepth, radius * std::sin(20.0 * Degree), 1e-3);
}

TEST_F(WellGeometryTest, DropSectionLosesAngle) {
  // Build to 30 deg, hold, drop back to 10 deg: the drop adds R (sin 30 - sin 10).
  Configure({{.HoleType = 1, .FinalAngle = 30.0, .TotalLength = 1000.0, .MeasuredDepth = 1000.0},
             {.HoleType = 2, .FinalAngle = 10.0, .TotalLength = 500.0, .MeasuredDepth = 1500.0}});
  ReadWell();
  const auto& td = data.State.TorqueDrag;
  // The radius comes from the size of the turn, |10 - 30| = 20 degrees, so it stays positive for a
  // drop: 500/0.34907 = 1,432.4 ft. The vertical gain is then 1,432.4 x (0.5 - 0.17365) = 467.5
  // ft.
  const double r = 500.0 / (20.0 * Degree);
  EXPECT_NEAR(td.WellSections(2).Radius, r, 1e-3);
  EXPECT_NEAR(td.WellSections(2).TvdAtEnd - td.WellSections(1).TvdAtEnd,
              r * (std::sin(30.0 * Degree) - std::sin(10.0 * Degree)), 1e-3);
}

// A curve that does not turn would have an infinite radius: straight hole.
TEST_F(WellGeometryTest, CurveWithoutTurnIsStraightAndReported) {
  // The second item starts and ends at 10 degrees, so its turn is zero and length over turn has no
  // finite value. The third has a type the model does not know. Both must fall back to straight
  // hole.
  Configure({{.HoleType = 0, .FinalAngle = 10.0, .TotalLength = 1000.0, .MeasuredDepth = 1000.0},
             {.HoleType = 1, .FinalAngle = 10.0, .TotalLength = 1000.0, .MeasuredDepth = 2000.0},
             {.HoleType = 7, .FinalAngle = 10.0, .TotalLength = 1000.0, .MeasuredDepth = 3000.0}});
  ReadWell();
  const auto& td = data.State.TorqueDrag;
  EXPECT_EQ(td.WellSections(2).SectionType, 0);
  EXPECT_EQ(td.WellSections(3).SectionType, 0);
  EXPECT_TRUE(std::isfinite(td.TotalVerticalDepth));
  // A straight section uses the angle it starts at, not its own final angle. The first item
  // therefore counts its full 1,000 ft, and the next two run at the 10 degrees handed on: 1,000 +
  // 2,000 x 0.98481 = 2,969.6 ft.
  EXPECT_NEAR(td.TotalVerticalDepth, 1000.0 + 2000.0 * std::cos(10.0 * Degree), 1e-3);
  EXPECT_EQ(Reports().size(), 2u);  // one for the flat curve, one for the unknown type
}

TEST_F(WellGeometryTest, NoPathIsAPointAtTheFloor) {
  Configure({});
  ReadWell();
  const auto& td = data.State.TorqueDrag;
  // Even without items the section for new hole exists, so section 1 can be read.
  ASSERT_EQ(td.WellSectionCount, 1);
  EXPECT_EQ(td.WellSections(1).SectionType, 0);
  EXPECT_EQ(td.WellSections(1).Length, 0.0);
  EXPECT_EQ(td.TotalDepth, 0.0);
  EXPECT_EQ(td.TotalVerticalDepth, 0.0);
  EXPECT_EQ(Reports().size(), 1u);
  // The casing is still configured to 6,000 ft while the hole ends at 0, so a plain difference
  // would be -6,000 ft; the length stops at zero.
  EXPECT_EQ(td.OpenHoleElements(1).Length, 0.0);
}

TEST_F(WellGeometryTest, LinerHangsInTheCasing) {
  auto& c = data.Configuration.CasingLinerChoke;
  c.CasingDepth = 5000.0;
  c.LinerTopDepth = 4000.0;
  c.LinerLength = 3000.0;
  c.LinerId = 6.0;
  ReadWell();
  const auto& td = data.State.TorqueDrag;
  // The casing's bottom depth is cut back to the liner top, where the liner takes over as the
  // wall, but its length stays the configured 5,000 ft. Bottom less top therefore need not equal
  // the length.
  EXPECT_EQ(td.CasingElements(1).BottomDepth, 4000.0);
  EXPECT_EQ(td.CasingElements(1).Length, 5000.0);
  EXPECT_EQ(td.LinerElements(1).TopDepth, 4000.0);
  EXPECT_EQ(td.LinerElements(1).BottomDepth, 7000.0);
  EXPECT_EQ(td.LinerElements(1).Id, 0.5);
  // The open hole begins at the liner bottom, 4,000 + 3,000 = 7,000 ft, and not at the casing
  // shoe.
  EXPECT_EQ(td.OpenHoleElements(1).TopDepth, 7000.0);
  EXPECT_EQ(td.OpenHoleElements(1).Length, 3000.0);
}

TEST_F(WellGeometryTest, HoleBottomAboveTheLinerBottom) {
  auto& c = data.Configuration.CasingLinerChoke;
  c.LinerTopDepth = 5500.0;
  c.LinerLength = 5000.0;  // to 10,500 ft, below the 10,000 ft hole bottom
  ReadWell();
  const auto& open = data.State.TorqueDrag.OpenHoleElements(1);
  // 10,000 - 10,500 would give -500 ft; instead the open hole shrinks to a point at the liner
  // bottom, with both ends at 10,500 ft.
  EXPECT_EQ(open.Length, 0.0);
  EXPECT_EQ(open.TopDepth, 10500.0);
  EXPECT_EQ(open.BottomDepth, 10500.0);
}

TEST_F(WellGeometryTest, NoDrillingWithoutABitOrPastTheLastLayer) {
  struct Case {
    const char* name;
    void (*arrange)();
  };
  const Case cases[] = {
      {"bottom element not a bit", [] { DrillStringTest::Element(1).ComponentType = 2; }},
      {"maximum depth exceeded", [] { data.Warnings.MaximumWellDepthExceeded = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh rig, so the second does not inherit the changed bottom element
    // of the first. The change is made after the start because element 1 has to exist by then.
    TestSupport::ResetAll();
    DrillStringTest::StartReferenceRig();
    c.arrange();
    // A rate of 60 is planted first, so that the zeros below prove the step cleared it and did not
    // merely leave a start value.
    data.State.ROP.Rop = 60.0;
    data.Equipments.DataDisplay.ROP = 60.0;
    DrillStringTest::Step();
    EXPECT_EQ(data.State.ROP.Rop, 0.0);
    EXPECT_EQ(data.Equipments.DataDisplay.ROP, 0.0);
    EXPECT_EQ(data.Equipments.DrillingWatch.ROP, 0.0);
    // The planted rate must not deepen the hole either, not even within the step that clears it.
    EXPECT_EQ(data.State.TorqueDrag.TotalDepth, 10000.0);
  }
}

}  // namespace
