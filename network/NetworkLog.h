// The valve network's log channel (the level-5 log of the core).
#pragma once

#include <string_view>

namespace NetworkLog {

// Passes one path display line to the level-5 log.
void Log5Log1(std::string_view message);

}  // namespace NetworkLog
