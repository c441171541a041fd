// The BOP control unit: accumulator bottles and their charge pumps.
#pragma once

#include <cstdint>

namespace CAccumulatorVariables {

struct AccumulatorType {
  std::int32_t NumberOfBottels = 0;
  double AccumulatorSystemSize = 0.0;
  double OilTankVolume = 0.0;
  double PrechargePressure = 0.0;                    // psi
  double AccumulatorMinimumOperatingPressure = 0.0;  // psi
  double ElectricPumpOutput = 0.0;                   // gpm
  double StartPressure = 0.0;                        // psi, electric pump
  double StopPressure = 0.0;
  double AirPlungerPumpOutput = 0.0;
  double StartPressure2 = 0.0;                       // psi, air pumps
  double StopPressure2 = 0.0;
};

}  // namespace CAccumulatorVariables
