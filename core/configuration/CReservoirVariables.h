// The layer that can flow into the well. The well physics reads the module
// record `Reservoir`, which whoever fills the configuration fills with the
// same values as data.Configuration.Reservoir.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

namespace CReservoirVariables {

struct ReservoirType {
  std::int32_t FormationNo = 0;        // 1-based layer index
  double FormationTop = 0.0;           // ft, vertical depth
  double PressureGradient = 0.0;
  double FormationPermeability = 0.0;
  double GeothermalGradient = 0.0;
  std::int32_t FluidType = 0;
  double FluidGradient = 0.0;
  double FluidViscosity = 0.0;
  Logical InactiveInflux;
  Logical IsAutoMigrationRateSelected;
  double AutoMigrationRate = 0.0;      // ft/h
  Logical MakeKickSinglePacket;
};

extern ReservoirType Reservoir;

}  // namespace CReservoirVariables
