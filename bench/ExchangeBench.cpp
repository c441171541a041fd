// The state-document exchange on the initial image: the full pass, and each
// of its parts alone in the same run (connect and close, build the tree, its
// text form, a plain SET plus GET of the same text, one parse, the file step
// as the driver does it and as a rewrite in place), so the pass's overhead
// over its parts can be read off; and the reader on a flat object against an
// array of the same size, which must cost about the same.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <hiredis/hiredis.h>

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
  BenchSupport::SilencedStdout quiet;
  for (auto _ : state) {
    if (!Simulator::Simulate()) {
      state.SkipWithError("the pass failed");
      break;
    }
  }
}
BENCHMARK(BM_SimulatePass);

void BM_BuildAndDump(benchmark::State& state) {
  for (auto _ : state) {
    std::string text = JsonDocument::Dump(BuildRoot());
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_BuildAndDump);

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

// The pass's file step: the text form of the tree read back, then the whole
// file replaced through a temporary file and a rename.
void BM_DumpAndReplaceFile(benchmark::State& state) {
  const Json tree = BuildRoot();
  std::string reason;
  for (auto _ : state) {
    if (!JsonDocument::WriteFile(tree, "test.json", reason)) {
      state.SkipWithError(("cannot write test.json: " + reason).c_str());
      break;
    }
  }
}
BENCHMARK(BM_DumpAndReplaceFile);

// The same text truncated into the existing file and written in place, as
// the file step did before (a reader could see it half written).
void BM_DumpAndRewriteInPlace(benchmark::State& state) {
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
BENCHMARK(BM_DumpAndRewriteInPlace);

constexpr int kMembers = 40000;

// {"m0": 0, "m1": 1, ...}: one object of kMembers members.
std::string FlatObjectText() {
  std::string text = "{";
  for (int i = 0; i < kMembers; ++i) text += (i ? ", \"m" : "\"m") + std::to_string(i) + "\": " + std::to_string(i);
  return text + "}";
}

// [{"m0": 0}, {"m1": 1}, ...]: the same members, one per object.
std::string ArrayOfObjectsText() {
  std::string text = "[";
  for (int i = 0; i < kMembers; ++i) text += (i ? ", {\"m" : "{\"m") + std::to_string(i) + "\": " + std::to_string(i) + "}";
  return text + "]";
}

void ParseText(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    Json tree;
    if (!JsonDocument::Parse(text, tree)) {
      state.SkipWithError("the text did not parse");
      break;
    }
    benchmark::DoNotOptimize(tree);
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_ParseFlatObject40000(benchmark::State& state) { ParseText(state, FlatObjectText()); }
BENCHMARK(BM_ParseFlatObject40000);

void BM_ParseArrayOf40000Objects(benchmark::State& state) { ParseText(state, ArrayOfObjectsText()); }
BENCHMARK(BM_ParseArrayOf40000Objects);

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
