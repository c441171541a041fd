// Drilling watch: a compact readout of nineteen drilling values.
#pragma once

#include "consoles/PanelFields.h"

// HookLoad is in lbf here while Set_HookLoad takes klbf, so 250 handed to the setter corresponds
// to 250000 in this field.
#define TORVIK_DRILLING_WATCH_FIELDS(X)                \
  X(double, Depth, 0.0)                                \
  X(double, BitPosition, 0.0)                          \
  X(double, HookLoad, 0.0)                             \
  X(double, WeightOnBit, 0.0)                          \
  X(double, RPM, 0.0)                                  \
  X(double, ROP, 0.0)                                  \
  X(double, Torque, 0.0)                               \
  X(double, PumpPressure, 0.0)                         \
  X(double, SPM1, 0.0)                                 \
  X(double, SPM2, 0.0)                                 \
  X(double, CasingPressure, 0.0)                       \
  X(double, PercentFlow, 0.0)                          \
  X(double, PitGainLose, 0.0)                          \
  X(double, PitVolume, 0.0)                            \
  X(double, KillMudVolume, 0.0)                        \
  X(double, TripTankVolume, 0.0)                       \
  X(double, MudWeightIn, 0.0)                          \
  X(double, FillVolume, 0.0)                           \
  X(double, MudWeightOut, 0.0)

namespace CDrillWatchVariables {
// Holds its own copies: HookLoad, ROP, CasingPressure, MudWeightIn and MudWeightOut are also
// separate fields of DataDisplayConsoleType, and writing one record leaves the other unchanged.
struct DrillingWatchType {
  // Each field starts at 0.0, so a zero can mean a value not yet produced as well as a true zero.
  TORVIK_DRILLING_WATCH_FIELDS(TORVIK_PANEL_FIELD_DECLARE)
};
}  // namespace CDrillWatchVariables

using CDrillWatchVariables::DrillingWatchType;
