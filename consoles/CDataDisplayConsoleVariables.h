// Data display console: alarm settings, trip tank display, mud volume
// totaliser (MVT), mud flow and fill indicator (MFFI), gauges, readouts and
// horns.
#pragma once

#include <cstdint>

#include "consoles/PanelFields.h"
#include "core/CoreTypes.h"

// Expanded with TORVIK_PANEL_FIELD_TO_JSON, an entry gives a document member keyed by its own
// name, so X(double, WOP, 0.0) is written as "WOP", and renaming or moving an entry changes what a
// reader of the document sees. A line that lost its backslash would end the list early, and a //
// comment inside the list would swallow the entries joined after it. The type is a single macro
// argument: one with a bare comma, such as std::pair<int, int>, would be split in two. The LEDs
// and the three SetAlarmSwitch fields are std::int32_t because they hold codes, while the horn and
// power switches are Logical.
#define TORVIK_DATA_DISPLAY_CONSOLE_FIELDS(X)          \
  X(double, TripAlarmLow, 0.0)                         \
  X(double, TripAlarmHigh, 0.0)                        \
  X(double, RetFlowAlarmLow, 0.0)                      \
  X(double, RetFlowAlarmHigh, 0.0)                     \
  X(double, PitAlarmLow, 0.0)                          \
  X(double, PitAlarmHigh, 0.0)                         \
  X(double, PortWeightOnBit, 0.0)                      \
  X(double, PortHookLoad, 0.0)                         \
  X(double, PortCasingPressure, 0.0)                   \
  X(double, PortPumpPressure, 0.0)                     \
  X(double, TripTankSetAlarmLow, 0.0)                  \
  X(double, TripTankSetAlarmHigh, 0.0)                 \
  X(std::int32_t, TripTankSetAlarmSwitch, 0)           \
  X(Logical, TripTankPowerSwitch, false)               \
  X(Logical, TripTankPumpSwitch, false)                \
  X(Logical, TripTankHornSwitch, false)                \
  X(Logical, AcidGasDetectionHornSwitch, false)        \
  X(Logical, TotalStrokeCounterResetSwitch, false)     \
  X(Logical, DrillingTrippingSelectorSwitch, false)    \
  X(double, MVTSetAlarmLowKnob, 0.0)                   \
  X(double, MVTSetAlarmHighKnob, 0.0)                  \
  X(std::int32_t, MVTSetAlarmSwitch, 0)                \
  X(Logical, MudTank1Switch, false)                    \
  X(Logical, MudTank2Switch, false)                    \
  X(Logical, MudTank3Switch, false)                    \
  X(Logical, MudTank4Switch, false)                    \
  X(double, MVTFineKnob, 0.0)                          \
  X(double, MVTCoarseKnob, 0.0)                        \
  X(Logical, MVTHornSwitch, false)                     \
  X(Logical, MVTDeviationTripSelectionSwitch, false)   \
  X(Logical, MVTPowerSwitch, false)                    \
  X(Logical, MFFIResetTotalStrokes, false)             \
  X(Logical, MFFIResetFillCounter, false)              \
  X(std::int32_t, MFFIPumpSelectorSwitch, 0)           \
  X(Logical, MFFIFillSPMSelectorSwitch, false)         \
  X(double, MFFISetAlarmLowKnob, 0.0)                  \
  X(double, MFFISetAlarmHighKnob, 0.0)                 \
  X(std::int32_t, MFFISetAlarmSwitch, 0)               \
  X(Logical, MFFIPowerSwitch, false)                   \
  X(Logical, MFFIHornSwitch, false)                    \
  X(Logical, ResetWob, false)                          \
  X(Logical, Clutch, false)                            \
  X(double, WOBPointer, 0.0)                           \
  X(double, HookLoadPointer, 0.0)                      \
  X(double, TripTankGauge, 0.0)                        \
  X(std::int32_t, TripTankAlarmLED, 0)                 \
  X(std::int32_t, TripTankPumpLED, 0)                  \
  X(double, StandPipePressureGauge, 0.0)               \
  X(double, CasingPressureGauge, 0.0)                  \
  X(double, MP1SPMGauge, 0.0)                          \
  X(double, MP2SPMGauge, 0.0)                          \
  X(double, ReturnLineTempGauge, 0.0)                  \
  X(double, RotaryTorqueGauge, 0.0)                    \
  X(double, RotaryRPMGauge, 0.0)                       \
  X(std::int32_t, AcidGasDetectionLED, 0)              \
  X(double, TotalStrokeCounter, 0.0)                   \
  X(double, PitGainLossGauge, 0.0)                     \
  X(double, MudTanksVolumeGauge, 0.0)                  \
  X(std::int32_t, MVTAlarmLED, 0)                      \
  X(double, ReturnMudFlowGauge, 0.0)                   \
  X(double, FillStrokeCounter, 0.0)                    \
  X(double, MFFITotalStrokeCounter, 0.0)               \
  X(std::int32_t, MFFIAlarmLED, 0)                     \
  X(std::int32_t, MFFIPumpLED, 0)                      \
  X(double, TotalWellDepth, 0.0)                       \
  X(double, BitDepth, 0.0)                             \
  X(double, HookLoad, 0.0)                             \
  X(double, StandPipePressure, 0.0)                    \
  X(double, CasingPressure, 0.0)                       \
  X(double, MP1SPM, 0.0)                               \
  X(double, MP2SPM, 0.0)                               \
  X(double, RTTorque, 0.0)                             \
  X(double, RTRPM, 0.0)                                \
  X(double, WOP, 0.0)                                  \
  X(double, ROP, 0.0)                                  \
  X(double, MudWeightIn, 0.0)                          \
  X(double, MudWeightOut, 0.0)                         \
  X(Logical, Buzzer1, false)                           \
  X(Logical, Buzzer2, false)                           \
  X(Logical, Buzzer3, false)                           \
  X(Logical, Buzzer4, false)

namespace CDataDisplayConsoleVariables {
// Some readings have more than one field here: casing pressure is in CasingPressureGauge and
// CasingPressure, and MP1SPMGauge stands beside MP1SPM. These are independent doubles, so
// assigning one leaves the other at its old value. Write such readings through the setters in
// CDataDisplayConsole, which exist to copy one value into each field that shows it, rather than
// field by field.
struct DataDisplayConsoleType {
  // X becomes TORVIK_PANEL_FIELD_DECLARE, so X(double, BitDepth, 0.0) turns into double BitDepth =
  // 0.0; and a new record starts with its numbers at zero and its switches false. The macro
  // supplies the semicolon, so none follows the expansion. Logical has to convert implicitly from
  // bool for the "= false" form to compile. The members all land on this one source line, so an
  // error in a list entry may be reported here.
  TORVIK_DATA_DISPLAY_CONSOLE_FIELDS(TORVIK_PANEL_FIELD_DECLARE)
};
}  // namespace CDataDisplayConsoleVariables

using CDataDisplayConsoleVariables::DataDisplayConsoleType;
