// The downhole display record the front-end draws: the drill-string
// components in the hole and what stands inside the BOP stack.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"
#include "core/DynamicArrays.h"
#include "drillstring/TorqueDragVariables.h"

namespace CDownHoleVariables {

// A string component as the display shows it.
struct StringItem {
  double TopX = 0.0;      // ft
  double BottomX = 0.0;   // ft
  std::int32_t Kind = 0;  // 3 stabilizer, 2 collar, 1 heavyweight pipe, 0 anything else
};

struct DownHoleType {
  std::int32_t StringCount = 0;
  DynamicArrayType<StringItem> String;               // top component first
  DynamicArrayType<TD_BopStringRecord> BopElements;  // four records
};

extern DownHoleType DownHole;

}  // namespace CDownHoleVariables

namespace DownHoleModule {

// Replaces the string list with the first `count` records, top first.
void SetString(std::int32_t count, const AllocArray1<TD_DownholeStringRecord>& items);
// Replaces the four BOP records.
void SetBopElements(const Array1<TD_BopStringRecord, 4>& values);

}  // namespace DownHoleModule
