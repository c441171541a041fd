#include <benchmark/benchmark.h>

#include "network/CManifolds.h"
#include "support/LineUps.h"

namespace {

// One search of the open paths on a fixed line-up, as a step after a valve
// change runs it.
void Search(benchmark::State& state, void (*lineUp)()) {
  CManifolds::Pathfinding_Init();
  lineUp();
  for (auto _ : state) {
    CManifolds::Manifold.ValvesChanged = true;
    CManifolds::Pathfinding_Step();
    benchmark::DoNotOptimize(CManifolds::Manifold.OpenPaths.Length());
  }
  state.counters["paths"] = CManifolds::Manifold.OpenPaths.Length();
}

void BM_PathSearch_NormalCirculation(benchmark::State& state) { Search(state, LineUps::NormalCirculation); }
void BM_PathSearch_AllValvesOpen(benchmark::State& state) { Search(state, LineUps::AllValvesOpen); }

}  // namespace

BENCHMARK(BM_PathSearch_NormalCirculation);
BENCHMARK(BM_PathSearch_AllValvesOpen);
