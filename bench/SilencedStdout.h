// Sends a benchmark's standard output (diagnostic lines of the code under
// measure) to /dev/null while it lives.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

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
