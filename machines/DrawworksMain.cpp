/*
 * Drives the hoist one step at a time and decides whether the travelling block may move. A step
 * copies string, preventer and console state into the drawworks record, picks the operation mode
 * with its crown and floor limits, and moves the block from the motor speed or stops the drum.
 * LimitAndInterlockChecks then either accepts the new block height as the hook height or puts the
 * block back to the hook height. Sounds, collision warnings and the hook height go out last. Block
 * heights are in metres, hook heights in feet.
 */
#include "machines/DrawworksMain.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "consoles/CHook.h"
#include "core/CError.h"
#include "core/CWarnings.h"
#include "core/FrontEndRecords.h"
#include "core/SimulationVariables.h"
#include "core/configuration/CHoistingVariables.h"
#include "machines/MachineStep.h"

namespace DrawworksMain {

Logical LineCountReported;

namespace {

constexpr float FeetPerMetre = 3.28084f;
// Used for feet to metres, while the float factor above converts the other way. They differ by
// about 3 parts in 100 million, so a held height survives the round trip within float rounding.
constexpr double FeetPerMetreExact = 3.280839895;
// Motor turns per drum turn: 1000 rpm at the motor gives 380 rpm at the drum.
constexpr float GearRatio = 2.6315789f;

DrawworksStateType& Dw() { return data.State.Drawworks; }

// Crown and floor limits of the rig-floor operation modes.
enum class Rig { Kelly, TopDrive };

// Names the rule by which FloorOf computes the lower limit. TJH is the string's current tool joint
// height, so the limits that use it move with the string.
enum class Floor {
  Fixed,               // value
  LessTolerance,       // value - LowerTolerance
  KellyHook,           // KellyHookHeight + TJH - LowerTolerance
  KellyHookSingle,     // KellyHookHeight + TJH + SingleLength - LowerTolerance
  ElevatorStand,       // ElevatorHookHeight + TJH + StandLength - 3 LowerTolerance
  ElevatorSingle,      // ElevatorHookHeight + TJH + SingleLength - 3 LowerTolerance
  ToolJoint,           // TJH
  ToolJointAtLeast16,  // max(16, TJH)
};

// Wildcard for a table column. It must differ from each real state value, since a column asking
// for that value would match everything.
constexpr std::int32_t Any = -1000;

// One mode with its condition and limits. Table rows fill the fields by position, so a field added
// or moved here shifts the meaning of the rows.
struct OperationModeRow {
  std::int32_t mode;
  Rig rig;
  // Kelly rig: operation condition, kelly swing, kelly and elevator connection.
  std::int32_t condition, swing, kelly, elevator;
  // Top-drive rig: link swing, connection and elevator modes.
  std::int32_t tdsSwing, tdsConnection, tdsElevator;
  float crown;  // ft
  Floor floor;
  // Read only by the Fixed and LessTolerance rules; rows with another rule hold 0.
  double value;  // ft
};

namespace op {
using namespace OperationConditionEnum;
using namespace SwingEnum;
constexpr std::int32_t K5 = KellyConnectionEnum::Nothing, K6 = KellyConnectionEnum::String,
                       K7 = KellyConnectionEnum::Single;
namespace E = ElevatorConnectionEnum;
namespace T = TdsElevatorModesEnum;
namespace C = TdsConnectionModesEnum;
constexpr std::int32_t Off = TdsSwingEnum::Off, Tilt = TdsSwingEnum::Tilt;

// Tried in order; the first row whose condition holds sets the mode.
constexpr std::array<OperationModeRow, 27> Table = {{
    {1, Rig::Kelly, KellyOperation, AtWellCenter, K5, Any, Any, Any, Any, 120, Floor::KellyHook, 0},
    {2, Rig::Kelly, KellyOperation, AtWellCenter, K7, Any, Any, Any, Any, 120, Floor::KellyHookSingle, 0},
    {3, Rig::Kelly, KellyOperation, AtWellCenter, K6, Any, Any, Any, Any, 120, Floor::LessTolerance, 21.44},
    {4, Rig::Kelly, KellyOperation, AtMouseHole, K5, Any, Any, Any, Any, 120, Floor::LessTolerance, 66},
    {5, Rig::Kelly, KellyOperation, AtMouseHole, K7, Any, Any, Any, Any, 120, Floor::LessTolerance, 65.1},
    {6, Rig::Kelly, KellyOperation, AtPark, Any, Any, Any, Any, Any, 120, Floor::LessTolerance, 66},
    {7, Rig::Kelly, ElevatorOperation, AtWellCenter, Any, E::Nothing, Any, Any, Any, 140, Floor::Fixed, 18.38},
    {8, Rig::Kelly, ElevatorOperation, AtWellCenter, Any, E::Stand, Any, Any, Any, 140, Floor::ElevatorStand, 0},
    {9, Rig::Kelly, ElevatorOperation, AtWellCenter, Any, E::Single, Any, Any, Any, 140, Floor::ElevatorSingle, 0},
    {10, Rig::Kelly, ElevatorOperation, AtWellCenter, Any, E::String, Any, Any, Any, 140, Floor::LessTolerance, 18.5},
    {11, Rig::Kelly, ElevatorOperation, AtMouseHole, Any, E::Nothing, Any, Any, Any, 140, Floor::LessTolerance, 19.38},
    {12, Rig::Kelly, ElevatorOperation, AtMouseHole, Any, E::Single, Any, Any, Any, 140, Floor::LessTolerance, 17.73},
    {13, Rig::Kelly, ElevatorOperation, AtPark, Any, Any, Any, Any, Any, 140, Floor::LessTolerance, 27.41},
    {14, Rig::Kelly, ElevatorOperation, AtWellCenter, Any, E::StringLatched, Any, Any, Any, 140, Floor::Fixed, 18.38},
    {25, Rig::Kelly, ElevatorOperation, AtWellCenter, Any, E::SingleLatched, Any, Any, Any, 140, Floor::Fixed, 18.38},
    {26, Rig::Kelly, ElevatorOperation, AtMouseHole, Any, E::SingleLatched, Any, Any, Any, 140, Floor::Fixed, 10.38},
    {27, Rig::Kelly, ElevatorOperation, AtWellCenter, Any, E::StandLatched, Any, Any, Any, 140, Floor::Fixed, 18.38},
    {15, Rig::TopDrive, Any, Any, Any, Any, Tilt, C::Free, T::SingleLatched, 140, Floor::Fixed, 15},
    {16, Rig::TopDrive, Any, Any, Any, Any, Tilt, C::Free, T::Single, 140, Floor::Fixed, 15},
    {17, Rig::TopDrive, Any, Any, Any, Any, Tilt, C::Free, T::Nothing, 140, Floor::Fixed, 15},
    {18, Rig::TopDrive, Any, Any, Any, Any, Off, C::Free, T::StringLatched, 140, Floor::ToolJointAtLeast16, 0},
    {19, Rig::TopDrive, Any, Any, Any, Any, Off, C::Free, T::String, 140, Floor::ToolJoint, 0},
    {20, Rig::TopDrive, Any, Any, Any, Any, Off, C::MadeUp, T::Nothing, 140, Floor::ToolJoint, 0},
    {21, Rig::TopDrive, Any, Any, Any, Any, Off, C::Free, T::Nothing, 140, Floor::ToolJointAtLeast16, 0},
    {22, Rig::TopDrive, Any, Any, Any, Any, Off, C::Free, T::StandLatched, 140, Floor::ToolJointAtLeast16, 0},
    {23, Rig::TopDrive, Any, Any, Any, Any, Off, C::Free, T::Stand, 140, Floor::ToolJointAtLeast16, 0},
    {24, Rig::TopDrive, Any, Any, Any, Any, Off, C::SpunIn, T::Nothing, 140, Floor::ToolJoint, 0},
}};
}  // namespace op

bool Fits(std::int32_t wanted, std::int32_t actual) { return wanted == Any || wanted == actual; }

// Compares only the columns of the row's own rig, so a kelly row never matches on a top-drive rig,
// whatever its other columns hold.
bool RowHolds(const OperationModeRow& row, std::int32_t driveType) {
  const auto& s = data.State.unitySignals;
  const auto& scenario = data.State.OperationScenario;
  if (row.rig == Rig::Kelly)
    return driveType == CHoistingVariables::Kelly_DriveType && Fits(row.condition, s.OperationCondition) &&
           Fits(row.swing, s.Swing) && Fits(row.kelly, scenario.KellyConnection) &&
           Fits(row.elevator, scenario.ElevatorConnection);
  return driveType == CHoistingVariables::TopDrive_DriveType && Fits(row.tdsSwing, s.TdsSwing) &&
         Fits(row.tdsConnection, s.TdsConnectionModes) && Fits(row.tdsElevator, s.TdsElevatorModes);
}

// Computes in double and narrows at the end. The ToolJointAtLeast16 rule gives 16 ft for a tool
// joint at 3 ft and 20 ft for one at 20 ft.
float FloorOf(const OperationModeRow& row) {
  const auto& k = data.State.OperationHeadConstants;
  const double tjh = data.State.TorqueDrag.ToolJointHeight;
  const double lt = k.LowerTolerance;
  double floor = row.value;
  switch (row.floor) {
    case Floor::Fixed: break;
    case Floor::LessTolerance: floor = row.value - lt; break;
    case Floor::KellyHook: floor = k.KellyHookHeight + tjh - lt; break;
    case Floor::KellyHookSingle: floor = k.KellyHookHeight + tjh + k.SingleLength - lt; break;
    case Floor::ElevatorStand: floor = k.ElevatorHookHeight + tjh + k.StandLength - 3.0 * lt; break;
    case Floor::ElevatorSingle: floor = k.ElevatorHookHeight + tjh + k.SingleLength - 3.0 * lt; break;
    case Floor::ToolJoint: floor = tjh; break;
    case Floor::ToolJointAtLeast16: floor = std::max(16.0, tjh); break;
  }
  return static_cast<float>(floor);
}

void SelectOperationMode() {
  DrawworksStateType& dw = Dw();
  // When no row holds, the loop ends without an assignment and the previous mode and limits stay
  // in force.
  for (const OperationModeRow& row : op::Table) {
    if (!RowHolds(row, dw.DriveType)) continue;
    dw.OperationMode = row.mode;
    dw.CrownLimit = row.crown;
    dw.FloorLimit = FloorOf(row);
    return;
  }
}

// A collision in these modes latches and shuts the drawworks down.
bool HardLimitMode(std::int32_t mode) {
  switch (mode) {
    case 3: case 4: case 7: case 10: case 11: case 12: case 14: return true;
    default: return false;
  }
}

// These modes stop the block at its limits and let it move back at once;
// every mode from 15 on stops softly too.
bool SoftLimitMode(std::int32_t mode) {
  switch (mode) {
    case 1: case 2: case 5: case 6: case 8: case 9: case 13: return true;
    // Together with HardLimitMode this covers modes 1 to 27 once each; a new mode left out of both
    // would have no crown or floor stop.
    default: return mode >= 15 && mode <= 27;
  }
}

// Slips set under a kelly made up to the string or a top drive screwed into
// it, or the blind/shear rams closed across the string in a string mode:
// the motor must not turn.
bool MotorHeld() {
  const DrawworksStateType& dw = Dw();
  const auto& s = data.State.unitySignals;
  const bool slipsSet = s.Slips == SlipsEnum::Set;
  if (dw.DriveType == CHoistingVariables::Kelly_DriveType && slipsSet &&
      data.State.OperationScenario.KellyConnection == KellyConnectionEnum::String)
    return true;
  if (dw.DriveType == CHoistingVariables::TopDrive_DriveType && slipsSet &&
      (s.TdsConnectionModes == TdsConnectionModesEnum::SpunIn ||
       s.TdsConnectionModes == TdsConnectionModesEnum::MadeUp))
    return true;
  if (dw.MiddleRamsClosedOnString == 1) {
    // In modes 3, 10 and 19 the kelly or the elevator holds the string; in 20 and 24 the top drive
    // is joined to it.
    switch (dw.OperationMode) {
      case 3: case 10: case 19: case 20: case 24: return true;
      default: break;
    }
  }
  return false;
}

// Takes the block's new height in feet as the hook height, which makes the step's motion final.
void Accept(float h) { Dw().HookHeight = h; }

// Refuses the motion: the block returns to the stored hook height and the drum stops.
void Hold() { DWFixModeMotion(); }

// Decide on the step's motion: `direction` is +1 moving up, -1 moving down,
// 0 standing (the off mode).
void LimitAndInterlockChecks(std::int32_t direction) {
  DrawworksStateType& dw = Dw();
  // The block has already been moved for this step, while HookHeight still holds the earlier
  // height; Hold depends on that difference.
  const float h = dw.BlockHeight * FeetPerMetre;
  const bool up = direction == 1;
  const bool down = direction == -1;

  if (HardLimitMode(dw.OperationMode)) {
    if (h >= dw.CrownLimit) {
      if (up) {
        dw.CrownCollisionLatch = true;
        dw.CrownCollisionSound = true;
        return Hold();
      }
      dw.CrownCollisionSound = false;
      // A latched collision bars the way back as well; the block is freed once the warning behind
      // the latch is reset.
      if (down && !dw.CrownCollisionLatch) return Accept(h);
      return Hold();
    }
    if (h <= dw.FloorLimit) {
      if (down) {
        dw.FloorCollisionLatch = true;
        dw.FloorCollisionSound = true;
        return Hold();
      }
      dw.FloorCollisionSound = false;
      if (up && !dw.FloorCollisionLatch) return Accept(h);
      return Hold();
    }
  } else if (SoftLimitMode(dw.OperationMode)) {
    if (h >= dw.CrownLimit) return down ? Accept(h) : Hold();
    if (h <= dw.FloorLimit) return up ? Accept(h) : Hold();
  }

  const auto& s = data.State.unitySignals;
  const bool slipsSet = s.Slips == SlipsEnum::Set;
  const bool kellyRig = dw.DriveType == CHoistingVariables::Kelly_DriveType;
  const bool topDriveRig = dw.DriveType == CHoistingVariables::TopDrive_DriveType;

  // 1, 2: the slips carry the string the elevator holds.
  if (kellyRig && slipsSet && data.State.OperationScenario.ElevatorConnection == ElevatorConnectionEnum::String &&
      !down)
    return Hold();
  // Only a free stem counts here; with a joined one MotorHeld stops the motor instead. Lowering
  // goes on to the checks below.
  if (topDriveRig && slipsSet && s.TdsConnectionModes == TdsConnectionModesEnum::Free &&
      s.TdsElevatorModes == TdsElevatorModesEnum::String && !down)
    return Hold();

  // 3, 4: a tool joint wider than the closed ram gap rests on the upper,
  // blind/shear or lower rams from above, or is caught under them.
  const float w = dw.BopWindowHalfHeight;
  // The first pass looks at the upper joint of the component at each ram, the second at its lower
  // joint. With the ram at 30, w at 0.5 and a 1.5 ft joint starting at 29, the window edge 29.5
  // lies inside the joint, so only upward motion passes.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 2; i <= 4; ++i) {
      const std::int32_t k = dw.BopElementIndex(i);
      // An index outside the copied elements leaves nothing to test at this ram.
      if (k < 1 || k > dw.ElementTopDepth.Size()) continue;
      const float ram = dw.BopElementHeight(i);
      const float joint = dw.ElementToolJointLength(k);
      // Radius in feet times 24 is the diameter in inches: 0.25 ft gives 6 in, which a 5 in gap
      // stops; an equal gap lets it through.
      if (!(24.0f * dw.ElementOuterRadius(k) > dw.BopElementGap(i))) continue;
      if (pass == 0) {
        const float top = dw.ElementTopDepth(k);
        if (top + joint >= ram - w && ram - w > top) return up ? Accept(h) : Hold();
      } else {
        const float bottom = dw.ElementBottomDepth(k);
        // Mirror case: the lower edge of the window lies inside the bottom joint, which bars
        // upward motion.
        if (bottom - joint <= ram + w && bottom > ram + w) return down ? Accept(h) : Hold();
      }
    }
  }

