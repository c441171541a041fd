// The torque-and-drag model of the drill string: start-up, the well as the
// string sees it, the per-step placement, connection cases, additions and
// removals, loads and the BOP string table. The step runs inside the
// fluid-flow step (TD_MainCalculations is its first call).
#pragma once

#include <cstdint>

#include "drillstring/TorqueDragVariables.h"

// Start-up, in the order the fluid-flow init calls them.
void TD_StartUp();
void TD_WellReadData();
void TD_WellElementsReadData();
void TD_DrillStemReadData();
void TD_DrillStemStartUp();
void TD_PipePropertiesReadData();

// One 0.1 s step and its stages.
void TD_MainCalculations();
void TD_WellGeoConfiguration();
void TD_WellElementsConfiguration();
void TD_StringConnectionModes();
void TD_AddComponents();
void TD_RemoveComponents();
void TD_DrillStemConfiguration();
void TD_ForceReadData();
void TD_MudPropertiesReadData(std::int32_t& i);
void TD_CombinedMotionData(std::int32_t& i);
void TD_BOPDiamCalculation();
void TD_BouyancyFactor(std::int32_t& i);
void TD_StaticHookLoadCalculation();
void TD_WeightOnBitCalculation();
void TD_ViscousDragForce();
void TD_ForceCalculation();
void TD_StrainCalculation(std::int32_t& i);
void TD_TorqueCalculation(std::int32_t& i);
void TD_HookLoadCalculation();

// Force members: element i, friction argument mu. S straight, B build,
// D drop; Up pulling, Down slacking off; Rot while rotating.
void TD_ForceUpS(std::int32_t& i, double& mu);
void TD_ForceDownS(std::int32_t& i, double& mu);
void TD_ForceUpSRot(std::int32_t& i, double& mu);
void TD_ForceDownSRot(std::int32_t& i, double& mu);
void TD_ForceUpB(std::int32_t& i, double& mu);
void TD_ForceDownB(std::int32_t& i, double& mu);
void TD_ForceUpBRot(std::int32_t& i, double& mu);
void TD_ForceDownBRot(std::int32_t& i, double& mu);
void TD_ForceUpD(std::int32_t& i, double& mu);
void TD_ForceDownD(std::int32_t& i, double& mu);
void TD_ForceUpDRot(std::int32_t& i, double& mu);
void TD_ForceDownDRot(std::int32_t& i, double& mu);

namespace TorqueDrag {

inline constexpr std::int32_t Bit = 0;
inline constexpr std::int32_t DrillPipe = 3;
inline constexpr std::int32_t Ibop = 5;
inline constexpr std::int32_t Kelly = 6;
inline constexpr std::int32_t SafetyValve = 7;

inline constexpr double PiOver4 = 0.7853981852531433;  // single-precision pi/4
inline constexpr double PpgToLbPerFt3 = 7.48051948;
inline constexpr double SteelDensity = 490.059486;   // lb/ft3
inline constexpr double YoungsModulus = 4.177086e9;  // lb/ft2

// An element as the start-up leaves it: every joint, configured or added at
// run time, begins from this record.
TD_StringElement StartUpElement();

// Buoyancy factor of a joint in its muds, a density of 0 being air; 1 for a
// joint without steel area.
inline double BuoyancyFactorOf(const TD_StringElement& e) {
  const double od2 = e.Od * e.Od, id2 = e.Id * e.Id;
  if (e.Od <= e.Id || !((od2 - id2) * e.SteelDensity > 0.0)) return 1.0;
  return 1.0 - (e.OuterMudDensity * od2 - e.InnerMudDensity * id2) * 0.25 / ((od2 - id2) * e.SteelDensity * 0.25);
}

// True when component 1 is a bit.
bool StringHasBit();

// Whole feet (or joints) toward zero; 0 for a value that is not a number,
// clamped to the int32 range.
inline std::int32_t TruncateToInt(double value) {
  if (!(value > -2147483648.0)) return value != value ? 0 : INT32_MIN;
  if (!(value < 2147483647.0)) return INT32_MAX;
  return static_cast<std::int32_t>(value);
}

}  // namespace TorqueDrag
