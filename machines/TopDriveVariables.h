// State stretch: top drive.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

struct TopDriveStateType {
  std::int32_t HoldFlag = 0;          // while 1 the motor command is forced to 0
  std::int32_t PowerState = 0;        // power switch: 0 off, -1 forward, 1 reverse
  std::int32_t DirectionFlag = 0;     // last powered direction: -1 forward, 1 reverse, 0 stopped
  std::int32_t DrillTorqueState = 0;  // mode switch: 0 spin, 1 torque, -1 drill
  float Rpm = 0.0f;                   // speed the top drive gives the string
  float RpmKnob = 0.0f;
  float TorqueLimitKnob = 0.0f;       // 0..10
  float GearRatio = 0.0f;
  float CommandRate = 0.0f;           // per second
  float MotorTarget = 0.0f;           // target of the rate limit
  float PreviousMotorCommand = 0.0f;
  float MotorCommand = 0.0f;
  float PreviousOmega = 0.0f;         // rad/s of the last step's Rpm
  float GaugeRpm = 0.0f;
  float GaugeTorque = 0.0f;           // ft lbf
  float RpmCap = 0.0f;
  float TorqueCap = 0.0f;             // ft lbf
  float LoadTorque = 0.0f;            // N m
  float StringInertia = 0.0f;         // kg m2
  float TopDriveInertia = 0.0f;       // kg m2
  float Dt = 0.0f;                    // s
  std::int32_t PowerLed = 0;
  std::int32_t FaultLed = 0;
  Logical PowerOn;                    // true while the power switch is not off
};
