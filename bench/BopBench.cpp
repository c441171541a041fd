// The BOP control unit on the reference rig: the unit's step at rest, one
// solve in the middle of a stroke, the first solve of a stroke (the flow
// walks down from 70 gpm in 0.1-gpm steps), the six function steps at rest,
// a whole BOP tick with a ram mid-stroke, and the choke panel moving a choke.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "core/Platform.h"
#include "core/SimulationVariables.h"
#include "network/CManifolds.h"
#include "support/BopSupport.h"
#include "wellcontrol/BopFunctions.h"
#include "wellcontrol/BopMain.h"
#include "wellcontrol/ChokeControlMain.h"

namespace {

// A fresh reference unit with a 5-in pipe body in the stack and the charge
// pumps failed, so the bottles alone drive the strokes.
void FreshUnit() {
  data = SimulationVariables::DataType{};
  CManifolds::Manifold = CManifolds::ManifoldType{};
  CManifolds::Pathfinding_Init();
  BopSupport::StartReferenceUnit();
  BopSupport::StringBody5In();
  BopSupport::StepUnit();
  data.State.BOP.BopProblems_AccumulatorPumpFail = 1;
}

void BM_BopStackStep_AtRest(benchmark::State& state) {
  FreshUnit();
  data.State.BOP.BopProblems_AccumulatorPumpFail = 0;
  BenchSupport::SilencedStdout quiet;
  for (auto _ : state) BOP::BopStack_Step();
  benchmark::DoNotOptimize(data.State.BOP.ManifoldPressure);
}
BENCHMARK(BM_BopStackStep_AtRest);

void BM_BopCode_MidStroke(benchmark::State& state) {
  FreshUnit();
  auto& b = data.State.BOP;
  BopFunctionRecord& r = b.Functions(BOP::UpperRamsRecord);
  BopSupport::StartStroke(BOP::UpperRamsRecord, BOP::Close);
  for (int i = 0; i < 30; ++i) BopSupport::Solve(BOP::UpperRamsRecord);
  const float volume = b.AccumulatorVolume, pressure = b.AccumulatorPressure, delivered = r.BottleVolume;
  BopElementGroup& g = b.UpperRams;
  for (auto _ : state) {
    // Hold the stroke and the bottles where they are: every call is a
    // typical mid-stroke solve.
    r.BottleVolume = delivered;
    b.AccumulatorVolume = volume;
    b.AccumulatorPressure = pressure;
    BOP::bop_code(2, g.Height, BOP::UpperRamsRecord);
  }
  state.counters["iterations"] = r.Iterations;
  state.counters["gpm"] = r.LastFlow;
}
BENCHMARK(BM_BopCode_MidStroke);

void BM_BopCode_FirstSolveOfAStroke(benchmark::State& state) {
  FreshUnit();
  auto& b = data.State.BOP;
  BopFunctionRecord& r = b.Functions(BOP::UpperRamsRecord);
  const float volume = b.AccumulatorVolume, pressure = b.AccumulatorPressure, manifold = b.ManifoldPressure;
  BopElementGroup& g = b.UpperRams;
  for (auto _ : state) {
    BopSupport::StartStroke(BOP::UpperRamsRecord, BOP::Close);
    b.AccumulatorVolume = volume;
    b.AccumulatorPressure = pressure;
    b.ManifoldPressure = manifold;
    BOP::bop_code(2, g.Height, BOP::UpperRamsRecord);
  }
  state.counters["iterations"] = r.Iterations;
  state.counters["gpm"] = r.LastFlow;
}
BENCHMARK(BM_BopCode_FirstSolveOfAStroke);

// The blind/shear rams pause 100 ms on every motion call: no waiting here.
void NoSleep(std::int64_t) {}

struct NoPauses {
  Platform::Sleeper old = Platform::SetSleeper(NoSleep);
  ~NoPauses() { Platform::SetSleeper(old); }
};

void BM_FunctionSteps_AtRest(benchmark::State& state) {
  NoPauses noPauses;
  FreshUnit();
  BopSupport::Ticks(3);  // every function ready, after a first stroke-free step
  BenchSupport::SilencedStdout quiet;
  for (auto _ : state) BopSupport::FunctionSteps();
  benchmark::DoNotOptimize(data.State.BOP.UpperRams.Ready);
}
BENCHMARK(BM_FunctionSteps_AtRest);

void BM_Tick_RamMidStroke(benchmark::State& state) {
  NoPauses noPauses;
  FreshUnit();
  auto& b = data.State.BOP;
  data.Equipments.BopControl.UpperRamsValve = 1.0;
  BopSupport::Ticks(26);  // the close starts on the 26th step
  data.Equipments.BopControl.UpperRamsValve = 0.0;
  BopSupport::Ticks(20);
  BopFunctionRecord& r = b.Functions(BOP::UpperRamsRecord);
  const float volume = b.AccumulatorVolume, pressure = b.AccumulatorPressure, delivered = r.BottleVolume;
  BenchSupport::SilencedStdout quiet;
  for (auto _ : state) {
    r.BottleVolume = delivered;
    b.AccumulatorVolume = volume;
    b.AccumulatorPressure = pressure;
    BopSupport::Tick();
  }
  state.counters["moving"] = b.UpperRams.Done == 0 ? 1 : 0;
}
BENCHMARK(BM_Tick_RamMidStroke);

void BM_ChokeControlStep_Moving(benchmark::State& state) {
  FreshUnit();
  ChokeControlMain::ChokeControl_Init();
  data.State.Choke.FullChokeArea = 1.921875f;
  auto& panel = data.Equipments.ChokeControl;
  panel.ChokeSelectorSwitch = Logical::FromWord(1);
  panel.ChokePanelRigAirSwitch = Logical::FromWord(1);
  panel.ChokeRateControlKnob = 10.0;
  panel.ChokeControlLever = 1.0;
  HydraulicChokeState& choke = data.State.Choke.HydraulicChokes(1);
  for (auto _ : state) {
    if (choke.PistonPosition >= 20.0f) choke.PistonPosition = 2.0f;  // keep it travelling
    ChokeControlMain::ChokeControl_Step();
  }
  state.counters["gpm"] = data.State.Choke.AirPumpFlow;
}
BENCHMARK(BM_ChokeControlStep_Moving);

}  // namespace
