/*
 * Keeps a network element's successors in the order they were added and free of duplicates,
 * because AdjacentTo searches the list through IsConnectedTo before it appends.
 */
#include "network/CArrangement.h"

namespace CArrangement {

void Arrangement::Init(std::int32_t id) {
  Adjacents.Empty();
  IsOpen = false;
  Kind = KindValve;
  Id = id;
}

Logical Arrangement::IsConnectedTo(std::int32_t id) const {
  for (std::int32_t k = 1; k <= Adjacents.Length(); ++k)
    if (Adjacents(k) == id) return true;
  return false;
}

Logical Arrangement::IsSource() const { return Kind > KindJunction; }

std::int32_t Arrangement::Length() const { return Adjacents.Length(); }

void Arrangement::AdjacentTo(std::int32_t id) {
  if (IsConnectedTo(id).IsTrue()) return;
  Adjacents.Add(id);
}

void Arrangement::RemoveAdjacent(std::int32_t id) {
  for (std::int32_t k = 1; k <= Adjacents.Length(); ++k) {
    if (Adjacents(k) == id) {
      Adjacents.Remove(k);
      // Leaving at once is enough, as AdjacentTo admits no second copy.
      return;
    }
  }
}

}  // namespace CArrangement