  // 5: the stem is stabbed into a string standing in the slips.
  if (topDriveRig && CUnityInputs::Get_TdsStemIn() && slipsSet) return up ? Accept(h) : Hold();

  // 6: the bit on bottom takes the weight; the hook is raised once by the
  // overshoot and held there until the block moves up.
  if (std::trunc(dw.BitDepth * 10000.0f) < std::trunc((dw.TotalDepth + dw.StringStretch) * 10000.0f) || up) {
    // Depths are compared in whole ten-thousandths of a foot. Off bottom or moving up, the latch
    // is cleared so that the next contact corrects the hook again.
    dw.BitOnBottomLatch = 0;
    return Accept(h);
  }
  if (dw.BitOnBottomLatch == 0) {
    dw.BitOnBottomLatch = 1;
    // With the bit at 5000.5 ft, the hole at 5000 and a stretch of 0.2, the hook rises 0.3 ft. The
    // latch keeps this from repeating each step, and the correction precedes Hold, which sets the
    // block from the hook.
    dw.HookHeight += dw.BitDepth - dw.TotalDepth - dw.StringStretch;
  }
  Hold();
}

void FitElementArray(AllocArray1<float>& a, int n) {
  if (!a.IsAllocated() || a.Size() != n) a.Allocate(n);
}

}  // namespace

