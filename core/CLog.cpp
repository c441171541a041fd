/*
 * Defines the five log channels' storage and the C-linkage routines that fill it. A subscription
 * overwrites one callback slot of its own channel, so a later subscriber replaces the earlier one
 * and a null pointer empties the slot.
 */
#include "core/CLog.h"

// The digit is pasted into both namespace and routine names: n = 3 gives CLog3::Subscriptions and
// SubscribeLog3MsgInt, which must match the declarations in CLinkage.h.
#define TORVIK_LOG_CHANNEL(n)                                                                   \
  namespace CLog##n {                                                                           \
  LogSubscriptionsType Subscriptions;                                                           \
  }                                                                                             \
  extern "C" {                                                                                  \
  void SubscribeLog##n##Message(MessageCallback cb) { CLog##n::Subscriptions.Message = cb; }    \
  void SubscribeLog##n##MsgInt(MessageIntCallback cb) { CLog##n::Subscriptions.MsgInt = cb; }   \
  void SubscribeLog##n##MsgFloat(MessageFloatCallback cb) { CLog##n::Subscriptions.MsgFloat = cb; } \
  void SubscribeLog##n##MsgDouble(MessageDoubleCallback cb) { CLog##n::Subscriptions.MsgDouble = cb; } \
  void SubscribeLog##n##MsgBool(MessageBoolCallback cb) { CLog##n::Subscriptions.MsgBool = cb; } \
  }
TORVIK_LOG_CHANNEL(1)
TORVIK_LOG_CHANNEL(2)
TORVIK_LOG_CHANNEL(3)
TORVIK_LOG_CHANNEL(4)
TORVIK_LOG_CHANNEL(5)
#undef TORVIK_LOG_CHANNEL
