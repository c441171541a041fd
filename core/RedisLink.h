// State of the C key-value layer as the core sees it: whether the connection
// is usable and whether the last command got the reply it needed.
#pragma once

namespace RedisLink {

bool ConnectionUsable();
bool LastCommandSucceeded();

}  // namespace RedisLink