void Drawworks_Init() { Drawworks_StartUp(); }

void Drawworks_Step() { Drawworks_MainSolver(); }

void DWMalfunction_MotorFailure() {
  if (Dw().HoistingProblems_MotorFail == 1) Dw().GearRatio = 1.0f;
}

void Drawworks_StartUp() {
  DrawworksStateType& dw = Dw();
  dw.ThrottleRate = 193.0f;
  dw.InitialHookHeight = 75.0f;
  // 22.86 m equals the 75 ft hook height; if the two disagreed, the first step would make the
  // block or the hook jump.
  dw.BlockHeight = 22.86f;
  dw.HookHeight = 75.0f;
  dw.HookHeightOutput = 75.0f;
  dw.DrumDiameter = 0.762f;
  dw.NumberOfLines = static_cast<float>(data.Configuration.Hoisting.NumberOfLineAbrasiveness);
  dw.Dt = 0.1f;
  dw.DrumSpeed = 0.0f;
  dw.PreviousDrumSpeed = 0.0f;
  dw.BlockDirection = 0;
  dw.ThrottleZeroLatch = 0;
  dw.BitOnBottomLatch = 0;
  LineCountReported = false;
}

// Inputs come first, because the gate needs this step's collision latches and the checks need its
// mode and limits. Outputs come after the checks, so that the published height is the one they
// settled on.
void Drawworks_MainSolver() {
  DrawworksStateType& dw = Dw();
  Drawworks_INPUTS();
  const bool assigned = MachineStep::Assigned(dw.AssignmentSwitch, MachineStep::ScrMachine::Drawworks);
  const bool switched = dw.DWSwitch == 1 || dw.DWSwitch == -1;
  const bool noCollision = !dw.CrownCollisionLatch && !dw.FloorCollisionLatch;
  if (MachineStep::ThrottleGate(dw.Throttle, dw.ThrottleZeroLatch, assigned && switched && noCollision)) {
    dw.BlowerSound = true;
    dw.BlowerLamp = 1;
    Drawworks_Solver();
  } else {
    // The blower follows assignment and switch here, so a collision latch does not stop it.
    dw.BlowerSound = assigned && switched;
    dw.BlowerLamp = assigned && switched ? 1 : 0;
    Drawworks_Solver_OffMode();
  }
  const std::int32_t drum = static_cast<std::int32_t>(std::trunc(dw.DrumSpeed));
  dw.ForwardSound = dw.BlockDirection == 1 ? drum : 0;
  dw.ReverseSound = dw.BlockDirection == 1 ? 0 : drum;
  Drawworks_Outputs();
  // Start of the next step's speed ramp; after an off step it is zero, so the motor runs up
  // afresh.
  dw.PreviousMotorRpm = dw.MotorRpm;
}

