// Diagnostic lines on standard output, written through C stdio so they keep
// their order with the key-value layer's own lines. A diagnostic line begins
// with one blank.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/CoreTypes.h"

namespace Printer {

// Writes text and a newline, as is.
void Raw(std::string_view text);

// Value forms of a diagnostic line.
std::string Item(double value);
std::string Item(float value);
std::string Item(std::int32_t value);
std::string Item(Logical value);  // T or F

// The same forms written into a buffer of the caller's, for lines printed
// every step, which must not touch the heap.
using ItemBuffer = std::array<char, 64>;
std::string_view ItemText(double value, ItemBuffer& buffer);
std::string_view ItemText(float value, ItemBuffer& buffer);
std::string_view ItemText(std::int32_t value, ItemBuffer& buffer);
std::string_view ItemText(Logical value, ItemBuffer& buffer);

// Writes a blank, the label, the value text and a newline.
void Line(std::string_view label, std::string_view value);

// The common "label=" value line.
template <typename V>
void LabelValue(std::string_view label, const V& value) {
  ItemBuffer buffer;
  Line(label, ItemText(value, buffer));
}

}  // namespace Printer
