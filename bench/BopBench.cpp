// The BOP control unit on the reference rig: the unit's step at rest, one
// solve in the middle of a stroke, and the first solve of a stroke (the flow
// walks down from 70 gpm in 0.1-gpm steps).
#include <benchmark/benchmark.h>

#include "core/SimulationVariables.h"
#include "network/CManifolds.h"
#include "support/BopSupport.h"
#include "wellcontrol/BopFunctions.h"
#include "wellcontrol/BopMain.h"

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
  BopSupport::QuietStdout quiet;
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

}  // namespace