void Drawworks_INPUTS() {
  DrawworksStateType& dw = Dw();
  const auto& console = data.Equipments.Drilling;
  const auto& td = data.State.TorqueDrag;
  dw.Throttle = static_cast<float>(console.DWThrottle);
  dw.AssignmentSwitch = console.AssignmentSwitch;
  dw.DWSwitch = console.DWSwitch;
  dw.DriveType = data.Configuration.Hoisting.DriveTypeAbrasiveness;
  dw.MiddleRamsClosedOnString = data.State.BOP.MiddleRamsClosedOnString;
  dw.ElementCount = td.ElementCount;
  for (int i = 1; i <= 6; ++i) {
    dw.BopElementIndex(i) = td.BopElementIndex(i);
    dw.BopElementHeight(i) = static_cast<float>(td.BopElementHeight(i));
  }
  for (int i = 1; i <= 4; ++i) dw.BopElementGap(i) = static_cast<float>(td.BopElementGap(i));
  dw.BopWindowHalfHeight = static_cast<float>(td.BopWindowHalfHeight);
  dw.BitDepth = static_cast<float>(td.FreeBitDepth);
  dw.TotalDepth = static_cast<float>(td.TotalDepth);
  dw.StringStretch = static_cast<float>(td.StaticStretch);

  // The element arrays keep their storage while the element count stands.
  const int n = std::max(0, std::min(td.ElementCount, td.StringElements.Length()));
  FitElementArray(dw.ElementBottomDepth, n);
  FitElementArray(dw.ElementTopDepth, n);
  FitElementArray(dw.ElementToolJointLength, n);
  FitElementArray(dw.ElementOuterRadius, n);
  for (int k = 1; k <= n; ++k) {
    const TD_StringElement& e = td.StringElements(k);
    dw.ElementBottomDepth(k) = static_cast<float>(e.LowerDepth);
    dw.ElementTopDepth(k) = static_cast<float>(e.UpperDepth);
    dw.ElementToolJointLength(k) = static_cast<float>(e.ToolJointLength);
    dw.ElementOuterRadius(k) = static_cast<float>(e.RotationRadius);
  }

  // Reloaded from the warnings, so a latch set by the checks reaches later steps through the
  // warning that Drawworks_Outputs activates.
  dw.CrownCollisionLatch = data.Warnings.CrownCollision;
  dw.FloorCollisionLatch = data.Warnings.FloorCollision;
  dw.GearRatio = GearRatio;
  data.Equipments.Drilling.ParkingBrakeLed = false;

  // The mode must be chosen before MotorHeld, which reads it for the ram check.
  SelectOperationMode();
  if (MotorHeld()) dw.MotorRpm = 0.0f;
}

