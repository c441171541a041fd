// Drive type, weights and line count of the hoisting system.
#pragma once

#include <cstdint>

namespace CHoistingVariables {

// Values of DriveTypeAbrasiveness; an unset rig is a top-drive rig.
inline constexpr std::int32_t TopDrive_DriveType = 0;
inline constexpr std::int32_t Kelly_DriveType = 1;

struct HoistingType {
  std::int32_t DriveTypeAbrasiveness = 0;
  double TravelingBlockWeightAbrasiveness = 0.0;  // lb
  double TopDriveWeightAbrasiveness = 0.0;        // lb
  double KellyWeightAbrasiveness = 0.0;           // lb
  std::int32_t NumberOfLineAbrasiveness = 0;
  double DrillingLineBreakingLoadAbrasiveness = 0.0;
};

}  // namespace CHoistingVariables
