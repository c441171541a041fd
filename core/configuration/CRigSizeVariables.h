// Rig dimensions; shown to the front end only.
#pragma once

#include <cstdint>

namespace CRigSizeVariables {

inline constexpr std::int32_t Convensional_RigSize = 0;

struct RigSizeType {
  std::int32_t RigType = 0;
  double CrownHeight = 0.0;
  double MonkeyBoandHeight = 0.0;
  double RigFloorHeight = 0.0;
};

}  // namespace CRigSizeVariables
