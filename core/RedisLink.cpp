// The key-value layer: one hiredis connection to the local server and the
// text of the last GET reply. A failed connection is never used and a missing
// or wrong reply is never dereferenced.
#include "core/RedisLink.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <hiredis/hiredis.h>

#include "core/CLinkage.h"

// The endpoint is fixed; only the test support points it elsewhere.
namespace RedisLinkEndpoint {
const char* host = "127.0.0.1";
int port = 6379;
}  // namespace RedisLinkEndpoint

namespace {
redisContext* context = nullptr;
bool usable = false;
bool lastOk = false;
char* replyText = nullptr;

void CloseContext() {
  if (context != nullptr) redisFree(context);
  context = nullptr;
  usable = false;
}

// A reply of NULL means the connection broke: it is not used again.
void ReportFailure(const char* command, const redisReply* reply) {
  if (reply == nullptr) {
    std::printf("Error: %s: %s\n", command, context->errstr[0] != '\0' ? context->errstr : "no reply");
    CloseContext();
  } else if (reply->type == REDIS_REPLY_ERROR) {
    std::printf("Error: %s: %.*s\n", command, static_cast<int>(reply->len), reply->str ? reply->str : "");
  } else if (reply->type == REDIS_REPLY_NIL) {
    std::printf("Error: %s: no value\n", command);
  } else {
    std::printf("Error: %s: unexpected reply\n", command);
  }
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
  context = redisConnect(RedisLinkEndpoint::host, RedisLinkEndpoint::port);
  if (context == nullptr) {
    std::printf("Can't allocate redis context\n");
    return;
  }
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
  auto* reply = static_cast<redisReply*>(redisCommand(context, "SET data %s", text));
  if (reply == nullptr || reply->type == REDIS_REPLY_ERROR || reply->type == REDIS_REPLY_NIL) {
    ReportFailure("SET data", reply);
  } else {
    std::printf("%zu chars written\n", n);
    lastOk = true;
  }
  if (reply != nullptr) freeReplyObject(reply);
}

char* getData(std::int32_t* length) {
  lastOk = false;
  std::free(replyText);
  replyText = nullptr;
  if (length != nullptr) *length = 0;
  if (!usable) return nullptr;
  auto* reply = static_cast<redisReply*>(redisCommand(context, "GET data"));
  if (reply == nullptr || reply->type != REDIS_REPLY_STRING) {
    ReportFailure("GET data", reply);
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
  if (reply != nullptr) freeReplyObject(reply);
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
