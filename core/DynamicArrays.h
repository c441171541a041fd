// Growable 1-based arrays of the hydraulics: mud-element lists, gas pockets,
// section tables. Every operation keeps exactly the observable behaviour of an
// array that is reallocated to its new length on each change; the storage may
// keep spare capacity, which no caller can see.
#pragma once

#include <cstdint>
#include <vector>

#include "core/CoreTypes.h"

template <typename T>
struct DynamicArrayType {
  std::vector<T> Array;   // elements 1..Length() are Array[0..Length()-1]
  bool allocated = false; // unallocated at start and after Empty

  // Element k, 1 <= k <= Length(); callers read and overwrite in place.
  T& operator()(int k) {
    Core::CheckIndex(k, 1, Length());
    return Array[static_cast<std::size_t>(k - 1)];
  }
  const T& operator()(int k) const {
    Core::CheckIndex(k, 1, Length());
    return Array[static_cast<std::size_t>(k - 1)];
  }

  T First() const { return Array.empty() ? T{} : Array.front(); }
  T Last() const { return Array.empty() ? T{} : Array.back(); }
  std::int32_t Length() const { return static_cast<std::int32_t>(Array.size()); }
  bool IsAllocated() const { return allocated; }

  void Add(T value) {
    Array.push_back(value);
    allocated = true;
  }
  void AddToFirst(T value) {
    Array.insert(Array.begin(), value);
    allocated = true;
  }
  // Inserts at index; index <= 0 does nothing, past the end appends.
  void AddTo(std::int32_t index, T value) {
    if (index <= 0) return;
    if (index > Length()) {
      Add(value);
      return;
    }
    Array.insert(Array.begin() + (index - 1), value);
  }
  // Removes element index when 1 <= index <= Length(); removing the last
  // element leaves an allocated array of 0 elements.
  void Remove(std::int32_t index) {
    if (!allocated || index < 1 || index > Length()) return;
    Array.erase(Array.begin() + (index - 1));
  }
  void Empty() {
    Array.clear();
    allocated = false;
  }
};

using DynamicIntegerArrayType = DynamicArrayType<std::int32_t>;
using DynamicRealArrayType = DynamicArrayType<float>;
using DynamicDoubleArrayType = DynamicArrayType<double>;
using DynamicLogicalArrayType = DynamicArrayType<Logical>;

// The module forms of the operations, for code that reads them by module name
// (DynamicDoubleArray::AddToFirst(list, v)).
#define TORVIK_DYNAMIC_ARRAY_MODULE(Module, ArrayT, ElemT)                                   \
  namespace Module {                                                                         \
  inline ElemT First(const ArrayT& a) { return a.First(); }                                  \
  inline ElemT Last(const ArrayT& a) { return a.Last(); }                                    \
  inline std::int32_t Length(const ArrayT& a) { return a.Length(); }                         \
  inline void Add(ArrayT& a, ElemT v) { a.Add(v); }                                          \
  inline void AddToFirst(ArrayT& a, ElemT v) { a.AddToFirst(v); }                            \
  inline void AddTo(ArrayT& a, std::int32_t i, ElemT v) { a.AddTo(i, v); }                   \
  inline void Remove(ArrayT& a, std::int32_t i) { a.Remove(i); }                             \
  inline void Empty(ArrayT& a) { a.Empty(); }                                                \
  }

TORVIK_DYNAMIC_ARRAY_MODULE(DynamicIntegerArray, DynamicIntegerArrayType, std::int32_t)
TORVIK_DYNAMIC_ARRAY_MODULE(DynamicRealArray, DynamicRealArrayType, float)
TORVIK_DYNAMIC_ARRAY_MODULE(DynamicDoubleArray, DynamicDoubleArrayType, double)
TORVIK_DYNAMIC_ARRAY_MODULE(DynamicLogicalArray, DynamicLogicalArrayType, Logical)
#undef TORVIK_DYNAMIC_ARRAY_MODULE
