// One torque-and-drag step (the first call of every fluid-flow step) on the
// reference rig: 335 joints in the 10,000 ft well, and 1,000 joints in a
// 29,950 ft well, to show the cost grows with the joint count. The counter
// "allocs" is the number of heap allocations per step.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <cstdio>

#include "core/SimulationVariables.h"
#include "core/Simulator.h"
#include "drillstring/TorqueDrag.h"
#include "support/ReferenceRig.h"

namespace {

// The rig as the simulator starts it: the top drive made up to the string
// at 120 rpm, the string hanging off bottom, both pumps circulating.
void StartRig() {
  Simulator::Init_Modules();
  auto& s = data.State;
  s.unitySignals.TdsConnectionModes = 31;
  s.unitySignals.TdsElevatorModes = 33;
  s.unitySignals.Slips = 4;
  s.unitySignals.Ibop = 28;
  s.unitySignals.SafetyValve = 5;
  s.OperationScenario.KellyConnection = 5;
  s.OperationScenario.ElevatorConnection = 8;
  s.Drawworks.HookHeightOutput = 28.33f;  // stick-up 3.48 ft
  s.TopDrive.Rpm = 120.0f;
  s.MudSystem.StringFlowRate = 263.55;
  s.MudSystem.MudDensityAtBit = 10.0f;
  s.FluidFlow.PressureGauges(3) = 5367.0f;
}

void RunSteps(benchmark::State& state) {
  BenchSupport::SilencedStdout quiet;
  for (int k = 0; k < 10; ++k) TD_MainCalculations();
  const long before = BenchSupport::Allocations();
  for (auto _ : state) {
    TD_MainCalculations();
    benchmark::DoNotOptimize(data.State.TorqueDrag.HookLoad);
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(BenchSupport::Allocations() - before), benchmark::Counter::kAvgIterations);
  state.counters["joints"] = data.State.TorqueDrag.ElementCount;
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
  auto& pipe = data.Configuration.StringConfiguration.StringConfigurationItems(5);
  pipe.NumberOfJoint = 965.0;
  pipe.ComponentLength = 965.0 * 30.0;
  auto& item = data.Configuration.Path.Items(1);
  item.TotalLength = item.MeasuredDepth = item.TotalVerticalDepth = 29950.0;
  data.Configuration.Formations(6).Thickness = 30000.0;
  StartRig();
  RunSteps(state);
}
BENCHMARK(BM_TorqueDragStep_1000Joints);

}  // namespace
