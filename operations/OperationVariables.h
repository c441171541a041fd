// Rig-floor operation state at the head of State: head constants, the
// connection state machine codes, notifications, permissions, the signals
// exchanged with the front-end and the values it measures. The codes are
// shared with the front-end and must not change; the fields stay 4-byte
// integers, so a code outside its enumeration can be stored and matches no
// rule.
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
  std::int32_t ElevatorConnection = 0;  // ElevatorConnectionEnum
  std::int32_t StringUpdate = 0;        // StringUpdateEnum; the drill-string model consumes it
  std::int32_t KellyConnection = 0;     // KellyConnectionEnum
};

// Lamps and notifications for the front-end.
struct NotificationsType {
  Logical CloseKellyCockLed;
  Logical CloseSafetyValveLed;
  std::int32_t CloseSafetyValveLedOperation = 0;  // 0 kelly position, 1 trip position
  Logical FillMouseHoleLed;
  Logical IrIbopLed;
  Logical IrSafetyValveLed;
  std::int32_t IrSafetyValveLedOperation = 0;  // 0 kelly position, 1 trip position
  Logical LatchLed;
  Logical OpenKellyCockLed;
  Logical OpenSafetyValveLed;
  std::int32_t OpenSafetyValveLedOperation = 0;  // 0 kelly position, 1 trip position
  Logical SlipsNotification;
  Logical SwingLed;
  Logical IbopLed;
  Logical PowerLed;
  std::int32_t TorqueWrenchLed = 0;  // LED_OFF, LED_ON, LED_BLINK
  Logical TongNotification;
  Logical UnlatchLed;
};

struct PermissionsType {
  Logical FillupHeadPermission;
  Logical InstallFillupHeadPermission;
  Logical InstallMudBucketPermission;
  Logical IrIbopPermission;
  Logical IrSafetyValvePermission;
  Logical RemoveFillupHeadPermission;
  Logical RemoveMudBucketPermission;
  Logical SwingDrillPermission;
  Logical SwingOffPermission;
  Logical SwingTiltPermission;
};

// Signals exchanged with the front-end: the simulator writes requests, the
// front-end the paired answers.
struct UnitySignalsType {
  std::int32_t MudBucket = 0;           // MudBucketEnum
  std::int32_t Elevator = 0;            // ElevatorEnum
  std::int32_t FillupHead = 0;          // FillupHeadEnum
  std::int32_t Ibop = 0;                // IbopEnum
  std::int32_t Kelly = 0;               // KellyEnum
  std::int32_t MouseHole = 0;           // MouseHoleEnum
  std::int32_t OperationCondition = 0;  // OperationConditionEnum
  std::int32_t SafetyValve = 0;         // SafetyValveEnum
  std::int32_t Operation = 0;           // nothing reads it
  std::int32_t Slips = 0;               // SlipsEnum
  std::int32_t SlipsTarget = 0;         // SlipsEnum, written by the front-end
  std::int32_t Swing = 0;               // SwingEnum
  std::int32_t SwingTarget = 0;         // SwingEnum answer, written by the front-end
  std::int32_t TdsBackupClamp = 0;      // TdsBackupClampEnum
  std::int32_t TdsSpine = 0;            // TdsSpineEnum
  std::int32_t TdsSwing = 0;            // TdsSwingEnum
  std::int32_t TdsTong = 0;             // TdsTongEnum
  std::int32_t Tong = 0;                // TongEnum
  std::int32_t TdsConnectionModes = 0;  // TdsConnectionModesEnum
  std::int32_t TdsElevatorModes = 0;    // TdsElevatorModesEnum
  Logical FillupHeadInstalled;
  Logical PitGainLossReset;              // the front-end asks to zero the pit gain/loss
  Logical MudBucketInstalled;
  std::int32_t StandPipeGaugeSelector = 0;  // 0 standpipe gauge 1, other gauge 2
};

// Values measured by the front-end or the drill-string model; heights in ft.
struct SoftwareInputsType {
  float HookHeight = 0.0f;
  float IbopHeight = 0.0f;
  float NearFloorConnection = 0.0f;  // nearest string connection above the floor
  float SafetyValveHeight = 0.0f;
  Logical SlackOff;
  std::int32_t StandRack = 0;  // stands in the rack, as the front-end counts them
  float StringPressure = 0.0f;
  float TdsStemJointHeight = 0.0f;
  Logical ZeroStringSpeed;  // the string is not moving
};

// The signal codes.
namespace KellyConnectionEnum {
inline constexpr std::int32_t Nothing = 5;
inline constexpr std::int32_t String = 6;
inline constexpr std::int32_t Single = 7;
}  // namespace KellyConnectionEnum

// Kelly rig elevator.
namespace ElevatorConnectionEnum {
inline constexpr std::int32_t Nothing = 8;
inline constexpr std::int32_t String = 9;
inline constexpr std::int32_t Stand = 10;
inline constexpr std::int32_t Single = 11;
inline constexpr std::int32_t StringLatched = 12;
inline constexpr std::int32_t SingleLatched = 13;
inline constexpr std::int32_t StandLatched = 14;
}  // namespace ElevatorConnectionEnum

// Top-drive rig elevator.
namespace TdsElevatorModesEnum {
inline constexpr std::int32_t Nothing = 33;
inline constexpr std::int32_t String = 34;
inline constexpr std::int32_t Single = 35;
inline constexpr std::int32_t Stand = 36;
inline constexpr std::int32_t StringLatched = 37;
inline constexpr std::int32_t SingleLatched = 38;
inline constexpr std::int32_t StandLatched = 39;
}  // namespace TdsElevatorModesEnum

