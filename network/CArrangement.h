// One element of the valve network: a valve, an end point or a junction, with
// the elements that flow may pass to next from it.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"
#include "core/DynamicArrays.h"

namespace CArrangement {

// Kind codes: valves let flow through only while open, junctions are always
// open, end points are where flow paths start and stop.
inline constexpr std::int32_t KindValve = 0;
inline constexpr std::int32_t KindJunction = 1;
inline constexpr std::int32_t KindEndPoint = 4;

struct Arrangement {
  DynamicIntegerArrayType Adjacents;  // successors, in search order, no duplicates
  Logical IsOpen;
  std::int32_t Kind = 0;
  std::int32_t Id = 0;

  // Empties the successors, closes the element, makes it a valve numbered id.
  void Init(std::int32_t id);
  Logical IsConnectedTo(std::int32_t id) const;
  // End points are the sources and sinks of flow paths.
  Logical IsSource() const;
  std::int32_t Length() const;
  // Appends id to the successors unless it is already there.
  void AdjacentTo(std::int32_t id);
  // Removes the first occurrence of id, keeping the order of the others.
  void RemoveAdjacent(std::int32_t id);
};

}  // namespace CArrangement
