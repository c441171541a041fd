// Mud densities and pressures along the string and in the annulus, looked up
// in the pressure profile of the previous fluid-flow step, for the
// drill-string model's buoyancy.
#pragma once

#include <cstdint>

// Depth in whole feet measured; density in ppg, pressure in psi.
void StringPropertyCalculator(std::int32_t Depth, double& Density, double& Pressure, double& Temperature);
void AnnulusPropertyCalculator(std::int32_t Depth, double& Density, double& Pressure);

// Stand-in for the hydraulics' own test that their flow-element table is
// allocated: true until that table exists, since the calculators above
// answer for the start mud without it.
bool PressureProfilePresent();
