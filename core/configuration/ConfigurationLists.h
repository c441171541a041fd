// The configuration's count-plus-array lists. The count says how many
// elements are valid; the array must never be read past its storage, so
// readers take the smaller of the two, and the one setter keeps them equal.
#pragma once

#include <algorithm>
#include <cstdint>

#include "core/CoreTypes.h"

namespace ConfigurationLists {

// Elements that may be read: min(count, size), never below 0.
template <typename T>
std::int32_t Length(std::int32_t count, const AllocArray1<T>& items) {
  return std::max<std::int32_t>(0, std::min<std::int32_t>(count, items.Size()));
}

// Sets the count to n (0 when n is 0 or less) and the array to exactly that
// many elements, keeping the elements that were already there.
template <typename T>
void Resize(std::int32_t& count, AllocArray1<T>& items, std::int32_t n) {
  count = std::max<std::int32_t>(n, 0);
  if (count == 0) {
    items.Deallocate();
    return;
  }
  AllocArray1<T> old = std::move(items);
  items.Allocate(count);
  const std::int32_t kept = std::min<std::int32_t>(count, old.Size());
  for (std::int32_t i = 1; i <= kept; ++i) items(i) = old(i);
}

}  // namespace ConfigurationLists
