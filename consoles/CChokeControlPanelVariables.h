// Hydraulic choke control panel: pump selector and stroke reset, choke
// selector, rate knob and lever, rig air, and its readouts and lamps.
#pragma once

#include <cstdint>

#include "consoles/PanelFields.h"
#include "core/CoreTypes.h"

#define TORVIK_CHOKE_CONTROL_PANEL_FIELDS(X)           \
  X(std::int32_t, ChokePanelPumpSelectorSwitch, 0)     \
  X(Logical, ChokePanelStrokeResetSwitch, false)       \
  X(Logical, ChokeSelectorSwitch, false)               \
  X(double, ChokeRateControlKnob, 0.0)                 \
  X(double, ChokeControlLever, 0.0)                    \
  X(Logical, ChokePanelRigAirSwitch, false)            \
  X(Logical, EnableAutoChoke, false)                   \
  X(double, StandPipePressure, 0.0)                    \
  X(double, CasingPressure, 0.0)                       \
  X(double, ChokePosition, 0.0)                        \
  X(double, ChokePanelSPMCounter, 0.0)                 \
  X(double, ChokePanelTotalStrokeCounter, 0.0)         \
  X(std::int32_t, Choke1LED, 0)                        \
  X(std::int32_t, Choke2LED, 0)

namespace CChokeControlPanelVariables {
struct ChokeControlPanelType {
  TORVIK_CHOKE_CONTROL_PANEL_FIELDS(TORVIK_PANEL_FIELD_DECLARE)
};
}  // namespace CChokeControlPanelVariables

using CChokeControlPanelVariables::ChokeControlPanelType;
