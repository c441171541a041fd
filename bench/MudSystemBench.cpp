// The surface mud system on the reference rig in normal circulation: one
// step without a path change, and one path change (search, event and the
// step that rebuilds the line-up). Heap allocations are counted per step.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <cstdio>

#include "core/SimulationVariables.h"
#include "mudsystem/MudSystemMain.h"
#include "mudsystem/MudSystemStartUp.h"
#include "network/CManifolds.h"
#include "support/LineUps.h"
#include "support/ReferenceRig.h"

namespace {

constexpr float Flow = 263.552f;  // both pumps' 80 SPM on pump 1

// The rig started, lined up for normal circulation and searched once; the
// well returns what is pumped.
void StartNormalCirculation() {
  data = SimulationVariables::DataType{};
  ReferenceRig::Load();
  MudSystemMain::MudSystem_Init();
  NormalCirculation_StartUp();
  CManifolds::Pathfinding_Init();
  LineUps::NormalCirculation();
  auto& ms = data.State.MudSystem;
  ms.MudListsInitialised = 1;
  ms.AnnTopDensity = 10.0;
  data.State.Pumps.Pump(1).Flow = Flow;
  data.State.FluidFlow.PressureGauges(1) = 1200.0f;
  CManifolds::Pathfinding_Step();
  MudSystemMain::MudSystem_Step();
}

void Returns() {
  auto& ms = data.State.MudSystem;
  ms.MudVolume_InjectedFromAnn = Flow / 60.0 * ms.FlowTimeStep;
  ms.CirculationStepPending = true;
}

void BM_MudSystemStep_NormalCirculation(benchmark::State& state) {
  BenchSupport::SilencedStdout quiet;
  StartNormalCirculation();
  const long before = BenchSupport::Allocations();
  for (auto _ : state) {
    Returns();
    MudSystemMain::MudSystem_Step();
    benchmark::ClobberMemory();
  }
  state.counters["allocs_per_step"] =
      benchmark::Counter(static_cast<double>(BenchSupport::Allocations() - before) / static_cast<double>(state.iterations()));
}

void BM_MudSystemPathChange_NormalCirculation(benchmark::State& state) {
  BenchSupport::SilencedStdout quiet;
  StartNormalCirculation();
  for (auto _ : state) {
    Returns();
    CManifolds::Manifold.ValvesChanged = true;
    CManifolds::Pathfinding_Step();
    MudSystemMain::MudSystem_Step();
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(BM_MudSystemStep_NormalCirculation);
BENCHMARK(BM_MudSystemPathChange_NormalCirculation);
