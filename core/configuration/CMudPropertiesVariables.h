// The drilling mud: active system and reserve tank, rheology, tank
// capacities, trip tank and return-flow meter.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

namespace CMudPropertiesVariables {

struct MudPropertiesType {
  std::int32_t ActiveMudType = 0;
  std::int32_t ActiveRheologyModel = 0;  // 0 power law, 1 Bingham plastic, 3 Herschel-Bulkley
  double ActiveMudVolume = 0.0;          // bbl
  double ActiveMudVolumeGal = 0.0;       // gal
  double ActiveDensity = 0.0;            // ppg
  double ActivePlasticViscosity = 0.0;
  double ActiveYieldPoint = 0.0;
  double ActiveThetaThreeHundred = 0.0;
  double ActiveThetaSixHundred = 0.0;
  std::int32_t ReserveMudType = 0;
  double ReserveMudVolume = 0.0;         // bbl
  double ReserveMudVolumeGal = 0.0;      // gal
  double ReserveDensity = 0.0;           // ppg
  double ReservePlasticViscosity = 0.0;
  double ReserveYieldPoint = 0.0;
  double ReserveThetaThreeHundred = 0.0;
  double ReserveThetaSixHundred = 0.0;
  double ActiveTotalTankCapacity = 0.0;
  double ActiveTotalTankCapacityGal = 0.0;
  double ActiveSettledContents = 0.0;
  double ActiveSettledContentsGal = 0.0;
  double ActiveTotalContents = 0.0;
  double ActiveTotalContentsGal = 0.0;
  Logical ActiveAutoDensity;
  double InitialTripTankMudVolume = 0.0;
  double InitialTripTankMudVolumeGal = 0.0;
  double PedalFlowMeter = 0.0;           // gpm full scale
};

}  // namespace CMudPropertiesVariables
