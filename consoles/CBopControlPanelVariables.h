// BOP control panel: function handles, regulator and bypass, gauges, lamps
// and the present openings of the preventers.
#pragma once

#include <cstdint>

#include "consoles/PanelFields.h"
#include "core/CoreTypes.h"

// The one list of the panel's fields, each row giving type, name and initial value. The macro
// passed as X decides what a row becomes: a struct member below, or a JSON entry in the
// serialiser. A row added here therefore reaches both, and a row removed leaves both. Each row but
// the last needs its trailing backslash, or the list ends early.
#define TORVIK_BOP_CONTROL_PANEL_FIELDS(X)             \
  X(double, AnnularRegulatorSetControl, 0.0)           \
  X(double, AirMasterValve, 0.0)                       \
  X(double, ByePassValve, 0.0)                         \
  X(double, AnnularValve, 0.0)                         \
  X(double, UpperRamsValve, 0.0)                       \
  X(double, MiddleRamsValve, 0.0)                      \
  X(double, KillLineValve, 0.0)                        \
  X(double, ChokeLineValve, 0.0)                       \
  X(double, LowerRamsValve, 0.0)                       \
  X(double, ManifoldPressureGauge, 0.0)                \
  X(double, AirSupplyPressureGauge, 0.0)               \
  X(double, AccumulatorPressureGauge, 0.0)             \
  X(double, AnnularPressureGauge, 0.0)                 \
  X(std::int32_t, AnnularOpenLED, 0)                   \
  X(std::int32_t, AnnularCloseLED, 0)                  \
  X(std::int32_t, UpperRamsOpenLED, 0)                 \
  X(std::int32_t, UpperRamsCloseLED, 0)                \
  X(std::int32_t, MiddleRamsOpenLED, 0)                \
  X(std::int32_t, MiddleRamsCloseLED, 0)               \
  X(std::int32_t, KillLineOpenLED, 0)                  \
  X(std::int32_t, KillLineCloseLED, 0)                 \
  X(std::int32_t, ChokeLineOpenLED, 0)                 \
  X(std::int32_t, ChokeLineCloseLED, 0)                \
  X(std::int32_t, LowerRamsOpenLED, 0)                 \
  X(std::int32_t, LowerRamsCloseLED, 0)                \
  X(double, AnnularStatus, 0.0)                        \
  X(double, UpperRamsStatus, 0.0)                      \
  X(double, MiddleRamsStatus, 0.0)                     \
  X(double, LowerRamsStatus, 0.0)

namespace CBopControlPanelVariables {
// Members stand in the order of the list's rows, so moving a row changes the struct's layout. For
// example, AirMasterValve is a double placed second, straight after AnnularRegulatorSetControl.
struct BopControlPanelType {
  TORVIK_BOP_CONTROL_PANEL_FIELDS(TORVIK_PANEL_FIELD_DECLARE)
};
}  // namespace CBopControlPanelVariables

using CBopControlPanelVariables::BopControlPanelType;
