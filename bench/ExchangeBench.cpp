#include <benchmark/benchmark.h>

#include "core/JsonDocument.h"
#include "core/Simulator.h"

static void BM_Serialise(benchmark::State& state) {
  for (auto _ : state) {
    JsonDocument::Json root = JsonDocument::Json::object();
    Simulator::ConfigurationToJson(root);
    Simulator::WarningsToJson(root);
    Simulator::ProblemsToJson(root);
    Simulator::EquipmentsToJson(root);
    std::string text = JsonDocument::Dump(root);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_Serialise);

BENCHMARK_MAIN();
