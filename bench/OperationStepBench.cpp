// The rig-floor operation step with nothing changing, as it runs in every
// tick: one step costs the rule tables, the lock and the one drive line it
// prints. Standard output goes to /dev/null; the allocations of the step are
// counted through the global allocator.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "core/SimulationVariables.h"
#include "network/CManifolds.h"
#include "operations/COperationScenariosMain.h"
#include "operations/COperationScenariosSettings.h"

namespace {

std::atomic<long> allocations{0};

struct SilencedStdout {
  int saved = -1;
  SilencedStdout() {
    std::fflush(stdout);
    saved = ::dup(1);
    int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::close(null);
  }
  ~SilencedStdout() {
    std::fflush(stdout);
    ::dup2(saved, 1);
    ::close(saved);
  }
};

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
  SilencedStdout quiet;
  Settle(driveType);
  const long before = allocations.load();
  for (auto _ : state) COperationScenariosMain::OperationScenarios_Step();
  state.counters["allocs/step"] =
      benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
}

void BM_OperationStep_TopDrive(benchmark::State& state) { Step(state, 0); }
void BM_OperationStep_Kelly(benchmark::State& state) { Step(state, 1); }

}  // namespace

BENCHMARK(BM_OperationStep_TopDrive);
BENCHMARK(BM_OperationStep_Kelly);

// The replacement pair is malloc and free underneath; GCC cannot see that
// through the inlined operators and warns about the pairing.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
