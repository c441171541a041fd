// The one change rule of the operation setters: a field is stored, and its
// side effects run, only when the new value differs. A single-precision NaN
// always differs; logicals differ by their truth value.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/CoreTypes.h"
#include "core/Printer.h"

namespace OperationChange {

inline bool Store(std::int32_t& field, std::int32_t value) {
  if (field == value) return false;
  field = value;
  return true;
}

inline bool Store(float& field, float value) {
  if (field == value) return false;  // false for a NaN on either side
  field = value;
  return true;
}

inline bool Store(Logical& field, Logical value) {
  if (field.IsTrue() == value.IsTrue()) return false;
  field = value;
  return true;
}

// Stores on change and prints the label with the new value.
template <typename T, typename V>
void StoreAndPrint(T& field, V value, std::string_view label) {
  if (Store(field, T(value))) Printer::LabelValue(label, field);
}

}  // namespace OperationChange
