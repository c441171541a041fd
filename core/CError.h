// Error hooks: each routine forwards its message (and value) to the callback
// subscribed for it, and does nothing without one. Stopping, if any, is the
// subscriber's decision; the caller's step goes on.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/CLinkage.h"
#include "core/CoreTypes.h"

namespace CError {

struct SubscriptionsType {
  MessageCallback ErrorStop = nullptr;
  MessageIntCallback ErrorStopInt = nullptr;
  MessageFloatCallback ErrorStopFloat = nullptr;
  MessageDoubleCallback ErrorStopDouble = nullptr;
  MessageBoolCallback ErrorStopBool = nullptr;
  MessageCallback ErrorMessage = nullptr;
  MessageIntCallback ErrorMessageInt = nullptr;
  MessageFloatCallback ErrorMessageFloat = nullptr;
  MessageDoubleCallback ErrorMessageDouble = nullptr;
  MessageBoolCallback ErrorMessageBool = nullptr;
};

extern SubscriptionsType Subscriptions;

void ErrorStop1(std::string_view message);
void ErrorStop2(std::string_view message, std::int32_t value);
void ErrorStop3(std::string_view message, float value);
void ErrorStop4(std::string_view message, double value);
void ErrorStop5(std::string_view message, Logical value);

void Error1(std::string_view message);
void Error2(std::string_view message, std::int32_t value);
void Error3(std::string_view message, float value);
void Error4(std::string_view message, double value);
void Error5(std::string_view message, Logical value);

}  // namespace CError
