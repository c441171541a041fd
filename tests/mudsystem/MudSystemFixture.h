// Driving the surface mud system in tests: the reference rig started as the
// simulator starts it, a line-up of the rig, then ticks of path finder and
// mud-system step with the pump flows and the hydraulics' values written
// first, as the machines and the well hydraulics would.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "core/SimulationVariables.h"
#include "mudsystem/MudSystemMain.h"
#include "mudsystem/MudSystemModule.h"
#include "mudsystem/MudSystemStartUp.h"
#include "network/CManifolds.h"
#include "support/LineUps.h"
#include "support/ReferenceRig.h"
#include "support/StateFixture.h"

namespace MudSystemTest {

// The step in seconds and the volume of 1 gpm over one step.
inline const double Dt = static_cast<double>(0.1f);
inline double StepVolume(double gpm) { return gpm / 60.0 * Dt; }

// 1.6472 gal per stroke: 120 SPM is 197.664 gpm.
inline constexpr float Spm120 = 197.664f;

inline auto& Mud() { return data.State.MudSystem; }
inline float& PumpFlow(int pump) { return data.State.Pumps.Pump(pump).Flow; }
inline float& Q(int record) { return data.State.MUD(record).Q; }
inline bool ValveOpen(std::int32_t v) { return CManifolds::Manifold.Elements(v).IsOpen.IsTrue(); }

// The path kinds present in the line-up, the pumps' no-discharge kinds
// (32 to 34) left out.
inline std::set<int> Kinds() {
  const Logical* conditions[] = {
#define TORVIK_MUD_CONDITION_ADDRESS(n) &MudSystemModule::Condition##n,
      TORVIK_MUD_CONDITIONS(TORVIK_MUD_CONDITION_ADDRESS)
#undef TORVIK_MUD_CONDITION_ADDRESS
  };
  std::set<int> present;
  for (int n = 1; n <= 61; ++n)
    if ((n < 32 || n > 34) && conditions[n - 1]->IsTrue()) present.insert(n);
  return present;
}

class MudSystemTest : public TestSupport::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ReferenceRig::Load();
    MudSystemMain::MudSystem_Init();
    NormalCirculation_StartUp();
    CManifolds::Pathfinding_Init();
  }

  // One tick: the path finder (raising the path-change event after a
  // search), then the mud-system step.
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      BeforeStep();
      CManifolds::Pathfinding_Step();
      MudSystemMain::MudSystem_Step();
    }
  }

  // What the neighbours write before each step.
  virtual void BeforeStep() {}

  // Runs n ticks with standard output captured.
  std::string TickCaptured(int n = 1) {
    TestSupport::BeginCaptureStdout();
    Tick(n);
    return TestSupport::EndCaptureStdout();
  }

  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
};

// The mud in the tanks and the bell nipple, gal.
inline double SurfaceMud() {
  const auto& ms = Mud();
  return ms.ActiveTankVolume + ms.ReserveTankVolume + ms.CementTankVolume + ms.TripTankVolume + ms.BellNippleVolume;
}

// The mud that left the surface system for good, gal.
inline double Dumped() { return Mud().PumpDumpVolume + Mud().DumpedVolume + Mud().ChokeReturnDumpVolume; }

// A well stand-in below the mud system: its mud lists exist, its annulus
// gives back what was pumped the step before (plus `extra` gal per step, or
// a fixed `outflow` in gpm), at `returnDensity`, which is also the density
// leaving the choke line, and every step is a new mud-column pass.
class MudSystemWellTest : public MudSystemTest {
 protected:
  void BeforeStep() override {
    auto& ms = Mud();
    ms.MudListsInitialised = mudLists;
    ms.AnnTopDensity = returnDensity;
    if (ms.Ch_Density.Length() == 0) ms.Ch_Density.Add(returnDensity);
    ms.Ch_Density(ms.Ch_Density.Length()) = returnDensity;
    ms.MudVolume_InjectedFromAnn = outflow >= 0.0 ? StepVolume(outflow) : StepVolume(Q(2)) + extra;
    ms.CirculationStepPending = true;
  }
  std::int32_t mudLists = 1;
  double returnDensity = 10.0;
  double outflow = -1.0;  // gpm; negative: what was pumped
  double extra = 0.0;     // gal per step on top of what was pumped
};

}  // namespace MudSystemTest
