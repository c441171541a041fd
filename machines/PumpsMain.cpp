/*
 * Turns the console's switches and throttles into strokes, flow, lamps, gauges and sounds for the
 * two mud pumps and the cement pump. Each step copies console settings, warnings and discharge
 * pressures into the pump records, lets the throttle gate choose a powered or a coasting command
 * per pump, derives the flow from that command, then sums and publishes. The stages pass data
 * through the shared pump records, so inputs must come before the solvers, and totals and outputs
 * after all three. PreviousCommand carries each command into the next step's rate limit. Start-up
 * must run first, since it sets the time step and the speed divisor.
 */
#include "machines/PumpsMain.h"

#include <algorithm>
#include <cmath>

#include "consoles/CDataDisplayConsole.h"
#include "core/FrontEndRecords.h"
#include "core/SimulationVariables.h"
#include "core/configuration/CPumps.h"
#include "machines/MachineStep.h"
#include "mudsystem/MudSystemModule.h"

namespace PumpsMain {

namespace {

constexpr float FullThrottle = 965.0f;     // throttle that gives Maximum strokes/min
constexpr float MinimumPressure = 14.0f;   // psi: a pump always works against the atmosphere

PumpType& Pump(int p) { return data.State.Pumps.Pump(p); }

// A pump configured without a maximum speed is not fitted.
bool Present(const PumpType& pump) { return pump.Maximum > 0.0f; }

// An absent pump has a divisor of 0, so the check also prevents a division by zero.
float StrokesPerMinute(const PumpType& pump) {
  return Present(pump) ? pump.Command / pump.SpmDivisor : 0.0f;
}

// The divisor maps the throttle scale to strokes: a maximum of 120 gives 965 / 120 = 8.04, so a
// command of 482.5 means 60 strokes/min. The malfunction flags are left as they are.
void StartPump(PumpType& pump, double maximum, double efficiency) {
  pump.StrokeFactor = 0.04f;
  pump.MechanicalEfficiency = static_cast<float>(efficiency);
  pump.Maximum = static_cast<float>(maximum);
  pump.MaxPressure = 6000.0f;
  pump.SpmDivisor = Present(pump) ? FullThrottle / pump.Maximum : 0.0f;
  pump.Dt = 0.1f;
  pump.CommandRate = 193.0f;
  pump.ThrottleZeroLatch = 0;
  pump.PreviousCommand = 0.0f;
}

// An open pop-off valve returns 0, below the atmospheric floor, so the maximum-pressure branch of
// the solver cannot be entered.
float LoadPressure(const PumpType& pump, double dischargePressure) {
  if (pump.BlowPopOffValve == 1) return 0.0f;
  return static_cast<float>(std::max(static_cast<double>(MinimumPressure), dischargePressure));
}

// The console's throttles start at -1, below their scale: no flow.
void TakeThrottle(PumpType& pump, double throttle) {
  // The raw value is kept beside the clipped one: the gate tests Throttle for the zero latch,
  // while the ramp follows ThrottleCommand.
  pump.Throttle = static_cast<float>(throttle);
  pump.ThrottleCommand = MachineStep::ThrottleTarget(pump.Throttle);
}

bool Healthy(const PumpType& pump) { return pump.PowerFail == 0 && !pump.FailureWarning; }

void MudPumpSolver(int p, MachineStep::ScrMachine machine) {
  PumpType& pump = Pump(p);
  const bool selected = MachineStep::Assigned(pump.AssignmentSwitch, machine) && pump.PumpSwitch == -1;
  // Health is part of the gate, so a failure also clears the latch; after it ends, the throttle
  // must return to zero before the pump is powered again.
  if (MachineStep::ThrottleGate(pump.Throttle, pump.ThrottleZeroLatch, selected && Healthy(pump))) {
    pump.BlowerSound = true;
    pump.Lamp = 1;
    pump.Command = MachineStep::RateLimitedCommand(pump.ThrottleCommand, pump.PreviousCommand, pump.CommandRate,
                                                   pump.Dt);
    Pump_OnMode_Solver(p);
  } else {
    // A selected pump that has failed keeps its blower sound but loses the lamp. One that only
    // waits for its throttle to come back to zero keeps both.
    pump.BlowerSound = selected;
    pump.Lamp = selected && Healthy(pump) ? 1 : 0;
    Pump_OffMode_Solver(p);
  }
  // Stored after the solver, which may have lowered the command at high pressure; the next ramp
  // then starts from the lowered value.
  pump.PreviousCommand = pump.Command;
}

}  // namespace

void Pump1_Init() { Pumps_StartUp(); }

void Pump1_Step() { Pumps_MainSolver(); }

void Pumps_StartUp() {
  const auto& c = data.Configuration.Pumps;
  StartPump(Pump(1), c.MudPump1Maximum, c.MudPump1MechanicalEfficiency);
  // PreviousCommand has just been zeroed, so this clears the command, flow, stroke count and
  // running flag instead of starting a coast-down.
  Pump_OffMode_Solver(1);
  StartPump(Pump(2), c.MudPump2Maximum, c.MudPump2MechanicalEfficiency);
  Pump_OffMode_Solver(2);
  StartPump(Pump(3), c.CementPumpMaximum, c.CementPumpMechanicalEfficiency);
  Pump_OffMode_Solver(3);
}

void Pumps_MainSolver() {
  DrillingConsole_ScrLEDs();
  Pumps_Inputs();
  Pump1_MainSolver();
  Pump2_MainSolver();
  Pump3_MainSolver();
  Pumps_TotalSolver();
  Pumps_Outputs();
}

void DrillingConsole_ScrLEDs() {
  auto& console = data.Equipments.Drilling;
  // A knob at 5 gives 3500. The malfunction flag at 1 turns the factor to 0 and the gauge reads
  // zero.
  console.RTTorqueLimitGauge =
      (1 - data.State.RotaryTable.GaugesProblems_TorqueLimit) * 7000.0 * console.RTTorqueLimitKnob / 10.0;
  const MachineStep::ScrLampSet lamps = MachineStep::ScrLamps(console.AssignmentSwitch);
  console.SCR1LED = lamps.Scr1;
  console.SCR2LED = lamps.Scr2;
  console.SCR3LED = lamps.Scr3;
  console.SCR4LED = lamps.Scr4;
}

void Pumps_Inputs() {
  const auto& console = data.Equipments.Drilling;
  PumpType& mp1 = Pump(1);
  PumpType& mp2 = Pump(2);
  PumpType& cp = Pump(3);

  mp1.Pressure = LoadPressure(mp1, MudSystemModule::PumpPressure1);
  TakeThrottle(mp1, console.MP1Throttle);
  mp1.FailureWarning = data.Warnings.Pump1Failure;
  mp1.AssignmentSwitch = console.AssignmentSwitch;
  mp1.PumpSwitch = console.MP1CPSwitch;

  // The mud pump 2 switch is a logical: on selects the pump (-1).
  mp2.Pressure = LoadPressure(mp2, MudSystemModule::PumpPressure2);
  TakeThrottle(mp2, console.MP2Throttle);
  mp2.FailureWarning = data.Warnings.Pump2Failure;
  mp2.AssignmentSwitch = console.AssignmentSwitch;
  mp2.PumpSwitch = console.MP2Switch ? -1 : 0;

  // The cement pump shares the MP1/CP switch and throttle with mud pump 1.
  cp.Pressure = LoadPressure(cp, MudSystemModule::PumpPressure3);
  TakeThrottle(cp, console.MP1Throttle);
  cp.FailureWarning = data.Warnings.Pump3Failure;
  // Mud pump 1 needs -1 here and the cement pump 1, so the two are never powered in the same step,
  // though the deselected one may still be coasting.
  cp.PumpSwitch = console.MP1CPSwitch;
}

void Pump1_MainSolver() { MudPumpSolver(1, MachineStep::ScrMachine::MudPump1); }

void Pump2_MainSolver() { MudPumpSolver(2, MachineStep::ScrMachine::MudPump2); }

// The cement pump is not fed through the SCRs: no assignment, lamp or blower.
void Pump3_MainSolver() {
  PumpType& pump = Pump(3);
  // While the switch is away from 1 the latch is cleared in each step. Changing over from mud pump
  // 1 with the shared throttle open therefore leaves this pump unpowered until the throttle has
  // been at zero.
  if (MachineStep::ThrottleGate(pump.Throttle, pump.ThrottleZeroLatch, pump.PumpSwitch == 1 && Healthy(pump))) {
    pump.Command = MachineStep::RateLimitedCommand(pump.ThrottleCommand, pump.PreviousCommand, pump.CommandRate,
                                                   pump.Dt);
    Pump_OnMode_Solver(3);
  } else {
    Pump_OffMode_Solver(3);
  }
  pump.PreviousCommand = pump.Command;
}

// Serves powered and coasting steps alike; the caller must have set Command for this step.
void Pump_OnMode_Solver(int p) {
  PumpType& pump = Pump(p);
  // Has to come before the divisions below, because SpmDivisor is 0 for an absent pump.
  if (!Present(pump)) {
    pump.Command = 0.0f;
    pump.Flow = 0.0f;
    pump.SpmInteger = 0;
    pump.Running = 0;
    return;
  }
  const float spm = pump.Command / pump.SpmDivisor;
  // 0.04 x 41.18: 1.6472 gal per stroke.
  const double galPerStroke = static_cast<double>(pump.StrokeFactor) * 4118.0 * 0.01;
  double flow = static_cast<double>(spm) * galPerStroke;
  // Above the maximum pressure the pump holds its hydraulic power
  // (pressure x flow), and its speed follows the reduced flow.
  if (pump.Pressure > pump.MaxPressure) {
    // Example with Maximum 120 at full command: 120 x 1.6472 = 197.7 gpm. At 7500 psi against a
    // limit of 6000 the flow falls to 0.8 of that, 158.1 gpm, and the command from 965 to 772,
    // which is 96 strokes/min.
    flow = flow * pump.MaxPressure / pump.Pressure;
    pump.Command = static_cast<float>(flow / (pump.StrokeFactor * 41.18) * pump.SpmDivisor);
  }
  pump.Flow = static_cast<float>(flow);
  pump.SpmInteger = static_cast<std::int32_t>(std::trunc(pump.Command / pump.SpmDivisor));
  // Follows the flow, not the switch, so a coasting pump still counts as running until its flow
  // reaches zero.
  pump.Running = pump.Flow > 0.0f ? 1 : 0;
}

// Unpowered, the pump coasts down and keeps delivering the falling flow.
void Pump_OffMode_Solver(int p) {
  PumpType& pump = Pump(p);
  // Overrides the target taken from the throttle in this step. At 193 per second a full command of
  // 965 needs about 5 s to die out.
  pump.ThrottleCommand = 0.0f;
  pump.Command = MachineStep::RateLimitedCommand(pump.ThrottleCommand, pump.PreviousCommand, pump.CommandRate,
                                                 pump.Dt);
  Pump_OnMode_Solver(p);
}

void Pumps_TotalSolver() {
  auto& pumps = data.State.Pumps;
  pumps.TotalSpm = StrokesPerMinute(Pump(1)) + StrokesPerMinute(Pump(2)) + StrokesPerMinute(Pump(3));
  pumps.TotalFlow = Pump(1).Flow + Pump(2).Flow + Pump(3).Flow;
}

void Pumps_Outputs() {
  auto& console = data.Equipments.Drilling;
  auto& watch = data.Equipments.DrillingWatch;
  const auto& display = data.Equipments.DataDisplay;
  const PumpType& mp1 = Pump(1);
  const PumpType& mp2 = Pump(2);
  const PumpType& cp = Pump(3);

  // Repeated in each step, not only when Running changes.
  if (mp1.Running == 1) CPumps::OpenPump1();
  if (mp1.Running == 0) CPumps::ClosePump1();
  console.MP1BLWR = mp1.Lamp;
  CSounds::SetSoundBlowerMP1(mp1.BlowerSound);
  CSounds::SetSoundMP1(mp1.SpmInteger);
  // The MP1 gauge shows mud pump 1 unless the MP1/CP switch selects the cement pump.
  if (mp1.PumpSwitch == -1 || mp1.PumpSwitch == 0) {
    CDataDisplayConsole::Set_MP1SPMGauge((1 - mp1.StrokesGaugeFail) * StrokesPerMinute(mp1));
    // Reads the gauge back from the display record, so it must follow the setter.
    watch.SPM1 = display.MP1SPMGauge;
  }

  if (mp2.Running == 1) CPumps::OpenPump2();
  if (mp2.Running == 0) CPumps::ClosePump2();
  console.MP2BLWR = mp2.Lamp;
  CSounds::SetSoundBlowerMP2(mp2.BlowerSound);
  CSounds::SetSoundMP2(mp2.SpmInteger);
  CDataDisplayConsole::Set_MP2SPMGauge((1 - mp2.StrokesGaugeFail) * StrokesPerMinute(mp2));
  watch.SPM2 = display.MP2SPMGauge;

  if (cp.Running == 1) CPumps::OpenCementPump();
  if (cp.Running == 0) CPumps::CloseCementPump();
  CSounds::SetSoundMP3(cp.SpmInteger);
  // The mud pump 1 branch covers -1 and 0, so at most one of the two pumps writes the shared gauge
  // in a step.
  if (cp.PumpSwitch == 1) {
    CDataDisplayConsole::Set_MP1SPMGauge(StrokesPerMinute(cp));
    watch.SPM1 = display.MP1SPMGauge;
  }
}

}  // namespace PumpsMain
