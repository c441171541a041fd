// State stretch: rotary table.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

// How the table meets the string (RotaryEngagementMode).
namespace RotaryEngagementMode {
inline constexpr std::int32_t TopDriveRigTurnsString = 1;  // top drive free, nothing in the elevator
inline constexpr std::int32_t TopDriveRigTurnsFree = 2;    // string held elsewhere, slips not set
inline constexpr std::int32_t TopDriveRigSlipsSet = 3;     // table held by the slips
inline constexpr std::int32_t KellyRigTurnsString = 4;     // kelly bushing in the table, or slips set
inline constexpr std::int32_t KellyRigTurnsFree = 5;
}  // namespace RotaryEngagementMode

struct RotaryTableStateType {
  std::int32_t AssignmentSwitch = 0;
  std::int32_t RTSwitch = 0;  // 1 forward, -1 reverse, 0 off
  std::int32_t ThrottleZeroLatch = 0;
  std::int32_t EngagementMode = 0;  // RotaryEngagementMode
  // Malfunction effect flags, 1 while the malfunction is active, else 0.
  std::int32_t RotaryProblems_MotorFail = 0;           // throttle forced to zero
  std::int32_t RotaryProblems_OverideTorqueLimit = 0;  // not read by the rotary table
  std::int32_t GaugesProblems_RotaryRpm = 0;           // rotary rpm gauge reads 0
  std::int32_t GaugesProblems_RotaryTorque = 0;        // rotary torque gauge reads 0
  std::int32_t GaugesProblems_TorqueLimit = 0;         // torque-limit gauge reads 0

  double Rpm = 0.0;                // table speed
  double Torque = 0.0;             // table torque, ft lbf
  float Throttle = 0.0f;
  float CommandRate = 0.0f;        // per second
  float StringRpm = 0.0f;          // speed the table gives the string
  float RpmCap = 0.0f;
  float TorqueCap = 0.0f;          // ft lbf
  float GearRatio = 0.0f;
  float DrillingGearRatio = 0.0f;
  float LoadTorque = 0.0f;         // N m
  float StringInertia = 0.0f;      // kg m2
  float Dt = 0.0f;                 // s
  float TableInertia = 0.0f;       // kg m2
  float ThrottleCommand = 0.0f;    // target of the rate limit
  float PreviousCommand = 0.0f;
  float Command = 0.0f;
  std::int32_t BlowerLamp = 0;
  std::int32_t RpmInteger = 0;     // for the table sound
  Logical BlowerSound;
};
