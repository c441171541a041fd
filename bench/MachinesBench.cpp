// The four machine steps of one 0.1 s tick on the reference rig (335 string
// elements): the drawworks hoisting at full speed, both mud pumps at full
// speed, the rotary table and top drive idle. Counts heap allocations per
// tick, which must stay at zero. The machine steps print nothing.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/SimulationVariables.h"
#include "machines/MachineRig.h"

namespace {
std::atomic<long> allocations{0};

void* CountedAllocation(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
}  // namespace

// Every allocation of the benchmark program is counted.
void* operator new(std::size_t size) { return CountedAllocation(size); }
void* operator new[](std::size_t size) { return CountedAllocation(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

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

  auto& dw = data.State.Drawworks;
  long ticks = 0;
  const long before = allocations.load();
  for (auto _ : state) {
    // Back to 75 ft well before the crown, so every tick hoists.
    if (dw.HookHeight > 130.0f) {
      dw.HookHeight = 75.0f;
      dw.BlockHeight = 22.86f;
    }
    Tick();
    benchmark::ClobberMemory();
    ++ticks;
  }
  state.counters["allocs_per_tick"] =
      ticks > 0 ? static_cast<double>(allocations.load() - before) / static_cast<double>(ticks) : 0.0;
  state.counters["elements"] = data.State.TorqueDrag.ElementCount;
  state.counters["gpm"] = data.State.Pumps.TotalFlow;
  if (dw.BlockDirection != 1) state.SkipWithError("the block was not hoisting");
}
BENCHMARK(BM_MachineSteps_HoistingBothPumps);

}  // namespace
