// Lists of network element numbers: a flow path from one end point to
// another, and the stack of the open-path search.
#pragma once

#include <cstdint>
#include <string>

#include "core/CoreTypes.h"
#include "core/DynamicArrays.h"

namespace CPath {

// A path is null (no storage) until something is added or copied into it; a
// path whose numbers were all removed is empty, not null.
struct Path {
  DynamicIntegerArrayType Items;  // flow order: start end point first

  // The display line to the path log; a null path logs nothing.
  void Display() const;
  // The display line to standard output: a blank, then 512 characters.
  void DisplayWrite() const;
  std::int32_t First() const;  // 0 for a null or empty path
  std::int32_t Last() const;   // 0 for a null or empty path
  std::int32_t Length() const;
  std::int32_t Get(std::int32_t i) const;  // -1 outside 1..Length or when null
  void Add(std::int32_t id);
  void Remove(std::int32_t i);
  // Deletes every number in lo..hi, keeping the order of the others.
  void Purge(std::int32_t lo, std::int32_t hi);
  // Becomes a copy of source's numbers; a null source changes nothing.
  void Copy(const Path& source);
  void MakeNull();
  Logical IsNull() const;
  // Same numbers in the same order; null counts as empty.
  Logical Equal(const Path& other) const;
  Logical Find(std::int32_t id) const;
};

inline constexpr std::size_t DisplayWidth = 512;

// "(first<=>last) : n1, n2, ... " blank-filled to DisplayWidth characters
// (cut there if longer). False for a null path, which has no line.
bool DisplayLine(const Path& path, std::string& line);

using DynamicPathArrayType = DynamicArrayType<Path>;

}  // namespace CPath

namespace CStack {

// The top of the stack is the last number of the path.
struct Stack : CPath::Path {
  void Clear();
  void Push(std::int32_t id);
  void Pop();  // drops the top; nothing on an empty or null stack
  Logical DoesHave(std::int32_t id) const;
};

}  // namespace CStack
