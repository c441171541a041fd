// The key-value layer: one hiredis connection to the local server and the
// text of the last GET reply. A failed connection is never used, a missing
// or wrong reply is never dereferenced, and no wait on the server lasts
// longer than the link's time limit.
#include "core/RedisLink.h"

#include <sys/time.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <hiredis/hiredis.h>

#include "core/CLinkage.h"

namespace RedisLinkEndpoint {
const char* host = "127.0.0.1";
int port = 6379;
}  // namespace RedisLinkEndpoint

namespace {
constexpr timeval kTimeout{RedisLink::TimeoutSeconds, 0};

redisContext* context = nullptr;
bool usable = false;
bool lastOk = false;
char* replyText = nullptr;

void CloseContext() {
  if (context != nullptr) redisFree(context);
  context = nullptr;
  usable = false;
}

// One command on the connection. A NULL reply means the connection broke or
// timed out; `err` keeps errno as the command left it, to tell the two apart.
redisReply* Command(int& err, const char* format, const char* argument = nullptr) {
  errno = 0;
  void* reply = argument != nullptr ? redisCommand(context, format, argument) : redisCommand(context, format);
  err = errno;
  return static_cast<redisReply*>(reply);
}

// Prints why a command failed. It leaves the connection alone: the caller
// closes it when the reply is NULL.
void ReportFailure(const char* command, const redisReply* reply, int err) {
  if (reply == nullptr) {
    // A blocking read past the socket's time limit ends in EAGAIN.
    if (context->err == REDIS_ERR_IO && (err == EAGAIN || err == EWOULDBLOCK))
      std::printf("Error: %s: no reply within %d s\n", command, RedisLink::TimeoutSeconds);
    else
      std::printf("Error: %s: %s\n", command, context->errstr[0] != '\0' ? context->errstr : "no reply");
  } else if (reply->type == REDIS_REPLY_ERROR) {
    std::printf("Error: %s: %.*s\n", command, static_cast<int>(reply->len), reply->str ? reply->str : "");
  } else if (reply->type == REDIS_REPLY_NIL) {
    std::printf("Error: %s: no value\n", command);
  } else {
    std::printf("Error: %s: unexpected reply\n", command);
  }
}

// A SET is stored only when the server says so: the status reply "OK".
bool Acknowledged(const redisReply* reply) {
  return reply != nullptr && reply->type == REDIS_REPLY_STATUS && reply->len == 2 &&
         std::memcmp(reply->str, "OK", 2) == 0;
}
}  // namespace

namespace RedisLink {
bool ConnectionUsable() { return usable; }
bool LastCommandSucceeded() { return lastOk; }
}  // namespace RedisLink

extern "C" {

void initConnection(void) {
  CloseContext();
  lastOk = false;
  context = redisConnectWithTimeout(RedisLinkEndpoint::host, RedisLinkEndpoint::port, kTimeout);
  if (context == nullptr) {
    std::printf("Can't allocate redis context\n");
    return;
  }
  // The connect's limit covers the connect alone; commands get their own.
  if (context->err == 0) redisSetTimeout(context, kTimeout);
  if (context->err != 0) {
    std::printf("Error: %s\n", context->errstr);
    CloseContext();
    return;
  }
  usable = true;
}

void setData(const char* text) {
  lastOk = false;
  if (text == nullptr || !usable) return;
  std::size_t n = std::strlen(text);
  int err = 0;
  redisReply* reply = Command(err, "SET data %s", text);
  if (Acknowledged(reply)) {
    std::printf("%zu chars written\n", n);
    lastOk = true;
  } else {
    ReportFailure("SET data", reply, err);
  }
  if (reply != nullptr)
    freeReplyObject(reply);
  else
    CloseContext();
}

char* getData(std::int32_t* length) {
  lastOk = false;
  std::free(replyText);
  replyText = nullptr;
  if (length != nullptr) *length = 0;
  if (!usable) return nullptr;
  int err = 0;
  redisReply* reply = Command(err, "GET data");
  if (reply == nullptr || reply->type != REDIS_REPLY_STRING) {
    ReportFailure("GET data", reply, err);
  } else {
    replyText = static_cast<char*>(std::malloc(reply->len + 1));
    if (replyText == nullptr) {
      std::printf("Error: GET data: out of memory\n");
    } else {
      std::memcpy(replyText, reply->str, reply->len);
      replyText[reply->len] = '\0';
      if (length != nullptr) *length = static_cast<std::int32_t>(reply->len);
      lastOk = true;
    }
  }
  if (reply != nullptr)
    freeReplyObject(reply);
  else
    CloseContext();
  return replyText;
}

void deallocData(void) {
  std::free(replyText);
  replyText = nullptr;
  CloseContext();
}

void addnums(const std::int32_t* a, const std::int32_t* b) {
  if (a == nullptr || b == nullptr) return;
  std::printf("sum of %i and %i is %i\n", *a, *b, *a + *b);
}

}  // extern "C"
