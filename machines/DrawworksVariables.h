// State stretch: drawworks and block (module Drawworks_VARIABLES).
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

namespace Drawworks_VARIABLES {

struct DrawworksState {
  Logical CrownCollisionLatch;  // copy of the warning; set when the block runs into the crown
  Logical FloorCollisionLatch;  // copy of the warning; set when the block runs into the floor limit
  std::int32_t AssignmentSwitch = 0;
  std::int32_t ThrottleZeroLatch = 0;
  std::int32_t DWSwitch = 0;  // 1 hoist, -1 lower, 0 off

  // Malfunction effect flags, 1 while the malfunction is active, else 0.
  std::int32_t HoistingProblems_MotorFail = 0;        // drawworks motor failure
  std::int32_t HoistingProblems_ClutchEngage = 0;     // not read by the drawworks
  std::int32_t HoistingProblems_ClutchDisengage = 0;  // not read by the drawworks

  std::int32_t BlockDirection = 0;            // +1 up, -1 down, 0 still
  std::int32_t DriveType = 0;                 // 1 kelly rig, 0 top-drive rig
  std::int32_t MiddleRamsClosedOnString = 0;  // 1 with the blind/shear rams closed across the string
  std::int32_t ElementCount = 0;              // string elements
  std::int32_t OperationMode = 0;             // row of the operation-mode table; 0 before any matched
  std::int32_t BitOnBottomLatch = 0;          // 1 once the hook was corrected for the bit on bottom
  // BOP string table: 1 annular, 2 upper pipe rams, 3 blind/shear rams,
  // 4 lower pipe rams, 5 above the annular, 6 kill outlet.
  Array1<std::int32_t, 6> BopElementIndex;  // string element facing it, 0 for none
  float Throttle = 0.0f;                    // motor speed command, rpm
  float ThrottleRate = 0.0f;                // rpm per second
  float DrumDiameter = 0.0f;                // m
  float BlockHeight = 0.0f;                 // m
  float InitialHookHeight = 0.0f;           // ft
  float HookHeight = 0.0f;                  // accepted hook height, ft
  float CrownLimit = 0.0f;                  // ft
  float FloorLimit = 0.0f;                  // ft
  float GearRatio = 0.0f;                   // motor to drum
  float NumberOfLines = 0.0f;               // lines strung between crown and block
  float MotorRpm = 0.0f;
  float PreviousMotorRpm = 0.0f;
  float DrumSpeed = 0.0f;          // rad/s
  float PreviousDrumSpeed = 0.0f;  // rad/s
  Array1<float, 6> BopElementHeight;  // ft below the floor
  Array1<float, 4> BopElementGap;     // in
  float BopWindowHalfHeight = 0.0f;   // ft
  float BitDepth = 0.0f;              // depth of the unstretched bit, ft
  float TotalDepth = 0.0f;            // hole bottom, ft
  float StringStretch = 0.0f;         // ft
  // One entry per string element, ft.
  AllocArray1<float> ElementBottomDepth;
  AllocArray1<float> ElementTopDepth;
  AllocArray1<float> ElementToolJointLength;
  AllocArray1<float> ElementOuterRadius;
  float HookHeightOutput = 0.0f;  // handed to the drill-string model, ft
  float Dt = 0.0f;                // s
  std::int32_t BlowerLamp = 0;
  std::int32_t ForwardSound = 0;  // truncated drum speed while hoisting
  std::int32_t ReverseSound = 0;  // truncated drum speed otherwise
  Logical BlowerSound;
  Logical FloorCollisionSound;
  Logical CrownCollisionSound;
};

}  // namespace Drawworks_VARIABLES

using DrawworksStateType = Drawworks_VARIABLES::DrawworksState;
