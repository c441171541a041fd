/*
 * Turns numbers and logicals into text and writes lines to stdout. Item goes through Copy to the
 * ItemText overload of the same type, so the string form and the buffer form cannot differ.
 */
#include "core/Printer.h"

#include <charconv>
#include <cstdio>

namespace Printer {

namespace {
// Shortest round-trip form of a real, decimal form of an integer.
template <typename T>
std::string_view Chars(T value, ItemBuffer& buffer) {
  // The 64 characters suffice: the shortest form of a double takes at most 24. No NUL is written,
  // so the length comes from r.ptr.
  const auto r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return {buffer.data(), static_cast<std::size_t>(r.ptr - buffer.data())};
}
template <typename T>
std::string Copy(T value) {
  ItemBuffer buffer;
  // The string must own its characters, because the buffer ends with this call.
  return std::string(ItemText(value, buffer));
}
}  // namespace

void Raw(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
}

std::string_view ItemText(double value, ItemBuffer& buffer) { return Chars(value, buffer); }
std::string_view ItemText(float value, ItemBuffer& buffer) { return Chars(value, buffer); }
std::string_view ItemText(std::int32_t value, ItemBuffer& buffer) { return Chars(value, buffer); }
// Views a literal, so the buffer stays untouched.
std::string_view ItemText(Logical value, ItemBuffer&) { return value.IsTrue() ? "T" : "F"; }

std::string Item(double value) { return Copy(value); }
std::string Item(float value) { return Copy(value); }
std::string Item(std::int32_t value) { return Copy(value); }
std::string Item(Logical value) { return Copy(value); }

void Line(std::string_view label, std::string_view value) {
  std::fputc(' ', stdout);
  std::fwrite(label.data(), 1, label.size(), stdout);
  std::fwrite(value.data(), 1, value.size(), stdout);
  std::fputc('\n', stdout);
}

}  // namespace Printer