void Drawworks_Solver() {
  DrawworksStateType& dw = Dw();
  dw.MotorRpm = MachineStep::RateLimitedCommand(MachineStep::ThrottleTarget(dw.Throttle), dw.PreviousMotorRpm,
                                                dw.ThrottleRate, dw.Dt);
  // The ramp above has overwritten the zero set in Drawworks_INPUTS, so the hold is applied again.
  if (MotorHeld()) dw.MotorRpm = 0.0f;
  // Without a drilling line the drum cannot move the block: report it once
  // and keep the block where it stands.
  if (!(dw.NumberOfLines >= 1.0f)) {
    if (!LineCountReported) {
      CError::Error1("Drawworks: fewer than one drilling line; the block cannot move");
      LineCountReported = true;
    }
    dw.BlockDirection = 0;
    dw.DrumSpeed = 0.0f;
    dw.PreviousDrumSpeed = 0.0f;
    // Direction 0 still runs the checks, so a standing block stays subject to the limits and
    // interlocks.
    LimitAndInterlockChecks(0);
    return;
  }
  Drawworks_Direction();
  LimitAndInterlockChecks(dw.BlockDirection);
}

// Unpowered, the drum and the motor stop at once.
void Drawworks_Solver_OffMode() {
  DrawworksStateType& dw = Dw();
  dw.BlockDirection = 0;
  dw.DrumSpeed = 0.0f;
  dw.PreviousDrumSpeed = 0.0f;
  dw.MotorRpm = 0.0f;
  LimitAndInterlockChecks(0);
}

