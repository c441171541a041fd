#include "machines/TopDriveMain.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "consoles/CTopDrivePanelVariables.h"
#include "core/CLog.h"
#include "core/SimulationVariables.h"
#include "machines/MachineStep.h"

namespace TopDriveMain {

namespace {

TopDriveStateType& Drive() { return data.State.TopDrive; }

constexpr float FullKnob = 250.0f;      // knob that commands full motor speed
constexpr float FullCommand = 965.0f;
constexpr float SpinRpm = 30.0f;        // spinning a connection in or out
constexpr float SpinTorque = 1000.0f;   // ft lbf shown while spun in
constexpr float BreakOutTorque = 2000.0f;

// What one row of the solver table writes, per direction.
enum class Shows {
  Unchanged,     // no output changes
  Nothing,       // speed and gauges 0
  SpinSpeed,     // gauge 30 rpm
  SpinTorque,    // gauge 1000 ft lbf
  SpinBoth,      // gauge 30 rpm and 1000 ft lbf
  MakeUpTorque,  // gauge max(1000, knob / 10 x 60000)
  BreakOutTorque,
  Drilling,      // string speed and gauges from the motor
  FreeSpeed,     // gauge speed only, uncapped: the stem turns in the air
};

enum class Knob { Any, Above0, AtMost0 };
constexpr std::int32_t AnyConnection = -1000;

struct SolverRow {
  std::int32_t mode;        // DrillTorqueState
  std::int32_t connection;  // TdsConnectionModes, or AnyConnection
  Knob knob;
  std::int32_t faultLed;    // -1 leaves the lamp as it is
  Shows forward, reverse;
};

using namespace TdsConnectionModesEnum;
using CTopDrivePanelVariables::TdsMu_Drill;
using CTopDrivePanelVariables::TdsMu_Spine;
using CTopDrivePanelVariables::TdsMu_Torq;

// Rows tried in order; the first that matches applies. A mode switch of no
// known position matches no row and shows nothing.
constexpr std::array<SolverRow, 14> SolverTable = {{
    {TdsMu_Spine, Free, Knob::Any, 0, Shows::SpinSpeed, Shows::SpinSpeed},
    {TdsMu_Spine, SpunIn, Knob::Any, 0, Shows::SpinTorque, Shows::SpinBoth},
    {TdsMu_Spine, MadeUp, Knob::Any, 0, Shows::Nothing, Shows::Nothing},
    {TdsMu_Spine, AnyConnection, Knob::Any, -1, Shows::Unchanged, Shows::Unchanged},
    {TdsMu_Torq, AnyConnection, Knob::Above0, 1, Shows::Nothing, Shows::Nothing},
    {TdsMu_Torq, MadeUp, Knob::AtMost0, 0, Shows::MakeUpTorque, Shows::BreakOutTorque},
    {TdsMu_Torq, SpunIn, Knob::AtMost0, 0, Shows::SpinTorque, Shows::SpinTorque},
    {TdsMu_Torq, Free, Knob::AtMost0, 0, Shows::Unchanged, Shows::Unchanged},
    {TdsMu_Torq, AnyConnection, Knob::Any, -1, Shows::Unchanged, Shows::Unchanged},
    {TdsMu_Drill, MadeUp, Knob::Any, 0, Shows::Drilling, Shows::Drilling},
    {TdsMu_Drill, Free, Knob::Any, 0, Shows::FreeSpeed, Shows::FreeSpeed},
    {TdsMu_Drill, SpunIn, Knob::AtMost0, 0, Shows::Nothing, Shows::Nothing},
    {TdsMu_Drill, SpunIn, Knob::Above0, 1, Shows::Nothing, Shows::Nothing},
    {TdsMu_Drill, AnyConnection, Knob::Any, -1, Shows::Unchanged, Shows::Unchanged},
}};

bool Matches(const SolverRow& row, const TopDriveStateType& d, std::int32_t connection) {
  if (row.mode != d.DrillTorqueState) return false;
  if (row.connection != AnyConnection && row.connection != connection) return false;
  if (row.knob == Knob::Above0) return d.RpmKnob > 0.0f;
  if (row.knob == Knob::AtMost0) return d.RpmKnob <= 0.0f;
  return true;
}

void Show(TopDriveStateType& d, Shows shows, std::int32_t direction) {
  if (shows == Shows::Unchanged) return;
  d.Rpm = d.GaugeRpm = d.GaugeTorque = 0.0f;
  switch (shows) {
    case Shows::SpinSpeed: d.GaugeRpm = SpinRpm; break;
    case Shows::SpinTorque: d.GaugeTorque = SpinTorque; break;
    case Shows::SpinBoth:
      d.GaugeRpm = SpinRpm;
      d.GaugeTorque = SpinTorque;
      break;
    case Shows::MakeUpTorque: d.GaugeTorque = std::max(1000.0f, d.TorqueLimitKnob / 10.0f * 60000.0f); break;
    case Shows::BreakOutTorque: d.GaugeTorque = BreakOutTorque; break;
    case Shows::Drilling: {
      const float rpm = std::min(d.MotorCommand / d.GearRatio, d.RpmCap);
      const float omegaNew = MachineStep::RpmToRadPerSecond(d.MotorCommand) / d.GearRatio;
      d.GaugeTorque = MachineStep::DriveTorque(d.TopDriveInertia, d.StringInertia, omegaNew, d.PreviousOmega, d.Dt,
                                               d.LoadTorque, d.TorqueCap);
      d.Rpm = rpm;
      d.GaugeRpm = rpm;
      break;
    }
    case Shows::FreeSpeed: d.GaugeRpm = d.MotorCommand / d.GearRatio; break;
    default: break;
  }
  d.DirectionFlag = direction;
}

}  // namespace

void TopDrive_Init() { TopDrive_StartUp(); }

void TopDrive_Step() { TopDrive_MainSolver(); }

void TopDrive_Start() {}

void TopDrive_Stop() { CLog4::Log4Log1("TopDrive_Stop"); }

void TopDrive_StartUp() {
  TopDriveStateType& d = Drive();
  d.RpmCap = 200.0f;
  d.TorqueCap = 1500.0f;
  d.Dt = 0.1f;
  d.TopDriveInertia = 46.522682f;
  d.GearRatio = 4.825f;
  d.StringInertia = 0.0f;
  d.Rpm = 0.0f;
  d.FaultLed = 0;
  d.DirectionFlag = 0;
  d.HoldFlag = 0;
  TopDrive_OffMode();
}

void TopDrive_MainSolver() {
  using namespace CTopDrivePanelVariables;
  TopDriveStateType& d = Drive();
  TopDrive_Inputs();
  if (d.PowerState == TdsPower_Fwd || d.PowerState == TdsPower_Rev) {
    d.MotorTarget = d.HoldFlag == 1 ? 0.0f : MachineStep::ThrottleTarget(d.RpmKnob / FullKnob * FullCommand);
    d.PowerOn = true;
    d.PowerLed = 1;
    d.MotorCommand = MachineStep::RateLimitedCommand(d.MotorTarget, d.PreviousMotorCommand, d.CommandRate, d.Dt);
    TopDrive_Solver();
  } else {
    d.PowerOn = d.PowerState != TdsPower_Off;
    d.PowerLed = d.PowerState != TdsPower_Off ? 1 : 0;
    TopDrive_OffMode();
  }
  TopDrive_Outputs();
  d.PreviousMotorCommand = d.MotorCommand;
}

void TopDrive_Inputs() {
  TopDriveStateType& d = Drive();
  const auto& panel = data.Equipments.TopDrivePanel;
  d.LoadTorque = MachineStep::LoadTorqueNm(data.State.TorqueDrag.StringTorqueOutput, 0.112984829);
  d.PowerState = panel.TopDriveTdsPowerState;
  d.RpmKnob = panel.RpmKnob;
  d.DrillTorqueState = panel.TopDriveDrillTorqueState;
  d.TorqueLimitKnob = panel.TopDriveTorqueLimitKnob;
  d.CommandRate = 193.0f;
  // The string loads the drive only while the stem is screwed into it.
  const std::int32_t connection = data.State.unitySignals.TdsConnectionModes;
  if (d.DrillTorqueState == CTopDrivePanelVariables::TdsMu_Drill && (connection == MadeUp || connection == SpunIn)) {
    d.StringInertia = MachineStep::StringInertia() / 10.0f;
  } else {
    d.LoadTorque = 0.0f;
    d.StringInertia = 0.0f;
  }
}

void TopDrive_Solver() {
  using namespace CTopDrivePanelVariables;
  TopDriveStateType& d = Drive();
  d.PreviousOmega = MachineStep::RpmToRadPerSecond(d.Rpm);
  std::int32_t direction = 0;
  if (d.PowerState == TdsPower_Fwd || d.DirectionFlag == -1)
    direction = -1;
  else if (d.PowerState == TdsPower_Rev || d.DirectionFlag == 1)
    direction = 1;
  else
    return;
  const std::int32_t connection = data.State.unitySignals.TdsConnectionModes;
  for (const SolverRow& row : SolverTable) {
    if (!Matches(row, d, connection)) continue;
    if (row.faultLed >= 0) d.FaultLed = row.faultLed;
    Show(d, direction == -1 ? row.forward : row.reverse, direction);
    return;
  }
  // A mode switch in no known position: everything off.
  d.FaultLed = 0;
  Show(d, Shows::Nothing, direction);
}

// Switched off, the drive coasts down at twice its command rate in its last
// direction, and stops below one step of that.
void TopDrive_OffMode() {
  TopDriveStateType& d = Drive();
  if (d.PreviousMotorCommand / d.Dt > 2.0f * d.CommandRate) {
    d.MotorTarget = 0.0f;
    d.MotorCommand = d.PreviousMotorCommand - 2.0f * d.CommandRate * d.Dt;
    TopDrive_Solver();
    return;
  }
  d.MotorCommand = d.MotorTarget = d.PreviousMotorCommand = d.PreviousOmega = 0.0f;
  d.FaultLed = 0;
  d.Rpm = d.GaugeRpm = d.GaugeTorque = 0.0f;
  d.DirectionFlag = 0;
}

void TopDrive_Outputs() {
  const TopDriveStateType& d = Drive();
  auto& panel = data.Equipments.TopDrivePanel;
  panel.TopDriveTdsPowerLed = d.PowerLed;
  panel.TopDriveOperationFaultLed = d.FaultLed;
  panel.TopDriveRpmGauge = d.GaugeRpm;
  panel.TopDriveTorqueGauge = d.GaugeTorque;
}

}  // namespace TopDriveMain
