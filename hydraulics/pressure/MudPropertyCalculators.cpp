// Until the pressure profile is built: a still column of the 10 ppg start
// mud in string and annulus alike.
#include "hydraulics/pressure/MudPropertyCalculators.h"

namespace {
constexpr double StartMudDensity = 10.0;           // ppg
constexpr double StartMudGradient = 0.052 * 10.0;  // psi/ft
}  // namespace

void StringPropertyCalculator(std::int32_t Depth, double& Density, double& Pressure, double& Temperature) {
  Density = StartMudDensity;
  Pressure = StartMudGradient * Depth;
  Temperature = 500.0;
}

void AnnulusPropertyCalculator(std::int32_t Depth, double& Density, double& Pressure) {
  Density = StartMudDensity;
  Pressure = StartMudGradient * Depth;
}

bool PressureProfilePresent() { return true; }  // stand-in: no flow-element table yet
