// Test-only control of the key-value layer's endpoint, and the finder of the
// Redis server that the test command started (nothing here starts one).
#pragma once

#include <string>

#include "core/JsonDocument.h"

namespace TestSupport {

constexpr int kRedisPort = 6379;

// Points the layer at 127.0.0.1:port; RestoreEndpoint() goes back to 6379.
void PointLinkAt(int port);
void RestoreEndpoint();

// A loopback port on which nothing listens (bound, read and released).
int ClosedPort();

// A loopback port whose server never takes another connection: it listens,
// but its queue of connections waiting to be accepted is full, so the next
// client's handshake goes unanswered until the client gives up.
class UnacceptedPort {
 public:
  UnacceptedPort();
  ~UnacceptedPort();
  UnacceptedPort(const UnacceptedPort&) = delete;
  UnacceptedPort& operator=(const UnacceptedPort&) = delete;
  int Port() const { return port_; }

 private:
  int listenFd_ = -1;
  int queuedFd_ = -1;
  int port_ = 0;
};

// True when a server answers PING on 127.0.0.1:6379; otherwise why not.
bool RedisServerAnswers(std::string& why);

// Plain hiredis access to the server, beside the layer under test.
bool RedisGet(const std::string& key, std::string& value);
bool RedisSet(const std::string& key, const std::string& value);
bool RedisDel(const std::string& key);

}  // namespace TestSupport

// Fails the current test (never skips) when no server answers.
#define TORVIK_REQUIRE_REDIS()                                                         \
  do {                                                                                 \
    std::string why_;                                                                  \
    ASSERT_TRUE(::TestSupport::RedisServerAnswers(why_))                               \
        << "no Redis server on 127.0.0.1:6379 (" << why_ << "); the test command starts one"; \
  } while (0)
