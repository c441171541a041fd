// Placeholder panel records; the panel modules replace them with their full
// field lists. The fields named here are already used by other modules.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

struct BopControlPanelType {};
struct ChokeControlPanelType {};
struct ChokeManifoldType {
  std::int32_t HydraulicChock1 = 0;
  std::int32_t HydraulicChock2 = 0;
  Logical HyChock1OnProblem;
  Logical HyChock2OnProblem;
  Logical LeftManChokeOnProblem;
  Logical RightManChokeOnProblem;
};
struct DataDisplayConsoleType {};
struct DrillingConsoleType {
  double MP1Throttle = -1.0;
  double MP2Throttle = -1.0;
  std::int32_t OpenKellyCockLed = 0;
  std::int32_t CloseKellyCockLed = 0;
  std::int32_t OpenSafetyValveLed = 0;
  std::int32_t CloseSafetyValveLed = 0;
  std::int32_t IRSafetyValveLed = 0;
  std::int32_t IRIBopLed = 0;
};
struct HookType {};
struct StandPipeManifoldType {};
struct TopDrivePanelType {};
struct DrillingWatchType {};
struct TankType {
  Logical ManualPumpPower;
};

struct EquipmentsType {
  BopControlPanelType BopControl;
  ChokeControlPanelType ChokeControl;
  ChokeManifoldType ChokeManifold;
  DataDisplayConsoleType DataDisplay;
  DrillingConsoleType Drilling;
  HookType Hook;
  StandPipeManifoldType StandPipeManifold;
  TopDrivePanelType TopDrivePanel;
  DrillingWatchType DrillingWatch;
  TankType Tank;
};
