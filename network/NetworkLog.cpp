#include "network/NetworkLog.h"

namespace NetworkLog {

// The level-5 log routine does nothing with its message.
void Log5Log1(std::string_view /*message*/) {}

}  // namespace NetworkLog
