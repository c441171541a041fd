// State stretch: well-pressure state of the fluid-flow model.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

struct FluidFlowStateType {
  // Malfunction effect flags, 1 while the malfunction is active, else 0.
  std::int32_t BitProblems_PlugJets = 0;                 // PlugJetsCount nozzles closed
  std::int32_t BitProblems_JetWashout = 0;               // JetWashoutCount nozzles enlarged
  std::int32_t ChokeProblems_ManualChoke1Plugged = 0;    // left manual choke partly plugged
  std::int32_t ChokeProblems_ManualChoke1Washout = 0;    // left manual choke opens by 0.5 more
  std::int32_t ChokeProblems_ManualChoke2Plugged = 0;    // the same, right manual choke
  std::int32_t ChokeProblems_ManualChoke2Washout = 0;
  std::int32_t GaugesProblems_CasingPressure = 0;        // no reader
  std::int32_t GaugesProblems_CasingPressure2 = 0;       // no reader

  // Delayed gauges, psi: 1 standpipe, 2 casing, 3 bottom hole, 5 shoe,
  // 6 below the BOP.
  Array1<float, 6> PressureGauges;

  float PumpDeadHeadVolume = 0.0f;  // gal compressed by a pump with no discharge path
};
