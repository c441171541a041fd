// Top-drive panel: power, mode and link-tilt switches, torque wrench and
// inside BOP buttons, knobs, lamps and gauges, with the switch and lamp codes.
#pragma once

#include <cstdint>

#include "consoles/PanelFields.h"
#include "core/CoreTypes.h"

// Knobs and gauges are float here, unlike the double ones of the driller's console, so a double
// stored in them is rounded to single precision.
#define TORVIK_TOP_DRIVE_PANEL_FIELDS(X)               \
  X(std::int32_t, TopDriveTdsPowerState, 0)            \
  X(Logical, TopDriveTorqueWrench, false)              \
  X(std::int32_t, TopDriveDrillTorqueState, 0)         \
  X(std::int32_t, TopDriveLinkTiltState, 0)            \
  X(Logical, TopDriveIbop, false)                      \
  X(float, TopDriveTorqueLimitKnob, 0.0f)              \
  X(float, RpmKnob, 0.0f)                              \
  X(std::int32_t, TopDriveOperationFaultLed, 0)        \
  X(std::int32_t, TopDriveTdsPowerLed, 0)              \
  X(std::int32_t, TopDriveTorqueWrenchLed, 0)          \
  X(std::int32_t, TopDriveLinkTiltLed, 0)              \
  X(std::int32_t, TopDriveIbopLed, 0)                  \
  X(float, TopDriveTorqueLimitGauge, 0.0f)             \
  X(float, TopDriveTorqueGauge, 0.0f)                  \
  X(float, TopDriveRpmGauge, 0.0f)

namespace CTopDrivePanelVariables {

// TopDriveTdsPowerState
inline constexpr std::int32_t TdsPower_Off = 0;
// Forward is the negative code, so a test such as state > 0 picks reverse.
inline constexpr std::int32_t TdsPower_Fwd = -1;
inline constexpr std::int32_t TdsPower_Rev = 1;

// TopDriveDrillTorqueState
inline constexpr std::int32_t TdsMu_Spine = 0;
inline constexpr std::int32_t TdsMu_Torq = 1;
// -1 is also TdsPower_Fwd and TdsLinkTilt_Drill; the bare number has a meaning only together with
// the field it came from.
inline constexpr std::int32_t TdsMu_Drill = -1;

// TopDriveLinkTiltState
inline constexpr std::int32_t TdsLinkTilt_Off = 0;
inline constexpr std::int32_t TdsLinkTilt_Tilt = 1;
inline constexpr std::int32_t TdsLinkTilt_Drill = -1;

// Top-drive lamps
inline constexpr std::int32_t LED_OFF = 0;
inline constexpr std::int32_t LED_ON = 1;
// A lamp has three states, so comparing with LED_ON alone misses a blinking one.
inline constexpr std::int32_t LED_BLINK = 2;

struct TopDrivePanelType {
  // The zeros in the list equal TdsPower_Off, TdsMu_Spine, TdsLinkTilt_Off and LED_OFF, so a new
  // record starts in those states.
  TORVIK_TOP_DRIVE_PANEL_FIELDS(TORVIK_PANEL_FIELD_DECLARE)
};

}  // namespace CTopDrivePanelVariables

using CTopDrivePanelVariables::TopDrivePanelType;
