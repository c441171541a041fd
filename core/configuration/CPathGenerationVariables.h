// The well trajectory: sections from the surface down, and the plot points.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"
#include "core/configuration/ConfigurationLists.h"

namespace CPathGenerationVariables {

struct WellPathItem {
  std::int32_t HoleType = 0;        // 0 straight, 1 build, 2 drop
  double Angle = 0.0;
  double Length = 0.0;
  double FinalAngle = 0.0;          // deg, at the lower end
  double TotalLength = 0.0;         // ft, course length
  double MeasuredDepth = 0.0;       // ft, at the lower end
  double TotalVerticalDepth = 0.0;  // ft, at the lower end
};

struct WellPathDataPoint {
  double X = 0.0;
  double Y = 0.0;
};

struct PathGenerationType {
  std::int32_t ItemCount = 0;
  AllocArray1<WellPathItem> Items;
  std::int32_t DataPointCount = 0;
  AllocArray1<WellPathDataPoint> DataPoints;

  // Entries that may be read (counts limited by the storage).
  std::int32_t ValidItemCount() const { return ConfigurationLists::Length(ItemCount, Items); }
  std::int32_t ValidDataPointCount() const { return ConfigurationLists::Length(DataPointCount, DataPoints); }
  // The one way to size each list: count and storage stay equal.
  void SetItemCount(std::int32_t n) { ConfigurationLists::Resize(ItemCount, Items, n); }
  void SetDataPointCount(std::int32_t n) { ConfigurationLists::Resize(DataPointCount, DataPoints, n); }
};

}  // namespace CPathGenerationVariables
