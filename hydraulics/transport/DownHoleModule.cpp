/*
 * Rebuilds the downhole display record from the drill-string model's records. Both setters empty
 * their list before refilling it, so a call replaces the former picture whole, and component types
 * are reduced to the display's kinds on the way.
 */
#include "hydraulics/transport/DownHoleModule.h"

#include <algorithm>

namespace CDownHoleVariables {
DownHoleType DownHole;
}

namespace DownHoleModule {

namespace {
// Display kind of a component type: stabilizer, collar, heavyweight pipe.
std::int32_t KindOf(std::int32_t componentType) {
  switch (componentType) {
    case 1:
      return 3;
    case 2:
      return 2;
    case 4:
      return 1;
    default:
      return 0;
  }
}
}  // namespace

void SetString(std::int32_t count, const AllocArray1<TD_DownholeStringRecord>& items) {
  auto& d = CDownHoleVariables::DownHole;
  d.StringCount = count;
  d.String.Empty();
  // Copying stops at the shorter of the two: a count of 12 with 10 records copies 10.
  const std::int32_t n = std::min(count, static_cast<std::int32_t>(items.Size()));
  for (std::int32_t k = 1; k <= n; ++k) {
    d.String.Add({.TopX = items(k).TopDepth, .BottomX = items(k).BottomDepth, .Kind = KindOf(items(k).Kind)});
  }
}

void SetBopElements(const Array1<TD_BopStringRecord, 4>& values) {
  auto& d = CDownHoleVariables::DownHole;
  d.BopElements.Empty();
  for (const TD_BopStringRecord& r : values) d.BopElements.Add(r);
}

}  // namespace DownHoleModule