// Moves the block before it is checked, so the caller must follow with LimitAndInterlockChecks.
// The caller must also have ruled out a line count below one, since the travel is divided by it.
void Drawworks_Direction() {
  DrawworksStateType& dw = Dw();
  if (dw.DWSwitch != 1 && dw.DWSwitch != -1) return;
  // From rpm to rad/s: 1000 rpm at the motor gives 39.8 rad/s at the drum. At that steady speed
  // ten lines move the block 0.152 m in 0.1 s.
  const float omega = dw.MotorRpm / dw.GearRatio * MachineStep::Pi / 30.0f;
  const float oldOmega = dw.DrumSpeed;
  dw.PreviousDrumSpeed = oldOmega;
  dw.DrumSpeed = omega;
  // Trapezoidal drum travel, shared among the lines.
  const float travel = 0.5f * dw.Dt * (omega + oldOmega) * (0.5f * dw.DrumDiameter) / dw.NumberOfLines;
  if (dw.DWSwitch == 1) {
    dw.BlockHeight += travel;
    dw.BlockDirection = 1;
  } else {
    dw.BlockHeight -= travel;
    dw.BlockDirection = -1;
  }
}

// Rebuilds the block height from the hook height and stops the drum, so the next step's travel
// averages from zero speed.
void DWFixModeMotion() {
  DrawworksStateType& dw = Dw();
  dw.BlockHeight = static_cast<float>(dw.HookHeight / FeetPerMetreExact);
  dw.DrumSpeed = 0.0f;
  dw.PreviousDrumSpeed = 0.0f;
  dw.BlockDirection = 0;
}

void Drawworks_Outputs() {
  DrawworksStateType& dw = Dw();
  data.Equipments.Drilling.DWBLWR = dw.BlowerLamp;
  CSounds::SetSoundBlowerDW(dw.BlowerSound);
  CSounds::SetSoundDwRev(dw.ReverseSound);
  CSounds::SetSoundDwFw(dw.ForwardSound);
  CSounds::SetSoundCrownCollision(dw.CrownCollisionSound);
  CSounds::SetSoundFloorCollision(dw.FloorCollisionSound);
  if (dw.CrownCollisionLatch) CWarnings::Activate_CrownCollision();
  if (dw.FloorCollisionLatch) CWarnings::Activate_FloorCollision();
  // HookHeight is the height the checks accepted or held, not the position the drum alone would
  // have given.
  CHook::Set_HookHeight(dw.HookHeight);
  dw.HookHeightOutput = dw.HookHeight;
}

}  // namespace DrawworksMain
