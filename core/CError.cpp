/*
 * Delivers error messages to callbacks that a host registers through the extern "C" functions at
 * the end. Subscriptions is the shared state: one slot for each pairing of severity (stop or plain
 * error) and value type. A report reads its slot and calls it at once on the caller's thread; with
 * an empty slot the message is dropped. The stop variants do not halt anything themselves, so
 * control returns to the caller if the callback returns.
 */
#include "core/CError.h"

namespace CError {

SubscriptionsType Subscriptions;

namespace {
// A string_view need not end in a zero byte, so callbacks receive the length and must not read
// past it.
std::int32_t Length(std::string_view message) { return static_cast<std::int32_t>(message.size()); }

void Call(MessageCallback cb, std::string_view message) {
  if (cb != nullptr) cb(message.data(), Length(message));
}
template <typename Cb, typename T>
void Call(Cb cb, std::string_view message, T value) {
  // The address is that of this function's own copy of the value, valid only during the call; a
  // callback that needs it later must copy it.
  if (cb != nullptr) cb(message.data(), &value, Length(message));
}
}  // namespace

void ErrorStop1(std::string_view message) { Call(Subscriptions.ErrorStop, message); }
void ErrorStop2(std::string_view message, std::int32_t value) { Call(Subscriptions.ErrorStopInt, message, value); }
void ErrorStop3(std::string_view message, float value) { Call(Subscriptions.ErrorStopFloat, message, value); }
void ErrorStop4(std::string_view message, double value) { Call(Subscriptions.ErrorStopDouble, message, value); }
void ErrorStop5(std::string_view message, Logical value) {
  // Passes the underlying word, so the callback gets a pointer to that word and not to a Logical.
  Call(Subscriptions.ErrorStopBool, message, value.word);
}

void Error1(std::string_view message) { Call(Subscriptions.ErrorMessage, message); }
void Error2(std::string_view message, std::int32_t value) { Call(Subscriptions.ErrorMessageInt, message, value); }
void Error3(std::string_view message, float value) { Call(Subscriptions.ErrorMessageFloat, message, value); }
void Error4(std::string_view message, double value) { Call(Subscriptions.ErrorMessageDouble, message, value); }
void Error5(std::string_view message, Logical value) {
  Call(Subscriptions.ErrorMessageBool, message, value.word);
}

}  // namespace CError

extern "C" {
// A null callback clears the subscription.
void SubscribeErrorStop(MessageCallback cb) { CError::Subscriptions.ErrorStop = cb; }
// Each slot holds one pointer, so subscribing again replaces the earlier callback.
void SubscribeErrorStopInt(MessageIntCallback cb) { CError::Subscriptions.ErrorStopInt = cb; }
void SubscribeErrorStopFloat(MessageFloatCallback cb) { CError::Subscriptions.ErrorStopFloat = cb; }
void SubscribeErrorStopDouble(MessageDoubleCallback cb) { CError::Subscriptions.ErrorStopDouble = cb; }
void SubscribeErrorStopBool(MessageBoolCallback cb) { CError::Subscriptions.ErrorStopBool = cb; }
void SubscribeErrorMessage(MessageCallback cb) { CError::Subscriptions.ErrorMessage = cb; }
void SubscribeErrorMessageInt(MessageIntCallback cb) { CError::Subscriptions.ErrorMessageInt = cb; }
void SubscribeErrorMessageFloat(MessageFloatCallback cb) { CError::Subscriptions.ErrorMessageFloat = cb; }
void SubscribeErrorMessageDouble(MessageDoubleCallback cb) { CError::Subscriptions.ErrorMessageDouble = cb; }
void SubscribeErrorMessageBool(MessageBoolCallback cb) { CError::Subscriptions.ErrorMessageBool = cb; }
}