namespace TdsConnectionModesEnum {
inline constexpr std::int32_t Free = 30;
inline constexpr std::int32_t MadeUp = 31;
inline constexpr std::int32_t SpunIn = 32;
}  // namespace TdsConnectionModesEnum

namespace StringUpdateEnum {
inline constexpr std::int32_t None = 0;
inline constexpr std::int32_t AddSingle = 1;
inline constexpr std::int32_t AddStand = 2;
inline constexpr std::int32_t RemoveSingle = 3;
inline constexpr std::int32_t RemoveStand = 4;
}  // namespace StringUpdateEnum

namespace OperationConditionEnum {
inline constexpr std::int32_t KellyOperation = 0;
inline constexpr std::int32_t ElevatorOperation = 1;
}  // namespace OperationConditionEnum

namespace TongEnum {
inline constexpr std::int32_t Neutral = 0;
inline constexpr std::int32_t BreakoutRequested = 1;
inline constexpr std::int32_t BreakoutDone = 2;
inline constexpr std::int32_t MakeupRequested = 3;
inline constexpr std::int32_t MakeupDone = 4;
}  // namespace TongEnum

namespace SlipsEnum {
inline constexpr std::int32_t SetRequested = 1;
inline constexpr std::int32_t Set = 2;
inline constexpr std::int32_t ReleaseRequested = 3;
inline constexpr std::int32_t Released = 4;
}  // namespace SlipsEnum

// Kelly swing.
namespace SwingEnum {
inline constexpr std::int32_t ToMouseHoleRequested = 22;
inline constexpr std::int32_t AtMouseHole = 23;
inline constexpr std::int32_t ToParkRequested = 24;
inline constexpr std::int32_t AtPark = 25;
inline constexpr std::int32_t ToWellCenterRequested = 26;
inline constexpr std::int32_t AtWellCenter = 27;
}  // namespace SwingEnum

namespace ElevatorEnum {
inline constexpr std::int32_t Idle = 13;
inline constexpr std::int32_t LatchStringRequested = 14;
inline constexpr std::int32_t StringLatched = 15;
inline constexpr std::int32_t UnlatchStringRequested = 16;
inline constexpr std::int32_t StringUnlatched = 17;
inline constexpr std::int32_t LatchStandRequested = 18;
inline constexpr std::int32_t StandLatched = 19;
inline constexpr std::int32_t UnlatchStandRequested = 20;
inline constexpr std::int32_t StandUnlatched = 21;
inline constexpr std::int32_t LatchSingleRequested = 22;
inline constexpr std::int32_t SingleLatched = 23;
inline constexpr std::int32_t UnlatchSingleRequested = 24;
inline constexpr std::int32_t SingleUnlatched = 25;
}  // namespace ElevatorEnum

namespace TdsSpineEnum {
inline constexpr std::int32_t Idle = 12;
inline constexpr std::int32_t SpinInRequested = 13;
inline constexpr std::int32_t SpunIn = 14;
inline constexpr std::int32_t SpinOutRequested = 15;
inline constexpr std::int32_t SpunOut = 16;
}  // namespace TdsSpineEnum

// A break-out is answered with Idle.
namespace TdsTongEnum {
inline constexpr std::int32_t Idle = 0;
inline constexpr std::int32_t BreakoutRequested = 1;
inline constexpr std::int32_t MakeupRequested = 2;
inline constexpr std::int32_t MadeUp = 3;
}  // namespace TdsTongEnum

// A release is answered with Released.
namespace TdsBackupClampEnum {
inline constexpr std::int32_t Released = 17;
inline constexpr std::int32_t ReleaseRequested = 18;
inline constexpr std::int32_t ClampRequested = 19;
inline constexpr std::int32_t Clamped = 20;
}  // namespace TdsBackupClampEnum

// Top-drive links.
namespace TdsSwingEnum {
inline constexpr std::int32_t OffRequested = 6;
inline constexpr std::int32_t Off = 7;
inline constexpr std::int32_t DrillRequested = 8;
inline constexpr std::int32_t Drill = 9;
inline constexpr std::int32_t TiltRequested = 10;
inline constexpr std::int32_t Tilt = 11;
}  // namespace TdsSwingEnum

// Requests only; the front-end does not answer in it.
namespace MouseHoleEnum {
inline constexpr std::int32_t Neutral = 5;
inline constexpr std::int32_t FillRequested = 6;
inline constexpr std::int32_t EmptyRequested = 7;
}  // namespace MouseHoleEnum

namespace FillupHeadEnum {
inline constexpr std::int32_t Removed = 11;
inline constexpr std::int32_t Installed = 12;
}  // namespace FillupHeadEnum

namespace MudBucketEnum {
inline constexpr std::int32_t Removed = 26;
inline constexpr std::int32_t Installed = 27;
}  // namespace MudBucketEnum

namespace IbopEnum {
inline constexpr std::int32_t Removed = 28;
inline constexpr std::int32_t Installed = 29;
}  // namespace IbopEnum

namespace SafetyValveEnum {
inline constexpr std::int32_t Removed = 5;
inline constexpr std::int32_t Installed = 6;
}  // namespace SafetyValveEnum

// Only the front-end reads it.
namespace KellyEnum {
inline constexpr std::int32_t Default = 9;
inline constexpr std::int32_t ElevatorScenario = 10;  // written by Elevator_ConnectionNothing
}  // namespace KellyEnum
