#include "core/Printer.h"

#include <charconv>
#include <cstdio>

namespace Printer {

void Raw(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
}

std::string Item(double value) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

std::string Item(float value) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

std::string Item(std::int32_t value) { return std::to_string(value); }
std::string Item(Logical value) { return value.IsTrue() ? "T" : "F"; }

}  // namespace Printer
