// The four machine steps of one 0.1 s tick on the reference rig (335 string
// elements): the drawworks hoisting at full speed, both mud pumps at full
// speed, the rotary table and top drive idle. The counter "allocs" is the
// number of heap allocations per tick, which must stay at zero.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "core/SimulationVariables.h"
#include "machines/MachineRig.h"

namespace {

void Tick() {
  DrawworksMain::Drawworks_Step();
  RotaryTableMain::RotaryTable_Step();
  TopDriveMain::TopDrive_Step();
  PumpsMain::Pump1_Step();
}

void BM_MachineSteps_HoistingBothPumps(benchmark::State& state) {
  data = SimulationVariables::DataType{};
  MachineRig::Load();
  auto& console = data.Equipments.Drilling;
  console.DWSwitch = 1;
  console.MP1CPSwitch = -1;
  console.MP2Switch = true;
  console.DWThrottle = console.MP1Throttle = console.MP2Throttle = 0.0;
  Tick();
  console.DWThrottle = console.MP1Throttle = console.MP2Throttle = 965.0;
  for (int i = 0; i < 60; ++i) Tick();

  BenchSupport::SilencedStdout quiet;
  auto& dw = data.State.Drawworks;
  const long before = BenchSupport::Allocations();
  for (auto _ : state) {
    // Back to 75 ft well before the crown, so every tick hoists.
    if (dw.HookHeight > 130.0f) {
      dw.HookHeight = 75.0f;
      dw.BlockHeight = 22.86f;
    }
    Tick();
    benchmark::ClobberMemory();
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(BenchSupport::Allocations() - before),
                                                benchmark::Counter::kAvgIterations);
  state.counters["elements"] = data.State.TorqueDrag.ElementCount;
  state.counters["gpm"] = data.State.Pumps.TotalFlow;
  if (dw.BlockDirection != 1) state.SkipWithError("the block was not hoisting");
}
BENCHMARK(BM_MachineSteps_HoistingBothPumps);

}  // namespace
