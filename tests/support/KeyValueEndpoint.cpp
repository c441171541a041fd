/*
 * Gives tests their own hiredis connection to the Redis server on this machine, and ports on which
 * the simulator's link cannot get through. Each key call connects, sends one command, judges it by
 * the reply type and frees reply and connection. PointLinkAt moves only the link, for instance to
 * a port from ClosedPort, until RestoreEndpoint; the key calls here stay on kRedisPort.
 */
#include "support/KeyValueEndpoint.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <hiredis/hiredis.h>

#include "core/RedisLink.h"

namespace TestSupport {
namespace {
redisContext* Connect() {
  timeval timeout{2, 0};
  redisContext* c = redisConnectWithTimeout("127.0.0.1", kRedisPort, timeout);
  // A failed connect can still return a context, which has to be freed; callers see null for both
  // kinds of failure.
  if (c != nullptr && c->err != 0) {
    redisFree(c);
    return nullptr;
  }
  return c;
}

// A null b means a command with one argument. Each %s becomes one whole argument, so spaces do not
// split a value, but c_str() ends it at the first zero byte.
redisReply* Command(redisContext* c, const char* format, const std::string& a, const std::string* b) {
  void* r = b ? redisCommand(c, format, a.c_str(), b->c_str()) : redisCommand(c, format, a.c_str());
  return static_cast<redisReply*>(r);
}
}  // namespace

void PointLinkAt(int port) { RedisLinkEndpoint::port = port; }
void RestoreEndpoint() { RedisLinkEndpoint::port = kRedisPort; }

int ClosedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return 1;  // privileged and unused here
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one, which getsockname reads back. The socket never listens
  // and is closed, so the number is returned with no listener of ours behind it.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  int port = 1;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
    port = ntohs(addr.sin_port);
  ::close(fd);
  return port;
}

// Both sockets stay open as members, and accept is never called, so the waiting connection keeps
// its place in the queue. The port is stored last: if a step fails, port_ keeps its initial value.
UnacceptedPort::UnacceptedPort() {
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  // A backlog of 0 holds one connection; the one made here fills it.
  if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listenFd_, 0) != 0 || ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
    return;
  queuedFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (queuedFd_ < 0 || ::connect(queuedFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return;
  // The queue is full once the listener reports the connection waiting.
  pollfd p{listenFd_, POLLIN, 0};
  if (::poll(&p, 1, 2000) == 1) port_ = ntohs(addr.sin_port);
}

UnacceptedPort::~UnacceptedPort() {
  if (queuedFd_ >= 0) ::close(queuedFd_);
  if (listenFd_ >= 0) ::close(listenFd_);
}

bool RedisServerAnswers(std::string& why) {
  timeval timeout{2, 0};
  // Connects by itself because Connect() would drop the error text wanted in why.
  redisContext* c = redisConnectWithTimeout("127.0.0.1", kRedisPort, timeout);
  if (c == nullptr) {
    why = "no context";
    return false;
  }
  if (c->err != 0) {
    why = c->errstr;
    redisFree(c);
    return false;
  }
  auto* r = static_cast<redisReply*>(redisCommand(c, "PING"));
  bool ok = r != nullptr && r->type == REDIS_REPLY_STATUS;
  // Without a reply the reason is in the context, so it is copied before redisFree.
  if (!ok) why = r ? "unexpected PING reply" : c->errstr;
  if (r) freeReplyObject(r);
  redisFree(c);
  return ok;
}

bool RedisGet(const std::string& key, std::string& value) {
  redisContext* c = Connect();
  if (c == nullptr) return false;
  redisReply* r = Command(c, "GET %s", key, nullptr);
  bool ok = r != nullptr && r->type == REDIS_REPLY_STRING;
  // Copied by length, which keeps zero bytes, and before the reply is freed. An absent key gives a
  // nil reply and so false.
  if (ok) value.assign(r->str, r->len);
  if (r) freeReplyObject(r);
  redisFree(c);
  return ok;
}

bool RedisSet(const std::string& key, const std::string& value) {
  redisContext* c = Connect();
  if (c == nullptr) return false;
  redisReply* r = Command(c, "SET %s %s", key, &value);
  bool ok = r != nullptr && r->type == REDIS_REPLY_STATUS;
  if (r) freeReplyObject(r);
  redisFree(c);
  return ok;
}

bool RedisDel(const std::string& key) {
  redisContext* c = Connect();
  if (c == nullptr) return false;
  redisReply* r = Command(c, "DEL %s", key, nullptr);
  // DEL replies with the number of keys removed, so an absent key (0) also counts as success.
  bool ok = r != nullptr && r->type == REDIS_REPLY_INTEGER;
  if (r) freeReplyObject(r);
  redisFree(c);
  return ok;
}

}  // namespace TestSupport
