/*
 * Implements the number list behind flow paths and the search stack, with positions counted from
 * 1. Each operation works on the one Items array, whose unallocated state is what makes a path
 * null. Stack adds no storage: it maps push, pop and lookup onto the path operations, so the
 * search can hand its stack to path code as a finished route.
 */
#include "network/CPath.h"

#include "core/Printer.h"
#include "core/CLog.h"

namespace CPath {

void Path::Display() const {
  std::string line;
  if (DisplayLine(*this, line)) CLog5::Log5Log1(line);
}

void Path::DisplayWrite() const {
  std::string line;
  if (DisplayLine(*this, line)) Printer::Raw(" " + line);
}

std::int32_t Path::First() const { return Items.First(); }
std::int32_t Path::Last() const { return Items.Last(); }
std::int32_t Path::Length() const { return Items.Length(); }

std::int32_t Path::Get(std::int32_t i) const {
  if (!Items.IsAllocated() || i < 1 || i > Length()) return -1;
  return Items(i);
}

void Path::Add(std::int32_t id) { Items.Add(id); }

void Path::Remove(std::int32_t i) { Items.Remove(i); }

// The index stays put after a removal because the next number moves into that place. With 91..128,
// the path 71, 91, 100, 20 loses 91 and then 100, both at position 2, and ends as 71, 20.
void Path::Purge(std::int32_t lo, std::int32_t hi) {
  std::int32_t i = 1;
  while (i <= Length()) {
    const std::int32_t n = Items(i);
    if (n < lo || n > hi)
      ++i;
    else
      Remove(i);
  }
}

void Path::Copy(const Path& source) {
  if (source.IsNull().IsTrue()) return;
  Items = source.Items;
}

void Path::MakeNull() { Items.Empty(); }

Logical Path::IsNull() const { return !Items.IsAllocated(); }

Logical Path::Equal(const Path& other) const {
  // Equal lengths are settled first, so the loop's index is valid in both lists.
  if (Length() != other.Length()) return false;
  for (std::int32_t i = 1; i <= Length(); ++i)
    if (Items(i) != other.Items(i)) return false;
  return true;
}

Logical Path::Find(std::int32_t id) const {
  for (std::int32_t i = 1; i <= Length(); ++i)
    if (Items(i) == id) return true;
  return false;
}

bool DisplayLine(const Path& path, std::string& line) {
  if (path.IsNull().IsTrue()) return false;
  line = "(" + std::to_string(path.First()) + "<=>" + std::to_string(path.Last()) + ") : ";
  for (std::int32_t i = 1; i <= path.Length(); ++i) line += std::to_string(path.Items(i)) + ", ";
  line.resize(DisplayWidth, ' ');
  return true;
}

}  // namespace CPath

namespace CStack {

void Stack::Clear() { MakeNull(); }
void Stack::Push(std::int32_t id) { Add(id); }
void Stack::Pop() { Remove(Length()); }
Logical Stack::DoesHave(std::int32_t id) const { return Find(id); }

}  // namespace CStack
