// Pump side of the step: relief settings, pop-off returns, dumps out of an
// open string top, discharge pressures with the dead head of a blocked pump,
// pop-off valves and pump failure, and the flow and density into the well.
#include <algorithm>
#include <string>

#include "core/CWarnings.h"
#include "core/FrontEndRecords.h"
#include "core/Printer.h"
#include "core/SimulationVariables.h"
#include "hydraulics/pressure/FricPressDropVarsModule.h"
#include "mudsystem/MudSystemModule.h"
#include "mudsystem/MudSystemStepParts.h"
#include "network/CManifolds.h"

namespace MudSystemModule {

namespace {

constexpr double DefaultRelief = 6000.0;  // psi; also the pressure a pump fails at
constexpr std::int32_t OverPressureLimit = 10;  // steps

auto& Mud() { return data.State.MudSystem; }
double Dt() { return Mud().FlowTimeStep; }

void (*const Failure[3])() = {CWarnings::Activate_Pump1Failure, CWarnings::Activate_Pump2Failure,
                              CWarnings::Activate_Pump3Failure};
void (*const PopOffBlown[3])() = {CWarnings::Activate_Pump1PopOffValveBlown,
                                  CWarnings::Activate_Pump2PopOffValveBlown,
                                  CWarnings::Activate_Pump3PopOffValveBlown};

double Relief(const PumpLine& p) { return p.ReliefIsSet->IsTrue() ? *p.ReliefPressure : DefaultRelief; }

// A pump whose suction has run dry (JJ cleared) delivers nothing anywhere.
bool Drawing(const PumpLine& p) { return *p.J > 0.0f && *p.JJ > 0.0f; }

std::string ValveWords(const char* prefix) {
  std::string line;
  for (std::int32_t v : {1, 4, 6, 7, 8, 9, 13, 68, 69, 48})
    line += " " + std::string(prefix) + "valve " + std::to_string(v) + " " +
            Printer::Item(CManifolds::Manifold.Elements(v).IsOpen);
  return line;
}

void OpenPopOff(const PumpLine& p) {
  CManifolds::ChangeValve(p.PopOffValve, true);
  data.State.FluidFlow.PumpDeadHeadVolume = 0.0f;
}

}  // namespace

void ReliefDefaults() {
  for (const PumpLine& p : PumpLines())
    if (p.ReliefIsSet->Word() == 0) *p.ReliefPressure = DefaultRelief;
}

void PopOffReturns() {
  auto& ms = Mud();
  const auto& lines = PumpLines();
  const PumpLine& mp1 = lines[0];
  const PumpLine& mp2 = lines[1];
  const PumpLine& cp = lines[2];
  const double dt = Dt();

  // Each mud pump's own pop-off path returns its own flow to the active tank.
  if (J15 > 0) {
    if (H82 == 1.0f && Drawing(mp1)) MP1Coef = 1.0;
    if (H83 == 1.0f && Drawing(mp2)) MP2Coef = 1.0;
    if (J2 != 0.0f || J12 != 0.0f) {
      Mix(ms.ActiveTankVolume, ms.ActiveTankDensity, MP1Coef * dt * PumpFlow(mp1) / 60.0, ms.Pump1SuctionDensity);
      Mix(ms.ActiveTankVolume, ms.ActiveTankDensity, MP2Coef * dt * PumpFlow(mp2) / 60.0, ms.Pump2SuctionDensity);
    }
    ms.ActiveTankVolume = std::min(ms.ActiveTankVolume, ActiveTankRoom());
  }
  // The cement pump's pop-off leads back to the cement tank.
  if (H84 > 0.0f) {
    if (Drawing(cp)) CPCoef = 1.0;
    Mix(ms.CementTankVolume, ms.CementTankDensity, CPCoef * PumpFlow(cp) * dt / 60.0, ms.CementPumpSuctionDensity);
  }
}

void DumpFlow() {
  auto& ms = Mud();
  double dump = 0.0;
  for (const PumpLine& p : PumpLines()) dump += Delivering(p) * *p.Dump * PumpFlow(p);
  ms.PumpDumpFlowRate = static_cast<float>(dump);
  ms.PumpDumpVolume += Dt() * ms.PumpDumpFlowRate / 60.0;

  const bool dumping = ms.PumpDumpFlowRate > 0.0f;
  const float shown = std::min(ms.PumpDumpFlowRate / 6.0f, 100.0f);
  const auto& lines = PumpLines();
  auto any = [&](Logical* PumpLine::*flag) {
    return std::any_of(lines.begin(), lines.end(), [&](const PumpLine& p) { return (p.*flag)->IsTrue(); });
  };
  const std::int32_t drive = data.Configuration.Hoisting.DriveTypeAbrasiveness;
  if (drive == CHoistingVariables::Kelly_DriveType) {
    if (dumping && any(&PumpLine::DumpFromKelly)) {
      CWarnings::Activate_PumpWithKellyDisconnected();
      CUnityOutputs::Set_FlowFromKelly(shown);
    } else {
      CWarnings::Deactivate_PumpWithKellyDisconnected();
      CUnityOutputs::Set_FlowFromKelly(0.0f);
    }
  } else if (drive == CHoistingVariables::TopDrive_DriveType) {
    if (dumping && any(&PumpLine::DumpFromTopDrive)) {
      CWarnings::Activate_PumpWithTopdriveDisconnected();
      CUnityOutputs::Set_FlowFromKelly(shown);
    } else {
      CWarnings::Deactivate_PumpWithTopdriveDisconnected();
      CUnityOutputs::Set_FlowFromKelly(0.0f);
    }
  }
  CUnityOutputs::Set_FlowFromFillupHead(dumping && any(&PumpLine::DumpFromFillupHead) ? shown : 0.0f);
}

void PumpPressures() {
  const auto& lines = PumpLines();

  // Pumps discharging to a common end point share the lowest relief.
  double r1 = Relief(lines[0]);
  double r2 = Relief(lines[1]);
  double r3 = Relief(lines[2]);
  if (State1.IsTrue()) r1 = r2 = r3 = MaxWorkingPressure = std::min({r1, r2, r3});
  if (State2.IsTrue()) r1 = r2 = MaxWorkingPressure = std::min(r1, r2);
  if (State3.IsTrue()) r1 = r3 = MaxWorkingPressure = std::min(r1, r3);
  if (State4.IsTrue()) r2 = r3 = MaxWorkingPressure = std::min(r2, r3);
  MaxWorkingPressure1 = r1;
  MaxWorkingPressure2 = r2;
  MaxWorkingPressure3 = r3;

  // A pump into the well works against the standpipe pressure.
  const double standPipe = data.State.FluidFlow.PressureGauges(1);
  for (const PumpLine& p : lines) *p.Pressure = Delivering(p) * (1.0 - *p.Dump) * *p.G * standPipe;

  // A pump with suction and nowhere to go compresses the mud in its line.
  float& deadHead = data.State.FluidFlow.PumpDeadHeadVolume;
  for (const PumpLine& p : lines) {
    if (*p.NoPath != 1 || !p.SuctionSeen->IsTrue() || *p.MP_Q <= 0.0f || !Drawing(p)) continue;
    deadHead += *p.MP_Q / 60.0f * 0.1f;
    *p.Pressure = deadHead / (FricPressDropVarsModule::MudCompressibility * 126.0);
    if (p.Number == 1) Printer::Raw(" 21)PumpPressure1=" + Printer::Item(*p.Pressure) + ValveWords(""));
    if (p.Number == 2) Printer::Raw(" 22)PumpPressure1=" + Printer::Item(*p.Pressure) + ValveWords("-"));
  }

  // Relief first: at or above it for ten counted steps, a set relief valve
  // blows. Apart from that, a pump at or above 6000 psi for ten counted steps
  // fails and its pop-off opens whether set or not. A blow clears both
  // counts, and its step counts toward no failure.
  for (const PumpLine& p : lines) {
    bool blown = false;
    if (*p.Pressure >= *p.MaxWorkingPressure && *p.MP_Q > 0.0f) {
      if (p.Number == 1)
        Printer::Raw(" mp1,if=" + Printer::Item(*p.Pressure) + " " + Printer::Item(*p.MaxWorkingPressure) + " " +
                     Printer::Item(*p.MP_Q));
      if (p.Number == 2)
        Printer::Raw(" mp2,if=" + Printer::Item(*p.Pressure) + " " + Printer::Item(*p.MaxWorkingPressure) + " " +
                     Printer::Item(*p.MP_Q));
      *p.OverPressureSteps += 1;
      if (p.ReliefIsSet->IsTrue() && *p.OverPressureSteps >= OverPressureLimit) {
        if (p.Number == 1) Printer::Raw(" valve 65 open, BLOWN");
        if (p.Number == 2) Printer::Raw(" valve 66 open, BLOWN");
        OpenPopOff(p);
        *p.OverPressureSteps = 0;
        *p.FailureSteps = 0;
        blown = true;
      }
    }
    if (!blown && *p.Pressure >= DefaultRelief) {
      *p.FailureSteps += 1;
      if (*p.FailureSteps >= OverPressureLimit) {
        OpenPopOff(p);
        Failure[p.Number - 1]();
        *p.FailureSteps = 0;
      }
    }
  }
}

void FlowIntoWell() {
  auto& ms = Mud();
  const auto& lines = PumpLines();
  if (J14 >= 1) {
    double flow = 0.0;
    double mass = 0.0;
    for (const PumpLine& p : lines) {
      const double w = Delivering(p) * (1.0 - *p.Dump) * *p.G * WellShare(p);
      flow += w * PumpFlow(p);
      mass += w * *p.SuctionDensity * PumpFlow(p);
    }
    Denominator = flow;
    if (Denominator != 0.0) ms.PumpedMudDensity = mass / Denominator;
    data.State.MUD(2).Q = static_cast<float>(Denominator);
    data.Equipments.DrillingWatch.MudWeightIn = ms.PumpedMudDensity;
  } else {
    data.State.MUD(2).Q = 0.0f;
  }

  // The fill flow pumped in from the top, recorded once per mud-column pass.
  // While the bell nipple drains into the hole, the pumped mud reaches the
  // well as record 2 alone: the fill adds this record to the drain's.
  if (J11 >= 1) {
    data.State.MUD(10).Q = 0.0f;
  } else if (J19 >= 1 && ms.CirculationStepPending.Word() == -1) {
    double fill = 0.0;
    for (const PumpLine& p : lines) fill += Delivering(p) * (1.0 - *p.Dump) * *p.N * WellShare(p) * PumpFlow(p);
    data.State.MUD(10).Q = static_cast<float>(fill);
    ms.CirculationStepPending = false;
  } else if (J19 == 0) {
    data.State.MUD(10).Q = 0.0f;
  }
}

void PopOffWarnings() {
  const auto& lines = PumpLines();
  for (const PumpLine& p : lines)
    if (CManifolds::Manifold.Elements(p.PopOffValve).IsOpen.Word() == -1) PopOffBlown[p.Number - 1]();
}

}  // namespace MudSystemModule
