// Rig-floor operation state at the head of State: head constants, the
// connection state machine codes, notifications, permissions, the signals
// exchanged with the front-end and the values it measures.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

// Hook heights and windows the rig-floor rules compare the hook with; never written.
struct OperationHeadConstantsType {
  float KellyHookHeight = 63.76f;
  float ElevatorHookHeight = 17.81f;
  float SingleLength = 30.0f;
  float StandLength = 90.0f;
  float HookWindow = 8.0f;
  float ShortHookWindow = 3.0f;
  float UpperTolerance = 4.0f;
  float LowerTolerance = 3.0f;
  float JointOffset = 2.3f;
};

struct OperationScenarioType {
  std::int32_t ElevatorConnection = 0;
  std::int32_t StringUpdate = 0;
  std::int32_t KellyConnection = 0;
};

struct NotificationsType {};
struct PermissionsType {};
struct UnitySignalsType {
  std::int32_t Ibop = 0;
  std::int32_t OperationCondition = 0;
  std::int32_t SafetyValve = 0;
  std::int32_t Slips = 0;
  std::int32_t TdsConnectionModes = 0;
  std::int32_t TdsElevatorModes = 0;
};
struct SoftwareInputsType {
  float NearFloorConnection = 0.0f;
  Logical ZeroStringSpeed;
};
