// State stretch: hydraulic choke panel model.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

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
};
