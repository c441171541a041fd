// The state-document exchange on the initial image: the full pass, and each
// of its parts alone in the same run (connect and close, build the tree,
// serialise, a plain SET plus GET of the same text, one parse, one file
// write), so the pass's overhead over its parts can be read off.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <hiredis/hiredis.h>

#include "bench/SilencedStdout.h"
#include "core/CLinkage.h"
#include "core/JsonDocument.h"
#include "core/RedisLink.h"
#include "core/Simulator.h"

namespace {

using JsonDocument::Json;

Json BuildRoot() {
  Json root = Json::object();
  Simulator::AddDocumentMembers(root);
  return root;
}

bool ServerAnswers() {
  redisContext* c = redisConnect("127.0.0.1", 6379);
  bool ok = c != nullptr && c->err == 0;
  if (c) redisFree(c);
  return ok;
}

void BM_SimulatePass(benchmark::State& state) {
  if (!ServerAnswers()) return state.SkipWithError("no Redis server on 127.0.0.1:6379");
  SilencedStdout quiet;
  for (auto _ : state) {
    if (!Simulator::Simulate()) {
      state.SkipWithError("the pass failed");
      break;
    }
  }
}
BENCHMARK(BM_SimulatePass);

void BM_Serialise(benchmark::State& state) {
  for (auto _ : state) {
    std::string text = JsonDocument::Dump(BuildRoot());
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_Serialise);

void BM_BuildTree(benchmark::State& state) {
  for (auto _ : state) {
    Json root = BuildRoot();
    benchmark::DoNotOptimize(root);
  }
}
BENCHMARK(BM_BuildTree);

void BM_DumpText(benchmark::State& state) {
  const Json root = BuildRoot();
  for (auto _ : state) {
    std::string text = JsonDocument::Dump(root);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_DumpText);

void BM_ConnectClose(benchmark::State& state) {
  if (!ServerAnswers()) return state.SkipWithError("no Redis server on 127.0.0.1:6379");
  for (auto _ : state) {
    initConnection();
    deallocData();
  }
}
BENCHMARK(BM_ConnectClose);

// The plain client doing what the pass asks of the server, on one connection.
void BM_PlainSetGet(benchmark::State& state) {
  redisContext* c = redisConnect("127.0.0.1", 6379);
  if (c == nullptr || c->err != 0) {
    if (c) redisFree(c);
    return state.SkipWithError("no Redis server on 127.0.0.1:6379");
  }
  const std::string text = JsonDocument::Dump(BuildRoot());
  for (auto _ : state) {
    freeReplyObject(redisCommand(c, "SET data %s", text.c_str()));
    auto* r = static_cast<redisReply*>(redisCommand(c, "GET data"));
    if (r == nullptr) {
      state.SkipWithError("GET data gave no reply");
      break;
    }
    benchmark::DoNotOptimize(r->len);
    freeReplyObject(r);
  }
  redisFree(c);
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_PlainSetGet);

void BM_Parse(benchmark::State& state) {
  const std::string text = JsonDocument::Dump(BuildRoot());
  for (auto _ : state) {
    Json tree;
    bool ok = JsonDocument::Parse(text, tree);
    benchmark::DoNotOptimize(ok);
  }
}
BENCHMARK(BM_Parse);

// The pass's file step: the text form of the tree read back, then its write.
void BM_FileWrite(benchmark::State& state) {
  const Json tree = BuildRoot();
  for (auto _ : state) {
    std::string text = JsonDocument::Dump(tree);
    std::FILE* f = std::fopen("test.json", "wb");
    if (f == nullptr) {
      state.SkipWithError("cannot write test.json");
      break;
    }
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
}
BENCHMARK(BM_FileWrite);

}  // namespace

// Runs in a temporary working directory, so "test.json" lands there.
int main(int argc, char** argv) {
  std::string dir = (std::filesystem::temp_directory_path() / "torvik-bench-XXXXXX").string();
  if (::mkdtemp(dir.data()) == nullptr) return 1;
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::current_path(old);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return 0;
}
