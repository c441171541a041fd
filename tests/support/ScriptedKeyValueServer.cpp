#include "support/ScriptedKeyValueServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace TestSupport {
namespace {
constexpr int kPollMs = 5000;  // bounds every wait of the stand-in

// One complete command of the request protocol at the front of buf: its
// first word and its length in bytes, or 0 when incomplete.
std::size_t ParseCommand(const std::string& buf, std::string& name) {
  if (buf.empty() || buf[0] != '*') return 0;
  std::size_t pos = buf.find("\r\n");
  if (pos == std::string::npos) return 0;
  long count = std::strtol(buf.c_str() + 1, nullptr, 10);
  pos += 2;
  for (long i = 0; i < count; ++i) {
    if (pos >= buf.size() || buf[pos] != '$') return 0;
    std::size_t end = buf.find("\r\n", pos);
    if (end == std::string::npos) return 0;
    long len = std::strtol(buf.c_str() + pos + 1, nullptr, 10);
    std::size_t start = end + 2;
    if (start + static_cast<std::size_t>(len) + 2 > buf.size()) return 0;
    if (i == 0) name = buf.substr(start, static_cast<std::size_t>(len));
    pos = start + static_cast<std::size_t>(len) + 2;
  }
  return pos;
}

// Reads and ignores whatever comes until the client closes (bounded, so a
// client that never gives up cannot keep the test waiting).
void HoldUntilClosed(int fd) {
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, kPollMs) <= 0) return;
    char chunk[4096];
    if (::recv(fd, chunk, sizeof chunk, 0) <= 0) return;
  }
}
}  // namespace

ScriptedKeyValueServer::ScriptedKeyValueServer(std::vector<std::string> replies) : script(std::move(replies)) {
  listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  if (listenFd < 0 || ::bind(listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listenFd, 1) != 0 || ::getsockname(listenFd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
    return;
  port = ntohs(addr.sin_port);
  worker = std::thread([this] { Serve(); });
}

ScriptedKeyValueServer::~ScriptedKeyValueServer() { Stop(); }

void ScriptedKeyValueServer::Stop() {
  if (worker.joinable()) worker.join();
  if (listenFd >= 0) ::close(listenFd);
  listenFd = -1;
}

std::vector<std::string> ScriptedKeyValueServer::Commands() {
  Stop();
  return received;
}

void ScriptedKeyValueServer::Serve() {
  pollfd lp{listenFd, POLLIN, 0};
  if (::poll(&lp, 1, kPollMs) <= 0) return;
  int fd = ::accept(listenFd, nullptr, nullptr);
  if (fd < 0) return;
  std::string buf;
  std::size_t next = 0;
  while (next < script.size()) {
    std::string name;
    std::size_t used = ParseCommand(buf, name);
    if (used == 0) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, kPollMs) <= 0) break;
      char chunk[4096];
      ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
      if (n <= 0) break;
      buf.append(chunk, static_cast<std::size_t>(n));
      continue;
    }
    buf.erase(0, used);
    received.push_back(name);
    const std::string& reply = script[next++];
    if (reply.empty()) break;  // drop the connection instead of answering
    if (reply == Silence) {
      HoldUntilClosed(fd);
      break;
    }
    if (::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL) < 0) break;
  }
  ::close(fd);
}

}  // namespace TestSupport
