// Surface mud lines: the geometry tables of the start-up and the losses of
// one line from its flow, density and viscosity.
#include <gtest/gtest.h>

#include <cmath>

#include "mudsystem/MudSystemFixture.h"

namespace {

using namespace MudSystemTest;

class MudSystemLinesTest : public MudSystemTest::MudSystemTest {
 protected:
  static MudLineType& Line(int i) { return data.State.MUD(i); }
  static void Water(int i, float gpm) {
    Line(i).Q = gpm;
    Line(i).Density = 1.0f;
    Line(i).Viscosity = 1.0e-6f;
  }
};

TEST_F(MudSystemLinesTest, TablesOfTheFourLines) {
  const auto& ms = Mud();
  // Pump 1's 4 in line, the standpipe, an empty line 3 and the 3 in choke line.
  const float minor[4][4] = {{4.0f, 12.0f, 0, 0}, {4.0f, 9.0f, 0, 0}, {0, 0, 0, 0}, {3.0f, 10.5f, 0, 0}};
  const float pipe[4][3] = {{4.0f, 265.0f, 0.03f}, {4.0f, 100.0f, 0.03f}, {0, 0, 0}, {3.0f, 120.0f, 0.03f}};
  ASSERT_EQ(ms.MudLineCount, 4);
  ASSERT_EQ(ms.MudLinePipeCount, 4);
  for (int k = 1; k <= 4; ++k) {
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(ms.MudLineMinorTable(k, c), minor[k - 1][c - 1]) << k << "," << c;
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(ms.MudLinePipeTable(k, c), pipe[k - 1][c - 1]) << k << "," << c;
  }
  EXPECT_NEAR(ms.MudLineArea(1), 0.0081073, 1e-7);        // pi/4 (0.1016 m)^2
  EXPECT_NEAR(ms.MudLineLength(1), 80.772, 1e-4);         // 265 ft
  EXPECT_NEAR(ms.MudLineRelativeRoughness(1), 0.03 / 101.6, 1e-9);
  EXPECT_NEAR(ms.MudLineMinorArea(4), 0.0045604, 1e-7);   // 3 in bore
  EXPECT_EQ(ms.MudLineRelativeRoughness(3), 0.0f);
}

TEST_F(MudSystemLinesTest, TurbulentWaterInThePumpLine) {
  Water(1, 500.0f);
  Line(2).Density = 1.0f;
  MudLine_Losses(1);
  // q = 500 gpm = 0.031545 m3/s, v = q / A = 3.891 m/s over 0.1016 m.
  EXPECT_NEAR(Line(1).Reynolds, 3.953e5, 3.953e5 * 1e-3);
  EXPECT_NEAR(Line(1).FrictionFactor, 0.01639, 0.01639 * 1e-3);  // Haaland, e/D 2.95e-4
  EXPECT_NEAR(Line(1).FrictionLossPsi, 14.30, 14.30 * 1e-3);     // f L rho v^2 / 2D over 80.77 m
  EXPECT_NEAR(Line(1).MinorLossPsi, 13.17, 13.17 * 1e-3);        // K 12 x rho v^2 / 2
  EXPECT_NEAR(Line(1).MinorLossPa, 13.17 * 6895.0, 13.17 * 6895.0 * 1e-3);
  EXPECT_EQ(Line(1).StaticHeadPsi, 0.0f);
  EXPECT_NEAR(Line(2).StaticHeadPsi, (15.24 - 2.0) * 9.81 * 1000.0 / 6895.0, 1e-3);  // 18.84 psi
  EXPECT_NEAR(Line(1).TotalLossPsi, Line(1).FrictionLossPsi + Line(1).MinorLossPsi, 1e-4);
}

TEST_F(MudSystemLinesTest, NoFlowLeavesTheStaticHeadAlone) {
  Water(2, 0.0f);
  MudLine_Losses(2);
  EXPECT_EQ(Line(2).Reynolds, 0.0f);
  EXPECT_EQ(Line(2).FrictionFactor, 0.0f);
  EXPECT_EQ(Line(2).FrictionLossPsi, 0.0f);
  EXPECT_EQ(Line(2).MinorLossPsi, 0.0f);
  EXPECT_NEAR(Line(2).TotalLossPsi, 18.84, 5e-3);
  EXPECT_FALSE(std::isnan(Line(2).TotalLossPsi));
}

TEST_F(MudSystemLinesTest, FixedDropEmptyLineAndFreedArrays) {
  auto& ms = Mud();
  ms.MudLineK(4) = 0.0f;
  ms.MudLineKv(4) = 0.0f;
  ms.MudLineFixedDrop(4) = 2.0f;  // bar
  Water(4, 100.0f);
  MudLine_Losses(4);
  EXPECT_FLOAT_EQ(Line(4).MinorLossPa, 200000.0f);

  Water(3, 100.0f);
  MudLine_Losses(3);
  for (float v : {Line(3).Reynolds, Line(3).FrictionFactor, Line(3).FrictionLossPsi, Line(3).MinorLossPa,
                  Line(3).MinorLossPsi, Line(3).StaticHeadPsi, Line(3).TotalLossPsi})
    EXPECT_EQ(v, 0.0f);

  MudSystemMain::MudSystem_Stop();
  EXPECT_FALSE(ms.MudLineMinorTable.IsAllocated());
  EXPECT_FALSE(ms.MudLinePipeTable.IsAllocated());
  EXPECT_FALSE(ms.MudLineArea.IsAllocated());
  EXPECT_FALSE(ms.MudLineRelativeRoughness.IsAllocated());
  EXPECT_DOUBLE_EQ(ms.ActiveTankVolume, 21000.0);  // the tanks keep their state
  Line(1).FrictionLossPsi = 7.0f;
  MudLine_Losses(1);  // nothing to compute with
  EXPECT_EQ(Line(1).FrictionLossPsi, 7.0f);
  MudSystemMain::MudSystem_Stop();  // twice is harmless
}

}  // namespace
