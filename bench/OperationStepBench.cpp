// The rig-floor operation step with nothing changing, as it runs in every
// tick: one step costs the rule tables, the lock and the one drive line it
// prints. Standard output goes to /dev/null; the allocations of the step are
// counted through the global allocator.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <cstdio>

#include "core/SimulationVariables.h"
#include "network/CManifolds.h"
#include "operations/COperationScenariosMain.h"
#include "operations/COperationScenariosSettings.h"

namespace {

// The rig at its operation defaults, network laid out, a few steps run so
// that every lamp and permission has settled.
void Settle(std::int32_t driveType) {
  data = SimulationVariables::DataType{};
  data.Configuration.Hoisting.DriveTypeAbrasiveness = driveType;
  CManifolds::Pathfinding_Init();
  COperationScenariosSettings::SetDefaultValues();
  for (int i = 0; i < 3; ++i) COperationScenariosMain::OperationScenarios_Step();
}

void Step(benchmark::State& state, std::int32_t driveType) {
  BenchSupport::SilencedStdout quiet;
  Settle(driveType);
  const long before = BenchSupport::Allocations();
  for (auto _ : state) COperationScenariosMain::OperationScenarios_Step();
  state.counters["allocs/step"] =
      benchmark::Counter(static_cast<double>(BenchSupport::Allocations() - before) / static_cast<double>(state.iterations()));
}

void BM_OperationStep_TopDrive(benchmark::State& state) { Step(state, 0); }
void BM_OperationStep_Kelly(benchmark::State& state) { Step(state, 1); }

}  // namespace

BENCHMARK(BM_OperationStep_TopDrive);
BENCHMARK(BM_OperationStep_Kelly);

