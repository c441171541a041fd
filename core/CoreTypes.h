// Core value types of the state record: the 4-byte logical, fixed-length
// character fields and 1-based arrays.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Core {

// Index check of the 1-based arrays; active in the sanitizer build, where an
// off-by-one must fail a test instead of corrupting a neighbouring field.
[[noreturn]] inline void IndexOutOfRange(long index, long lower, long upper) {
  std::fprintf(stderr, "1-based index %ld outside %ld..%ld\n", index, lower, upper);
  std::abort();
}

inline void CheckIndex([[maybe_unused]] long index, [[maybe_unused]] long lower,
                       [[maybe_unused]] long upper) {
#if defined(TORVIK_CHECKED_ARRAYS)
  if (index < lower || index > upper) IndexOutOfRange(index, lower, upper);
#endif
}

}  // namespace Core

// 4-byte logical word: -1 is true, 0 is false; readers test the lowest bit.
// It never turns into an integer by itself (that would give 1 for true), and
// a plain bool stores -1 or 0.
struct Logical {
  std::int32_t word = 0;

  constexpr Logical() = default;
  constexpr Logical(bool value) : word(value ? -1 : 0) {}  // NOLINT: implicit on purpose
  // A whole number is a word, not a truth value: going through bool would
  // make 2 true. Words are stored with FromWord.
  template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
  Logical(T) = delete;
  static constexpr Logical FromWord(std::int32_t w) {
    Logical l;
    l.word = w;
    return l;
  }
  constexpr explicit operator bool() const { return (word & 1) != 0; }
  constexpr bool IsTrue() const { return (word & 1) != 0; }
  constexpr std::int32_t Word() const { return word; }
};
static_assert(sizeof(Logical) == 4);

// Fixed-length character field, blank-filled like a record's text field.
template <std::size_t N>
struct FixedString {
  std::array<char, N> chars;

  constexpr FixedString() { chars.fill(' '); }
  FixedString(std::string_view text) { Set(text); }  // NOLINT: implicit on purpose
  void Set(std::string_view text) {
    chars.fill(' ');
    std::copy_n(text.begin(), std::min(text.size(), N), chars.begin());
  }
  FixedString& operator=(std::string_view text) {
    Set(text);
    return *this;
  }
  std::string_view View() const { return std::string_view(chars.data(), N); }
  // The text without trailing blanks.
  std::string_view Trimmed() const {
    std::size_t n = N;
    while (n > 0 && chars[n - 1] == ' ') --n;
    return std::string_view(chars.data(), n);
  }
  friend bool operator==(const FixedString& a, const FixedString& b) { return a.chars == b.chars; }
};

// Fixed-size 1-based array: a(1) .. a(N).
template <typename T, int N>
struct Array1 {
  std::array<T, N> items{};

  T& operator()(int i) {
    Core::CheckIndex(i, 1, N);
    return items[static_cast<std::size_t>(i - 1)];
  }
  const T& operator()(int i) const {
    Core::CheckIndex(i, 1, N);
    return items[static_cast<std::size_t>(i - 1)];
  }
  static constexpr int Size() { return N; }
  T* begin() { return items.data(); }
  T* end() { return items.data() + N; }
  const T* begin() const { return items.data(); }
  const T* end() const { return items.data() + N; }
};

// Allocatable 1-based array: knows whether it is allocated, separately from
// being empty.
template <typename T>
struct AllocArray1 {
  std::vector<T> items;
  bool allocated = false;

  void Allocate(int n) {
    items.assign(static_cast<std::size_t>(std::max(n, 0)), T{});
    allocated = true;
  }
  void Deallocate() {
    items.clear();
    items.shrink_to_fit();
    allocated = false;
  }
  bool IsAllocated() const { return allocated; }
  int Size() const { return static_cast<int>(items.size()); }
  T& operator()(int i) {
    Core::CheckIndex(i, 1, Size());
    return items[static_cast<std::size_t>(i - 1)];
  }
  const T& operator()(int i) const {
    Core::CheckIndex(i, 1, Size());
    return items[static_cast<std::size_t>(i - 1)];
  }
  auto begin() { return items.begin(); }
  auto end() { return items.end(); }
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }
};

// Allocatable two-dimensional 1-based array, a(i, j) with i the fast index.
template <typename T>
struct AllocArray2 {
  std::vector<T> items;
  int rows = 0;
  int cols = 0;
  bool allocated = false;

  void Allocate(int n1, int n2) {
    rows = std::max(n1, 0);
    cols = std::max(n2, 0);
    items.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), T{});
    allocated = true;
  }
  void Deallocate() {
    items.clear();
    items.shrink_to_fit();
    rows = cols = 0;
    allocated = false;
  }
  bool IsAllocated() const { return allocated; }
  int Size(int dim) const { return dim == 1 ? rows : cols; }
  T& operator()(int i, int j) {
    Core::CheckIndex(i, 1, rows);
    Core::CheckIndex(j, 1, cols);
    return items[static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(j - 1) * rows];
  }
  const T& operator()(int i, int j) const {
    Core::CheckIndex(i, 1, rows);
    Core::CheckIndex(j, 1, cols);
    return items[static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(j - 1) * rows];
  }
};
