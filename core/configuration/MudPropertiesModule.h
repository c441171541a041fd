// Module MudPropertiesModule: the mud serialiser and the write-back of the
// current tank volumes (bbl) and densities (ppg) by the surface mud system.
#pragma once

#include "core/configuration/ConfigurationSerialisers.h"

namespace MudPropertiesModule {

// Each stores its value only when it differs from the stored one; NaN on
// either side counts as different, so NaN is stored and later replaced.
void Set_ActiveMudVolume_StudentStation(double value);
void Set_ActiveDensity_StudentStation(double value);
void Set_ReserveMudVolume_StudentStation(double value);
void Set_ReserveDensity_StudentStation(double value);

}  // namespace MudPropertiesModule
