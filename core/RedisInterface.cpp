/*
 * Passes text between string views and the C link, and takes success from the link's flag for its
 * last command.
 */
#include "core/RedisInterface.h"

#include <cstdint>
#include <string>

#include "core/CLinkage.h"
#include "core/RedisLink.h"

namespace RedisInterface {

bool SetData(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // setData needs a terminating NUL, which a view does not promise.
  std::string terminated(text);
  setData(terminated.c_str());
  return RedisLink::LastCommandSucceeded();
}

bool GetData(std::string_view& text) {
  std::int32_t length = 0;
  const char* reply = getData(&length);
  if (reply == nullptr || !RedisLink::LastCommandSucceeded()) {
    text = std::string_view();
    return false;
  }
  text = std::string_view(reply, static_cast<std::size_t>(length));
  return true;
}

}  // namespace RedisInterface
