// Shared pieces of the benchmarks: standard output silenced while a case
// runs, and a count of heap allocations.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace BenchSupport {

// Sends standard output to /dev/null while it lives.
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
  SilencedStdout(const SilencedStdout&) = delete;
  SilencedStdout& operator=(const SilencedStdout&) = delete;
};

// Heap allocations made by the program so far (every operator new counts).
long Allocations();

}  // namespace BenchSupport
