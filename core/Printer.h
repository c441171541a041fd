// Diagnostic lines on standard output, written through C stdio so they keep
// their order with the key-value layer's own lines. A line is list-directed:
// one leading blank, then the items separated by blanks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/CoreTypes.h"

namespace Printer {

// Writes text and a newline, as is.
void Raw(std::string_view text);

// Item forms of a list-directed line.
std::string Item(std::string_view text);
std::string Item(const char* text);
std::string Item(double value);
std::string Item(float value);
std::string Item(std::int32_t value);
std::string Item(Logical value);  // T or F

// One list-directed line: " " then the items, blank-separated.
template <typename... Items>
void Line(const Items&... items) {
  std::string text = " ";
  bool first = true;
  ((text += (first ? "" : " "), text += Item(items), first = false), ...);
  Raw(text);
}

// The common "label=" value line.
template <typename V>
void LabelValue(std::string_view label, const V& value) {
  Raw(" " + std::string(label) + Item(value));
}

}  // namespace Printer
