// Diagnostic lines on standard output, written through C stdio so they keep
// their order with the key-value layer's own lines. A diagnostic line begins
// with one blank.
#pragma once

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

// The common "label=" value line.
template <typename V>
void LabelValue(std::string_view label, const V& value) {
  Raw(" " + std::string(label) + Item(value));
}

}  // namespace Printer
