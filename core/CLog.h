// Five log channels. The log routines return at once and call nothing,
// whatever is subscribed; the subscriptions only store their callbacks.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/CLinkage.h"
#include "core/CoreTypes.h"

// One channel's callbacks, one slot per value form; null means nothing is subscribed.
struct LogSubscriptionsType {
  MessageCallback Message = nullptr;
  MessageIntCallback MsgInt = nullptr;
  MessageFloatCallback MsgFloat = nullptr;
  MessageDoubleCallback MsgDouble = nullptr;
  // Takes the logical as a 4-byte word by address, not as a bool.
  MessageBoolCallback MsgBool = nullptr;
};

// With n = 2 this declares CLog2::Subscriptions and defines CLog2::Log2Log1 to Log2Log5. The empty
// bodies still leave a call's arguments to be evaluated. The Log5 form accepts a bool through
// Logical, but a whole number does not compile.
#define TORVIK_LOG_CHANNEL(n)                                                 \
  namespace CLog##n {                                                         \
  extern LogSubscriptionsType Subscriptions;                                  \
  inline void Log##n##Log1(std::string_view) {}                               \
  inline void Log##n##Log2(std::string_view, std::int32_t) {}                 \
  inline void Log##n##Log3(std::string_view, float) {}                        \
  inline void Log##n##Log4(std::string_view, double) {}                       \
  inline void Log##n##Log5(std::string_view, Logical) {}                      \
  }
TORVIK_LOG_CHANNEL(1)
TORVIK_LOG_CHANNEL(2)
TORVIK_LOG_CHANNEL(3)
TORVIK_LOG_CHANNEL(4)
TORVIK_LOG_CHANNEL(5)
#undef TORVIK_LOG_CHANNEL
