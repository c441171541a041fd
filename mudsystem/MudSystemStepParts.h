// Inside the mud-system step: each pump's own set of line-up factors,
// counters and settings, so the three pumps share one piece of code; the
// tank mixing rule every transfer uses; and the parts of one step slot that
// live with another.
#pragma once

#include <array>
#include <cstdint>

#include "core/CoreTypes.h"
#include "core/DynamicArrays.h"

namespace MudSystemModule {

struct PumpLine {
  std::int32_t Number;   // 1, 2, 3 (the cement pump)
  std::int32_t EndPoint;  // 82, 83, 84
  std::int32_t PopOffValve;  // 65, 66, 67
  float* MP_Q;
  // Line-up factors.
  std::array<float*, 3> Sources;  // active, reserve, cement tank
  float* J;
  float* JJ;
  float* RealJ;
  float* G;
  float* H;
  float* N;
  float* ToCh;
  double* Dump;
  std::int32_t* NoPath;
  Logical* SuctionSeen;
  Logical* NoDischargeCondition;
  Logical* DumpFromKelly;
  Logical* DumpFromFillupHead;
  Logical* DumpFromTopDrive;
  DynamicIntegerArrayType* Lasts;
  // Pressures and counters.
  double* Pressure;
  double* MaxWorkingPressure;
  double* Coef;
  std::int32_t* OverPressureSteps;
  std::int32_t* FailureSteps;
  double* SuctionDensity;
  Logical* NoDischargePath;
  // Configuration of its relief valve.
  Logical* ReliefIsSet;
  double* ReliefPressure;
};

// Pump 1, pump 2, cement pump.
const std::array<PumpLine, 3>& PumpLines();

// Flow of pump n this step, gpm (single precision widened).
double PumpFlow(const PumpLine& p);

// Share of a pump's flow that is delivered at all: ((1 - H) x JJ) in single
// precision, then widened.
double Delivering(const PumpLine& p);

// The pump's open discharge routes, well and valve 2, share its flow equally.
double WellShare(const PumpLine& p);
double ValveTwoShare(const PumpLine& p);

// Mixes v gal at density rho into a tank. A tank left with no volume keeps
// its density instead of dividing by zero.
void Mix(double& volume, double& density, double v, double rho);

// Pop-off warnings of the valves that stand open (step 12).
void PopOffWarnings();

// The trip-tank pump to the active tank or the bell nipple (step 7, after
// the mud-box spill).
void TripTankPumpOut();

// Active-tank room: total capacity less the settled contents.
double ActiveTankRoom();

}  // namespace MudSystemModule
