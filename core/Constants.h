// Physical constants of the hydraulic-fluid and line-loss models; never written.
#pragma once

#include <cstdint>

namespace Constants {
inline constexpr float Gravity = 9.81f;   // m/s2
inline constexpr float Re_Cr = 2000.0f;   // critical Reynolds number
inline constexpr float WDens = 1000.0f;   // water, kg/m3
inline constexpr float Nu = 9.0e-6f;      // hydraulic fluid, m2/s
inline constexpr float SG = 1.12f;        // hydraulic fluid specific gravity
}  // namespace Constants

namespace CEquipmentsConstants {
inline constexpr std::int32_t LedOff = 0;
inline constexpr std::int32_t LedOn = 1;
inline constexpr std::int32_t LedBlinking = 2;
}  // namespace CEquipmentsConstants
