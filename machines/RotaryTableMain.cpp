/*
 * Drives the rotary table from the console's switch and throttle and works out its speed and
 * torque. A step reads the inputs, settles what the table is engaged with, and lets the throttle
 * gate choose between a powered ramp and a coast-down. Both paths end in TableMotion, which turns
 * the command into rpm and the change of speed into torque; the outputs then go to the lamp,
 * sounds and gauges. Everything passes through one shared state record, whose previous command and
 * speeds carry over to the next step. Start-up must run first, since it sets the time step and
 * gear ratio used as divisors.
 */
#include "machines/RotaryTableMain.h"

#include <algorithm>
#include <cmath>

#include "consoles/CDataDisplayConsole.h"
#include "core/FrontEndRecords.h"
#include "core/SimulationVariables.h"
#include "core/configuration/CHoistingVariables.h"
#include "machines/MachineStep.h"

namespace RotaryTableMain {

namespace {

RotaryTableStateType& Table() { return data.State.RotaryTable; }

// A drive type that is neither top drive nor kelly keeps the current mode.
std::int32_t EngagementOf(std::int32_t current) {
  using namespace RotaryEngagementMode;
  const auto& signals = data.State.unitySignals;
  const bool slipsSet = signals.Slips == SlipsEnum::Set;
  const std::int32_t drive = data.Configuration.Hoisting.DriveTypeAbrasiveness;
  if (drive == CHoistingVariables::TopDrive_DriveType) {
    // Tested before the slips, so this combination selects the string-turning mode even with the
    // slips set.
    if (signals.TdsConnectionModes == TdsConnectionModesEnum::Free &&
        signals.TdsElevatorModes == TdsElevatorModesEnum::Nothing)
      return TopDriveRigTurnsString;
    return slipsSet ? TopDriveRigSlipsSet : TopDriveRigTurnsFree;
  }
  if (drive == CHoistingVariables::Kelly_DriveType)
    return CUnityInputs::Get_IsKellyBushingSetInTable() || slipsSet ? KellyRigTurnsString : KellyRigTurnsFree;
  return current;
}

// Speed and torque of the table for the present command, by engagement.
void TableMotion() {
  using namespace RotaryEngagementMode;
  RotaryTableStateType& t = Table();
  // At the drilling ratio a command of 965 gives 965 / 4.825 = 200 rpm, exactly the cap; a larger
  // command turns the table no faster.
  const float rpm = std::min(t.Command / t.GearRatio, t.RpmCap);
  switch (t.EngagementMode) {
    case TopDriveRigTurnsString:
    case KellyRigTurnsString: {
      // Must be read before StringRpm is overwritten. The other modes zero StringRpm, so engaging
      // a table already turning at 100 rpm counts as a jump from rest: 46.5 x 10.47 / 0.1 is about
      // 4870 N m, or 3590 ft lbf for the table alone, above the 1500 cap.
      const float omegaOld = MachineStep::RpmToRadPerSecond(t.StringRpm);
      t.Torque = MachineStep::DriveTorque(t.TableInertia, t.StringInertia, MachineStep::RpmToRadPerSecond(rpm),
                                          omegaOld, t.Dt, t.LoadTorque, t.TorqueCap);
      t.StringRpm = rpm;
      t.Rpm = rpm;
      t.RpmInteger = static_cast<std::int32_t>(std::trunc(rpm));
      break;
    }
    case TopDriveRigTurnsFree:
    case KellyRigTurnsFree: {
      // Uses the table's own last speed, because StringRpm is held at zero in this mode. The
      // inputs have already zeroed the string inertia and load.
      const float omegaOld = MachineStep::RpmToRadPerSecond(static_cast<float>(t.Rpm));
      t.Torque = MachineStep::DriveTorque(t.TableInertia, t.StringInertia, MachineStep::RpmToRadPerSecond(rpm),
                                          omegaOld, t.Dt, t.LoadTorque, t.TorqueCap);
      t.Rpm = rpm;
      t.RpmInteger = static_cast<std::int32_t>(std::trunc(rpm));
      t.StringRpm = 0.0f;
      break;
    }
    case TopDriveRigSlipsSet:
      // The slips hold the table: it stops at once.
      t.StringRpm = 0.0f;
      // The command is not cleared and keeps ramping, so a table that turns free once the slips
      // are released takes up the commanded speed at once.
      t.Rpm = 0.0;
      t.RpmInteger = 0;
      t.Torque = 0.0;
      break;
    default:
      break;
  }
}

}  // namespace

void RotaryTable_Init() { RTable_StartUp(); }

void RotaryTable_Step() { RTable_MainSolver(); }

void RotaryTable_Setup() {}

void RotaryTable_Output() {}

void RTable_StartUp() {
  RotaryTableStateType& t = Table();
  t.CommandRate = 60.0f;
  t.GearRatio = 7.31f;
  t.DrillingGearRatio = 4.825f;
  t.RpmCap = 200.0f;
  t.TorqueCap = 1500.0f;
  t.Dt = 0.1f;
  t.TableInertia = 46.522682f;
  t.StringInertia = 0.0f;
  t.ThrottleZeroLatch = 0;
  t.StringRpm = 0.0f;
  t.Torque = 0.0;
  // Comes last because it divides by the Dt and GearRatio set above.
  RTable_OffMode();
}

void RTable_MainSolver() {
  RotaryTableStateType& t = Table();
  RTable_Inputs();
  const bool assigned = MachineStep::Assigned(t.AssignmentSwitch, MachineStep::ScrMachine::RotaryTable);
  // Reverse runs without the throttle-zero latch.
  const bool switched = t.RTSwitch == 1 || t.RTSwitch == -1;
  // The latch is tracked in reverse too. Switching straight from reverse to forward keeps the
  // power on only if the throttle has been at zero since the last unpowered step.
  if (MachineStep::ThrottleGate(t.Throttle, t.ThrottleZeroLatch, assigned && switched, t.RTSwitch != -1)) {
    t.BlowerSound = true;
    t.BlowerLamp = 1;
    t.Command = MachineStep::RateLimitedCommand(t.ThrottleCommand, t.PreviousCommand, t.CommandRate, t.Dt);
    RTable_OnModeSolver();
  } else {
    // The blower depends on the assignment and switch alone, so it also runs while the table waits
    // for the throttle to return to zero.
    const bool blower = assigned && t.RTSwitch != 0;
    t.BlowerSound = blower;
    t.BlowerLamp = blower ? 1 : 0;
    RTable_OffMode();
  }
  RTable_Outputs();
  // Kept for the next step's rate limit, so it has to follow both branches.
  t.PreviousCommand = t.Command;
}

void RTable_Inputs() {
  using namespace RotaryEngagementMode;
  RotaryTableStateType& t = Table();
  const auto& console = data.Equipments.Drilling;
  t.Throttle = static_cast<float>(console.RTThrottle);
  t.AssignmentSwitch = console.AssignmentSwitch;
  t.RTSwitch = console.RTSwitch;
  t.LoadTorque = MachineStep::LoadTorqueNm(data.State.TorqueDrag.StringTorqueOutput, 0.112984);
  // A failed motor zeroes the target but not the gate: the table stays powered, with its blower
  // on, and slows at 60 per second.
  t.ThrottleCommand = t.RotaryProblems_MotorFail == 1 ? 0.0f : MachineStep::ThrottleTarget(t.Throttle);
  // Has to precede the inertia and load choice below, which depends on the new mode.
  t.EngagementMode = EngagementOf(t.EngagementMode);
  if (t.EngagementMode == TopDriveRigTurnsString || t.EngagementMode == KellyRigTurnsString) {
    t.StringInertia = MachineStep::StringInertia();
  } else if (t.EngagementMode == TopDriveRigTurnsFree || t.EngagementMode == TopDriveRigSlipsSet ||
             t.EngagementMode == KellyRigTurnsFree) {
    t.StringInertia = 0.0f;
    t.LoadTorque = 0.0f;
  }
  // Replaces the start-up ratio of 7.31 in each step, before TableMotion divides by it.
  t.GearRatio = t.DrillingGearRatio;
}

void RTable_OnModeSolver() { TableMotion(); }

// Unpowered, the command coasts down at the command rate.
void RTable_OffMode() {
  RotaryTableStateType& t = Table();
  // Overrides the throttle target set by the inputs of the same step.
  t.ThrottleCommand = 0.0f;
  t.Command = MachineStep::RateLimitedCommand(t.ThrottleCommand, t.PreviousCommand, t.CommandRate, t.Dt);
  TableMotion();
}

void RTable_Outputs() {
  RotaryTableStateType& t = Table();
  data.Equipments.Drilling.RTBLWR = t.BlowerLamp;
  CSounds::SetSoundBlowerRT(t.BlowerSound);
  CSounds::SetSoundRT(t.RpmInteger);
  // A malfunction flag of 1 makes the factor 0: the gauge reads zero while the table's actual
  // speed is unchanged.
  CDataDisplayConsole::Set_RotaryRPMGauge((1 - t.GaugesProblems_RotaryRpm) * t.Rpm);
  data.Equipments.DataDisplay.RotaryTorqueGauge = t.Torque;
  data.Equipments.DrillingWatch.Torque = t.Torque;
  CDataDisplayConsole::Set_RotaryTorque((1 - t.GaugesProblems_RotaryTorque) * t.Torque);
}

}  // namespace RotaryTableMain
