// State of the C key-value layer as the core sees it: whether the connection
// is usable and whether the last command got the reply it needed.
#pragma once

namespace RedisLink {

bool ConnectionUsable();
bool LastCommandSucceeded();

// Connecting and every command give up after this long, so a server that
// accepts and never answers fails the stage instead of hanging the program.
inline constexpr int TimeoutSeconds = 2;

}  // namespace RedisLink

// The endpoint is fixed at 127.0.0.1:6379; only the test support points the
// layer elsewhere.
namespace RedisLinkEndpoint {
extern const char* host;
extern int port;
}  // namespace RedisLinkEndpoint
