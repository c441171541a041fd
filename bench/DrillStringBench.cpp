// One torque-and-drag step (the first call of every fluid-flow step) on the
// reference rig while drilling: its 335 joints, and the same string in 1,000
// joints, to show the cost grows with the joint count.
// The counter "allocs" is the number of heap allocations per step.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/SimulationVariables.h"
#include "core/Simulator.h"
#include "drillstring/TorqueDrag.h"
#include "operations/COperationScenariosSettings.h"
#include "support/ReferenceRig.h"

namespace {

// A working directory of its own holding the bit data file, while it lives.
struct BitFileDirectory {
  std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::path dir;
  BitFileDirectory() {
    std::string templ = (std::filesystem::temp_directory_path() / "torvik-bench-XXXXXX").string();
    dir = ::mkdtemp(templ.data());
    std::filesystem::current_path(dir);
    ReferenceRig::WriteBitDatabase();
  }
  ~BitFileDirectory() {
    std::filesystem::current_path(old);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

// The rig as the simulator starts it, then drilling: the top drive made up
// at 120 rpm, slacked off 2.25 ft past touching bottom (30,000 lb on bit),
// both pumps circulating 10 ppg mud.
void StartRig() {
  Simulator::Init_Modules();
  COperationScenariosSettings::SetDefaultValues();
  auto& s = data.State;
  s.unitySignals.TdsConnectionModes = 31;
  s.unitySignals.Slips = 4;
  s.Drawworks.HookHeightOutput = 24.85f + 0.75f;  // stick-up 0.75 ft
  s.TopDrive.Rpm = 120.0f;
  s.MudSystem.StringFlowRate = 263.55;
  s.MudSystem.MudDensityAtBit = 10.0f;
  s.FluidFlow.PressureGauges(3) = 5367.0f;
}

void RunSteps(benchmark::State& state) {
  BenchSupport::SilencedStdout quiet;
  BitFileDirectory bitFile;
  for (int k = 0; k < 10; ++k) TD_MainCalculations();
  // Every step drills from the same hole with the same bit, so the load and
  // rate stay those of the example however many steps the run takes.
  auto& td = data.State.TorqueDrag;
  const TD_WellSection bottom = td.WellSections(td.WellSectionCount);
  const double depth = td.TotalDepth, vertical = td.TotalVerticalDepth;
  const long before = BenchSupport::Allocations();
  for (auto _ : state) {
    TD_MainCalculations();
    benchmark::DoNotOptimize(td.HookLoad);
    td.WellSections(td.WellSectionCount) = bottom;
    td.TotalDepth = depth;
    td.TotalVerticalDepth = vertical;
    data.State.ROP.ToothWear = 0.0;
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(BenchSupport::Allocations() - before), benchmark::Counter::kAvgIterations);
  state.counters["joints"] = data.State.TorqueDrag.ElementCount;
  state.counters["rop"] = data.State.ROP.Rop;
}

void BM_TorqueDragStep_335Joints(benchmark::State& state) {
  data = SimulationVariables::DataType{};
  ReferenceRig::Load();
  StartRig();
  RunSteps(state);
}
BENCHMARK(BM_TorqueDragStep_335Joints);

void BM_TorqueDragStep_1000Joints(benchmark::State& state) {
  data = SimulationVariables::DataType{};
  ReferenceRig::Load();
  // The same 9,000 ft of drill pipe in 965 shorter joints.
  auto& pipe = data.Configuration.StringConfiguration.StringConfigurationItems(5);
  pipe.NumberOfJoint = 965.0;
  pipe.LengthPerJoint = 9000.0 / 965.0;
  StartRig();
  RunSteps(state);
}
BENCHMARK(BM_TorqueDragStep_1000Joints);

}  // namespace
