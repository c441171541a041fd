// Driller's console: machine switches and throttles, brake and levers,
// generator and SCR lamps, blower lamps and the rig-floor buttons.
#pragma once

#include <cstdint>

#include "consoles/PanelFields.h"
#include "core/CoreTypes.h"

// The throttles start below the 0..965 throttle scale until the front-end
// writes them.
#define TORVIK_DRILLING_CONSOLE_FIELDS(X)              \
  X(std::int32_t, AssignmentSwitch, 0)                 \
  X(Logical, EmergencySwitch, false)                   \
  X(double, RTTorqueLimitKnob, 0.0)                    \
  X(std::int32_t, MP1CPSwitchI, 0)                     \
  X(std::int32_t, MP1CPSwitchT, 0)                     \
  X(std::int32_t, MP1CPSwitch, 0)                      \
  X(Logical, MP1ThrottleUpdate, false)                 \
  X(double, MP1Throttle, -1.0)                         \
  X(std::int32_t, MP2SwitchI, 0)                       \
  X(Logical, MP2SwitchT, false)                        \
  X(Logical, MP2Switch, false)                         \
  X(Logical, MP2ThrottleUpdate, false)                 \
  X(double, MP2Throttle, -1.0)                         \
  X(std::int32_t, DWSwitch, 0)                         \
  X(double, DWThrottle, 0.0)                           \
  X(std::int32_t, RTSwitch, 0)                         \
  X(double, RTThrottle, 0.0)                           \
  X(double, DWBreak, 0.0)                              \
  X(double, PreviousDWBreak, 0.0)                      \
  X(Logical, ForceBreak, false)                        \
  X(double, DWAcceleretor, 0.0)                        \
  X(double, DWTransmisionLever, 0.0)                   \
  X(double, DWPowerLever, 0.0)                         \
  X(double, TongLever, 0.0)                            \
  X(double, RTTransmissionLever, 0.0)                  \
  X(double, DWClutchLever, 0.0)                        \
  X(double, EddyBreakLever, 0.0)                       \
  X(Logical, AutoDW, false)                            \
  X(Logical, GEN1, false)                              \
  X(Logical, GEN2, false)                              \
  X(Logical, GEN3, false)                              \
  X(Logical, GEN4, false)                              \
  X(Logical, Permission_OpenKellyCock, false)          \
  X(Logical, OpenKellyCock, false)                     \
  X(Logical, Permission_CloseKellyCock, false)         \
  X(Logical, CloseKellyCock, false)                    \
  X(Logical, Permission_OpenSafetyValve, false)        \
  X(Logical, OpenSafetyValve, false)                   \
  X(Logical, Permission_CloseSafetyValve, false)       \
  X(Logical, CloseSafetyValve, false)                  \
  X(Logical, Permission_IRSafetyValve, false)          \
  X(Logical, IRSafetyValve, false)                     \
  X(Logical, Permission_IRIBop, false)                 \
  X(Logical, IRIBop, false)                            \
  X(Logical, LatchPipe, false)                         \
  X(Logical, UnlatchPipe, false)                       \
  X(Logical, Swing, false)                             \
  X(Logical, FillMouseHole, false)                     \
  X(Logical, Slips, false)                             \
  X(float, BrakeLeverCoefficient, 0.0f)                \
  X(Logical, HideDrillingBrake, false)                 \
  X(Logical, ParkingBrakeBtn, false)                   \
  X(Logical, ParkingBrakeLed, false)                   \
  X(std::int32_t, GEN1LED, 0)                          \
  X(std::int32_t, GEN2LED, 0)                          \
  X(std::int32_t, GEN3LED, 0)                          \
  X(std::int32_t, GEN4LED, 0)                          \
  X(std::int32_t, SCR1LED, 0)                          \
  X(std::int32_t, SCR2LED, 0)                          \
  X(std::int32_t, SCR3LED, 0)                          \
  X(std::int32_t, SCR4LED, 0)                          \
  X(std::int32_t, MP1BLWR, 0)                          \
  X(std::int32_t, MP2BLWR, 0)                          \
  X(std::int32_t, DWBLWR, 0)                           \
  X(std::int32_t, RTBLWR, 0)                           \
  X(std::int32_t, PWRLIM, 0)                           \
  X(double, PWRLIMMTR, 0.0)                            \
  X(double, RTTorqueLimitGauge, 0.0)                   \
  X(std::int32_t, AutoDWLED, 0)                        \
  X(std::int32_t, GEN1BTNLED, 0)                       \
  X(std::int32_t, GEN2BTNLED, 0)                       \
  X(std::int32_t, GEN3BTNLED, 0)                       \
  X(std::int32_t, GEN4BTNLED, 0)                       \
  X(std::int32_t, OpenKellyCockLed, 0)                 \
  X(std::int32_t, CloseKellyCockLed, 0)                \
  X(std::int32_t, OpenSafetyValveLed, 0)               \
  X(std::int32_t, CloseSafetyValveLed, 0)              \
  X(std::int32_t, IRSafetyValveLed, 0)                 \
  X(std::int32_t, IRIBopLed, 0)                        \
  X(std::int32_t, LatchPipeLED, 0)                     \
  X(std::int32_t, UnlatchPipeLED, 0)                   \
  X(std::int32_t, SwingLed, 0)                         \
  X(std::int32_t, FillMouseHoleLed, 0)

namespace CDrillingConsoleVariables {
// Fields that look alike across machines can differ in type. MP1CPSwitchT and MP1CPSwitch are
// std::int32_t, but MP2SwitchT and MP2Switch are Logical, so code for one cannot be reused for the
// other by changing the digit: a Logical is tested with IsTrue(), an integer is compared with a
// code. The lamps are std::int32_t except ParkingBrakeLed, which is Logical, and
// BrakeLeverCoefficient is the only float. Both LED and Led occur as endings (AutoDWLED,
// SwingLed); the document keys are spelled from these names and JSON keys are case-sensitive, so a
// reader has to match them exactly.
struct DrillingConsoleType {
  // X(double, MP1Throttle, -1.0) becomes double MP1Throttle = -1.0; and likewise for each entry.
  // Only MP1Throttle and MP2Throttle start at -1.0. DWThrottle and RTThrottle start at 0.0,
  // already the bottom of the scale, so a test for a negative value can reveal an unwritten
  // throttle only for the first two. Assigning DrillingConsoleType{} restores the -1.0 values,
  // while filling the record with zeros would not. Add a field through the list, not by hand in
  // this struct: the list also feeds DrillingConsoleToJson, and a member declared here directly
  // would be left out of the document.
  TORVIK_DRILLING_CONSOLE_FIELDS(TORVIK_PANEL_FIELD_DECLARE)
};
}  // namespace CDrillingConsoleVariables

using CDrillingConsoleVariables::DrillingConsoleType;
