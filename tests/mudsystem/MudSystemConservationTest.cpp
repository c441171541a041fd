// Mud is conserved at surface: what the tanks and the bell nipple gain is
// what came out of the annulus, less what went into the well and what was
// dumped.
#include <gtest/gtest.h>

#include <cmath>

#include "consoles/PanelValveActions.h"
#include "mudsystem/MudSystemFixture.h"

namespace {

using namespace MudSystemTest;

// Normal circulation with the bell nipple also open to the rig floor: down
// through the open stack, out of the choke line and over the manifold
// bypass 29 and valve 37.
void FlowLineAndOpenEnd() {
  LineUps::NormalCirculation();
  CBopControlPanel::OpenChokeLine();
  for (int valve : {26, 29, 37}) CManifolds::ChangeValve(valve, true);
}

// The same with the flow line open to the trip tank as well.
void ThreeFlowLineRoutes() {
  FlowLineAndOpenEnd();
  CManifolds::ChangeValve(41, true);
}

void PopOffBlown() {
  LineUps::NormalCirculation();
  CManifolds::ChangeValve(65, true);
}

struct Case {
  const char* name;
  void (*lineUp)();
  float pump1;
  float pump2;
  double outflow;  // gpm; negative: what was pumped, plus a little gas-cut extra
};

class MudSystemConservationTest : public MudSystemWellTest {};

TEST_F(MudSystemConservationTest, SurfaceMudBalancesStepByStep) {
  const Case cases[] = {
      {"normal circulation", LineUps::NormalCirculation, 300.0f, 0.0f, -1.0},
      {"choke circulation", LineUps::ChokeLineCirculation, 300.0f, 0.0f, -1.0},
      {"trip-tank circulation", LineUps::TripTankCirculation, 0.0f, 0.0f, 40.0},
      {"string top open", LineUps::StringTopOpen, 300.0f, 0.0f, 20.0},
      {"after the pop-off blew", PopOffBlown, 300.0f, 0.0f, 20.0},
      {"two pumps in parallel", LineUps::TwoPumpsInParallel, 300.0f, 200.0f, -1.0},
      {"pump down the choke line, choke open", LineUps::PumpDownChokeLine, 300.0f, 0.0f, -1.0},
      {"flow line and a route to the open end", FlowLineAndOpenEnd, 300.0f, 0.0f, -1.0},
      {"three flow-line routes", ThreeFlowLineRoutes, 300.0f, 0.0f, -1.0},
      {"returns above full scale", LineUps::NormalCirculation, 300.0f, 0.0f, 1200.0},
      {"returns above full scale, a route to the open end", FlowLineAndOpenEnd, 300.0f, 0.0f,
       1500.0},  // 1500 x 13.625 / 16.625 = 1229 gpm over the bell nipple
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::ResetAll();
    SetUp();
    c.lineUp();
    PumpFlow(1) = c.pump1;
    PumpFlow(2) = c.pump2;
    outflow = c.outflow;
    extra = 0.01;
    for (int step = 1; step <= 30; ++step) {
      const double before = SurfaceMud();
      const double dumpedBefore = Dumped();
      Mud().DisconnectSpillVolume = 0.0;
      Tick();
      const double in = StepVolume(Q(7)) + StepVolume(Q(4));
      const double out = StepVolume(Q(2)) + StepVolume(Q(8)) + (Dumped() - dumpedBefore);
      ASSERT_NEAR(SurfaceMud() - before, in - out, 1e-6) << "step " << step;
    }
    EXPECT_EQ(data.State.FluidFlow.PumpDeadHeadVolume, 0.0f);
  }
}

TEST_F(MudSystemConservationTest, OneFullCirculationKeepsTheSurfaceMud) {
  LineUps::TwoPumpsInParallel();
  PumpFlow(1) = PumpFlow(2) = 131.776f;  // both pumps at 80 SPM: 263.552 gpm
  Tick();
  const double start = SurfaceMud();
  const int steps = static_cast<int>(std::ceil(26862.4 / StepVolume(263.552)));  // 61,155 steps
  Tick(steps);
  EXPECT_NEAR(SurfaceMud(), start, 0.1 * 42.0);
  EXPECT_NEAR(Mud().ActiveTankDensity, 10.0, 1e-9);
}

}  // namespace
