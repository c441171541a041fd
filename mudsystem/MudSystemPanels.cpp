// Panel side of the step: step counter, standpipe gauges, stroke counters,
// pits and totaliser, flow and fill indicator and the trip-tank display.
// Power and reset switches act when their word is 1, power switches blank
// their display at 0; any other word leaves the display as it is.
#include <cmath>
#include <cstdlib>

#include "consoles/CDataDisplayConsole.h"
#include "core/Constants.h"
#include "core/Printer.h"
#include "core/SimulationVariables.h"
#include "mudsystem/MudSystemModule.h"

namespace MudSystemModule {

namespace {

auto& Mud() { return data.State.MudSystem; }

bool IsOne(Logical word) { return word.Word() == 1; }
bool IsZero(Logical word) { return word.Word() == 0; }

// Nearest whole number, halves away from zero.
double Nint(double x) { return std::round(x); }

// A gauge reads its value times one minus its fault flag.
double Faulted(double value, std::int32_t flag) { return (1 - flag) * value; }

// One standpipe gauge: the well's standpipe pressure when the well reaches
// it, a single pump's pressure when only that pump does, 0 when only the
// open end does; anything else keeps the last value.
void Gauge(std::int32_t count, std::int32_t well, std::int32_t openEnd, const std::int32_t (&pumps)[3],
           double& value) {
  if (count <= 0) return;
  if (well == 1) {
    value = data.State.FluidFlow.PressureGauges(1);
    return;
  }
  const double pressures[3] = {PumpPressure1, PumpPressure2, PumpPressure3};
  const int reached = pumps[0] + pumps[1] + pumps[2];
  if (reached == 1 && openEnd == 0) {
    for (int k = 0; k < 3; ++k)
      if (pumps[k] == 1) value = pressures[k];
  } else if (reached == 0 && openEnd == 1) {
    value = 0.0;
  }
}

void StrokeCounters(double s1, double s2) {
  auto& ms = Mud();
  auto& display = data.Equipments.DataDisplay;
  auto& panel = data.Equipments.ChokeControl;
  auto& choke = data.State.Choke;

  if (IsOne(display.TotalStrokeCounterResetSwitch)) ms.TotalStrokes1 = ms.TotalStrokes2 = 0.0;
  ms.TotalStrokes1 += s1;
  ms.TotalStrokes2 += s2;
  ms.TotalStrokesBoth += s1 + s2;
  data.State.Pumps.CumulativeStrokes = static_cast<float>(data.State.Pumps.CumulativeStrokes + (s1 + s2));
  display.TotalStrokeCounter = Nint(ms.TotalStrokes1 + ms.TotalStrokes2);

  const std::int32_t selected = panel.ChokePanelPumpSelectorSwitch;
  if (IsOne(panel.ChokePanelStrokeResetSwitch)) {
    if (selected != 2) choke.ChokePanelStrokes1 = 0.0f;
    if (selected != 1) choke.ChokePanelStrokes2 = 0.0f;
  }
  choke.ChokePanelStrokes1 = static_cast<float>(choke.ChokePanelStrokes1 + s1);
  choke.ChokePanelStrokes2 = static_cast<float>(choke.ChokePanelStrokes2 + s2);
  if (selected == 1) {
    panel.ChokePanelSPMCounter = Nint(display.MP1SPMGauge);
    panel.ChokePanelTotalStrokeCounter = Nint(choke.ChokePanelStrokes1);
  } else if (selected == 2) {
    panel.ChokePanelSPMCounter = Nint(display.MP2SPMGauge);
    panel.ChokePanelTotalStrokeCounter = Nint(choke.ChokePanelStrokes2);
  } else {
    panel.ChokePanelSPMCounter = Nint(display.MP1SPMGauge + display.MP2SPMGauge);
    panel.ChokePanelTotalStrokeCounter =
        Nint(static_cast<double>(choke.ChokePanelStrokes1) + static_cast<double>(choke.ChokePanelStrokes2));
  }
}

void PitsAndTotaliser() {
  auto& ms = Mud();
  auto& display = data.Equipments.DataDisplay;
  auto& watch = data.Equipments.DrillingWatch;
  watch.PitVolume = ms.ActiveTankVolume / 42.0;
  for (double& pit : ms.ActivePitVolume) pit = ms.ActiveTankVolume / 3.0;
  ms.TripTankVolumeCopy = ms.TripTankVolume;
  if (IsOne(display.MVTPowerSwitch)) {
    const double pits = display.MudTank1Switch.Word() + display.MudTank2Switch.Word() + display.MudTank3Switch.Word();
    display.MudTanksVolumeGauge =
        Faulted(pits * ms.ActiveTankVolume / 3.0 + display.MudTank4Switch.Word() * ms.TripTankVolume +
                    ms.ActiveSettledVolume,
                ms.GaugesProblems_MudTankVolume);
  } else if (IsZero(display.MVTPowerSwitch)) {
    display.MudTanksVolumeGauge = 0.0;
  }
}

// Return flow in percent of the meter's full scale; no meter shows 0.
void PercentFlow() {
  auto& ms = Mud();
  auto& watch = data.Equipments.DrillingWatch;
  watch.PercentFlow = ms.ReturnFlowFullScale > 0.0 ? ms.ReturnFlowRate / ms.ReturnFlowFullScale * 100.0 : 0.0;
  if (std::abs(watch.PercentFlow - UnityReturn) > 1.0) {
    Printer::Raw(" PercentFlow,ReturnFlowRate,PedalMeter=" + Printer::Item(watch.PercentFlow) + " " +
                 Printer::Item(ms.ReturnFlowRate) + " " + Printer::Item(ms.ReturnFlowFullScale));
    Printer::LabelValue("unityreturn=", UnityReturn);
  }
}

void PitGain() {
  auto& ms = Mud();
  auto& watch = data.Equipments.DrillingWatch;
  if (data.State.unitySignals.PitGainLossReset.IsTrue()) {
    watch.PitGainLose = 0.0;
    ms.PitGainReference = watch.PitVolume;
    data.Equipments.DataDisplay.PitGainLossGauge = 0.0;
  } else {
    watch.PitGainLose = watch.PitVolume - ms.PitGainReference;
  }
}

// The pump selector picks pump 1, pump 2 or both (3); its counter keeps its
// reading for any other selector.
void ShowSelected(std::int32_t selector, double one, double two, double both, double& shown) {
  if (selector == 1) shown = one;
  if (selector == 2) shown = two;
  if (selector == 3) shown = both;
}

void ResetSelected(std::int32_t selector, double& one, double& two) {
  if (selector != 2) one = 0.0;
  if (selector != 1) two = 0.0;
}

// A gauge with an alarm band: its setting switch at 0 shows the reading, at
// -1 it sets the low limit from its knob and shows it, at any other value the
// high limit. Outside the band the lamp blinks and the horn sounds while its
// switch is on.
struct AlarmSettings {
  std::int32_t setSwitch;
  double reading;
  double lowKnob;
  double highKnob;
  std::int32_t fault;
  Logical horn;
};

void AlarmGauge(const AlarmSettings& a, double& low, double& high, double& gauge, std::int32_t& lamp,
                Logical& buzzer) {
  if (a.setSwitch == 0) {
    gauge = Faulted(a.reading, a.fault);
  } else if (a.setSwitch == -1) {
    low = a.lowKnob;
    gauge = Faulted(low, a.fault);
  } else {
    high = a.highKnob;
    gauge = Faulted(high, a.fault);
  }
  const bool alarm = a.reading < low || a.reading > high;
  lamp = alarm ? CEquipmentsConstants::LedBlinking : CEquipmentsConstants::LedOff;
  buzzer = alarm && a.horn.IsTrue();
}

void FlowAndFillIndicator(double s1, double s2) {
  auto& ms = Mud();
  auto& display = data.Equipments.DataDisplay;
  if (IsZero(display.MFFIPowerSwitch)) {
    display.ReturnMudFlowGauge = 0.0;
    display.FillStrokeCounter = 0.0;
    display.MFFITotalStrokeCounter = 0.0;
    display.MFFIAlarmLED = 0;
    display.Buzzer3 = false;
    return;
  }
  if (!IsOne(display.MFFIPowerSwitch)) return;

  const std::int32_t selector = display.MFFIPumpSelectorSwitch;
  if (IsOne(display.MFFIResetTotalStrokes)) ResetSelected(selector, ms.MFFIStrokes1, ms.MFFIStrokes2);
  ms.MFFIStrokes1 += s1;
  ms.MFFIStrokes2 += s2;
  ShowSelected(selector, Nint(ms.MFFIStrokes1), Nint(ms.MFFIStrokes2), Nint(ms.MFFIStrokes1 + ms.MFFIStrokes2),
               display.MFFITotalStrokeCounter);

  if (IsOne(display.MFFIResetFillCounter)) ResetSelected(selector, ms.MFFIFillStrokes1, ms.MFFIFillStrokes2);
  ms.MFFIFillStrokes1 += s1;
  ms.MFFIFillStrokes2 += s2;
  if (display.MFFIFillSPMSelectorSwitch.Word() == 0) {
    ShowSelected(selector, Nint(display.MP1SPMGauge), Nint(display.MP2SPMGauge),
                 Nint(display.MP1SPMGauge + display.MP2SPMGauge), display.FillStrokeCounter);
  } else {
    // Fill strokes count while no mud returns; the counter holds while it flows.
    if (ms.ReturnFlowRate == 0.0) {
      ms.MFFIFillCount1 = Nint(ms.MFFIFillStrokes1);
      ms.MFFIFillCount2 = Nint(ms.MFFIFillStrokes2);
      ms.MFFIFillCountBoth = Nint(ms.MFFIFillStrokes1 + ms.MFFIFillStrokes2);
    }
    ShowSelected(selector, ms.MFFIFillCount1, ms.MFFIFillCount2, ms.MFFIFillCountBoth, display.FillStrokeCounter);
  }
  display.MFFIPumpLED = ms.ReturnFlowRate > 0.0 ? 1 : 0;

  AlarmGauge({display.MFFISetAlarmSwitch, data.Equipments.DrillingWatch.PercentFlow, display.MFFISetAlarmLowKnob,
              display.MFFISetAlarmHighKnob, ms.GaugesProblems_ReturnMudFlow, display.MFFIHornSwitch},
             ms.MFFIAlarmLow, ms.MFFIAlarmHigh, display.ReturnMudFlowGauge, display.MFFIAlarmLED, display.Buzzer3);
}

void TripTankDisplay() {
  auto& ms = Mud();
  auto& display = data.Equipments.DataDisplay;
  data.Equipments.Tank.TripTankDensity = ms.TripTankDensity;
  data.Equipments.Tank.TripTankVolume = ms.TripTankVolume / 42.0;
  if (IsZero(display.TripTankPowerSwitch)) {
    display.TripTankGauge = 0.0;
    display.TripTankAlarmLED = 0;
    display.TripTankPumpLED = 0;
    display.Buzzer1 = false;
    return;
  }
  if (!IsOne(display.TripTankPowerSwitch)) return;

  // The knobs set the limits at half their reading.
  AlarmGauge({display.TripTankSetAlarmSwitch, ms.TripTankVolume, display.TripTankSetAlarmLow * 0.5,
              display.TripTankSetAlarmHigh * 0.5, ms.GaugesProblems_TripTank, display.TripTankHornSwitch},
             ms.TripTankAlarmLow, ms.TripTankAlarmHigh, display.TripTankGauge, display.TripTankAlarmLED,
             display.Buzzer1);
  display.TripTankPumpLED = display.TripTankPumpSwitch.Word();
}

}  // namespace

void StepCounter() {
  auto& ms = Mud();
  const bool reset = IsOne(data.Equipments.ChokeControl.ChokePanelStrokeResetSwitch);
  ms.MudSystemStepCount = reset ? 0 : ms.MudSystemStepCount + 1;
}

void StandPipeGauges() {
  auto& ms = Mud();
  auto& manifold = data.Equipments.StandPipeManifold;
  Gauge(J16, K79, K78, {K82, K83, K84}, ms.StandPipeGauge1Value);
  Gauge(J17, L79, L78, {L82, L83, L84}, ms.StandPipeGauge2Value);
  manifold.StandPipeGauge1 = Faulted(ms.StandPipeGauge1Value, ms.GaugesProblems_StandPipe1);
  manifold.StandPipeGauge2 = Faulted(ms.StandPipeGauge2Value, ms.GaugesProblems_StandPipe2);

  const double shown =
      data.State.unitySignals.StandPipeGaugeSelector == 0 ? ms.StandPipeGauge1Value : ms.StandPipeGauge2Value;
  data.Equipments.DrillingWatch.PumpPressure = shown;
  CDataDisplayConsole::Set_StandPipePressure(Faulted(shown, ms.GaugesProblems_DrillPipePressure));
}

void Panels() {
  const auto& ms = Mud();
  data.Equipments.DrillingWatch.KillMudVolume = ms.ReserveTankVolume / 42.0;

  const double dt = ms.FlowTimeStep;
  const double s1 = data.Equipments.DataDisplay.MP1SPMGauge / 60.0 * dt;
  const double s2 = data.Equipments.DataDisplay.MP2SPMGauge / 60.0 * dt;
  StrokeCounters(s1, s2);
  PitsAndTotaliser();
  PercentFlow();
  PitGain();
  FlowAndFillIndicator(s1, s2);
  TripTankDisplay();
}

}  // namespace MudSystemModule
