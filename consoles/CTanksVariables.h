// Tank panel: water rate, cement tank, trip tank readouts, the manual pump
// switch and eleven valve handles (shown only).
#pragma once

#include <cstdint>

#include "consoles/PanelFields.h"
#include "core/CoreTypes.h"

// TripTankVolume also exists in DrillingWatchType as a separate double, so writing this one does
// not update the watch.
#define TORVIK_TANK_FIELDS(X)                          \
  X(double, WaterRate, 0.0)                            \
  X(double, CementTankVolume, 0.0)                     \
  X(double, CementTankDensity, 0.0)                    \
  X(double, TripTankVolume, 0.0)                       \
  X(double, TripTankDensity, 0.0)                      \
  X(Logical, ManualPumpPower, false)                   \
  X(Logical, Valve1, false)                            \
  X(Logical, Valve2, false)                            \
  X(Logical, Valve3, false)                            \
  X(Logical, Valve4, false)                            \
  X(Logical, Valve5, false)                            \
  X(Logical, Valve6, false)                            \
  X(Logical, Valve7, false)                            \
  X(Logical, Valve8, false)                            \
  X(Logical, Valve9, false)                            \
  X(Logical, Valve10, false)                           \
  X(Logical, Valve11, false)

namespace CTanksVariables {
// Change ManualPumpPower through Set_ManualPumpPower, which also switches valve 43; assigning the
// field alone would leave the panel and the valve network in disagreement.
struct TankType {
  // Expands to one initialised member per entry, so the pump starts off, the valves false and the
  // volumes, densities and water rate at 0.0.
  TORVIK_TANK_FIELDS(TORVIK_PANEL_FIELD_DECLARE)
};
}  // namespace CTanksVariables

using CTanksVariables::TankType;
