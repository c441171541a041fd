// State stretch: hydraulic choke panel model.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"
#include "wellcontrol/LossTables.h"

// One hydraulic choke of the choke manifold and its actuator.
struct HydraulicChokeState {
  std::int32_t Washout = 0;       // 1 while the washout malfunction acts
  std::int32_t Plugged = 0;       // 1 while the plugged malfunction acts
  std::int32_t Fail = 0;          // 1 while the fail malfunction acts
  float ClosedFraction = 0.0f;    // piston position / stroke, 0 fully open
  float PistonPosition = 0.0f;    // cm from the open end, 0 to 24
  float Area = 0.0f;              // flow area, ft2
  float FlowArea = 0.0f;          // the same, read by the hydraulics
  Logical CloseCommand;           // last lever command given to this choke
  Logical OpenCommand;
};

struct ChokeStateType {
  // Malfunction effect flags, 1 while the malfunction is active, else 0; the
  // choke model copies the six hydraulic-choke flags into its choke records.
  std::int32_t ChokeProblems_HydraulicChoke1Washout = 0;  // choke 1 washout fraction grows
  std::int32_t ChokeProblems_HydraulicChoke1Plugged = 0;  // choke 1 plugs by its plug percent
  std::int32_t ChokeProblems_HydraulicChoke1Fail = 0;     // choke 1 ignores the lever
  std::int32_t ChokeProblems_HydraulicChoke2Washout = 0;  // the same for choke 2
  std::int32_t ChokeProblems_HydraulicChoke2Plugged = 0;
  std::int32_t ChokeProblems_HydraulicChoke2Fail = 0;
  std::int32_t ChokeProblems_ChokePanelAirFail = 0;       // panel lever ignored, no air
  std::int32_t GaugesProblems_ChokePosition = 0;          // choke position gauge reads 0

  float FullChokeArea = 0.0f;  // in2, open flow area of one choke (flow start-up)

  float ChokePanelStrokes1 = 0.0f;  // strokes of pump 1 for the panel counter
  float ChokePanelStrokes2 = 0.0f;  // strokes of pump 2

  Array1<HydraulicChokeState, 2> HydraulicChokes;

  // Panel air pump and actuator.
  std::int32_t ChokePumpSound = 0;        // 60 in a step that completes a pump stroke, else 0
  float StrokeFraction = 0.0f;            // of a pump stroke, since the last whole one
  Array1<float, 5> AirPumpCurve;          // head psi = c1 w^4 + c2 w^3 + c3 w^2 + c4 w + c5, w gpm
  float PumpPressure = 0.0f;              // psi at the flow tried
  float AirPumpFlow = 0.0f;               // gpm the pump settles at, carried between steps
  float PumpFlow = 0.0f;                  // gpm after the rate knob
  float StepVolume = 0.0f;                // gal this step
  float PanelTime = 0.0f;                 // s the lever has been worked
  float Dt = 0.0f;                        // s
  float FlowTolerance = 0.0f;
  float PressureMargin = 0.0f;            // pump pressure - actuator pressure, psi
  float TotalLoss = 0.0f;                 // psi of the pump line
  float LineLoss = 0.0f;
  float FittingLoss = 0.0f;
  float PistonArea = 0.0f;                // cm2
  float PistonStroke = 0.0f;              // cm
  float ActuatorPressure = 0.0f;          // psi the pump works against

  // Washout and plug of each choke.
  Array1<float, 2> WashoutFraction;       // 0 to 0.5 of the full area added
  Array1<float, 2> PlugFraction;          // share of the area the plug takes
  Array1<float, 2> PlugStep;              // change of the present ramp
  Array1<std::int32_t, 2> PlugPercentSeen;
  Array1<std::int32_t, 2> PlugRampCounter;
  std::int32_t PlugRampSteps = 0;

  // Pump line: pipes (size in, length mm, roughness mm) and fittings (size
  // in, K, Cv, fixed drop bar), with their derived columns and work arrays.
  std::int32_t LineCount = 0;
  std::int32_t ChokeFittingCount = 0;
  AllocArray2<float> ChokePumpPipes;
  AllocArray2<float> ChokePumpFittings;
  PipeColumns ChokePumpPipeColumns;
  FittingColumns ChokePumpFittingColumns;
  AllocArray1<float> ChokePipeReynolds;
  AllocArray1<float> ChokePipeFriction;
  AllocArray1<float> ChokePipeLossPsi;
  AllocArray1<float> ChokeFittingLossPsi;

  // The full area was missing (no flow start-up yet) and has been reported.
  Logical FullChokeAreaReported;
};
