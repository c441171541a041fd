/*
 * Holds the module's variables and runs one mud step in a fixed order. The line-up code sets route
 * factors in these globals, and PumpLines gathers them into one row for each pump, so the share
 * helpers work on any pump through pointers. Main refreshes the flows and return routes before it
 * calls the step parts.
 */
#include "mudsystem/MudSystemModule.h"

#include "core/SimulationVariables.h"
#include "mudsystem/MudSystemStepParts.h"

namespace MudSystemModule {

#define TORVIK_MUD_CONDITION_DEFINE(n) Logical Condition##n;
TORVIK_MUD_CONDITIONS(TORVIK_MUD_CONDITION_DEFINE)
#undef TORVIK_MUD_CONDITION_DEFINE

#define TORVIK_MUD_VARIABLE_DEFINE(type, name, init) type name = init;
TORVIK_MUD_VARIABLES(TORVIK_MUD_VARIABLE_DEFINE)
#undef TORVIK_MUD_VARIABLE_DEFINE

namespace {
auto& Mud() { return data.State.MudSystem; }
}  // namespace

const std::array<PumpLine, 3>& PumpLines() {
  auto& pumps = data.Configuration.Pumps;
  auto& ms = Mud();
  // Built on the first call and kept; the rows hold addresses, so later reads see current values.
  // Entries are positional and must follow the field order of PumpLine.
  static const std::array<PumpLine, 3> lines = {{
      {1, 82, 65, &MP1_Q, {&A71, &A72, &A73}, &J2, &JJ2, &RealJ2, &G82, &H82, &N82, &Pump1ToCh, &DumpPump1,
       &MP1_NoPath, &ThereIsPathFrom_71_72_73_To_82, &Condition32, &DumpFromKelly_Pump1, &DumpFromFillupHead_Pump1,
       &DumpFromTopDrive_Pump1, &Pump1_Lasts, &PumpPressure1, &MaxWorkingPressure1, &MP1Coef,
       &ms.Pump1OverPressureSteps, &Pump1FailureSteps, &ms.Pump1SuctionDensity, &ms.Pump1NoDischargePath,
       &pumps.MudPump1ReliefValveIsSet, &pumps.MudPump1ReliefValvePressure},
      {2, 83, 66, &MP2_Q, {&E71, &E72, &E73}, &J12, &JJ12, &RealJ12, &G83, &H83, &N83, &Pump2ToCh, &DumpPump2,
       &MP2_NoPath, &ThereIsPathFrom_71_72_73_To_83, &Condition33, &DumpFromKelly_Pump2, &DumpFromFillupHead_Pump2,
       &DumpFromTopDrive_Pump2, &Pump2_Lasts, &PumpPressure2, &MaxWorkingPressure2, &MP2Coef,
       &ms.Pump2OverPressureSteps, &Pump2FailureSteps, &ms.Pump2SuctionDensity, &ms.Pump2NoDischargePath,
       &pumps.MudPump2ReliefValveIsSet, &pumps.MudPump2ReliefValvePressure},
      {3, 84, 67, &MP3_Q, {&F71, &F72, &F73}, &J13, &JJ13, &RealJ13, &G84, &H84, &N84, &Pump3ToCh,
       &DumpCementPump, &CP_NoPath, &ThereIsPathFrom_71_72_73_To_84, &Condition34, &DumpFromKelly_Pump3,
       &DumpFromFillupHead_Pump3, &DumpFromTopDrive_Pump3, &Pump3_Lasts, &PumpPressure3, &MaxWorkingPressure3,
       &CPCoef, &ms.CementPumpOverPressureSteps, &CementPumpFailureSteps, &ms.CementPumpSuctionDensity,
       &ms.CementPumpNoDischargePath, &pumps.CementPumpReliefValveIsSet, &pumps.CementPumpReliefValvePressure},
  }};
  return lines;
}

double PumpFlow(const PumpLine& p) { return data.State.Pumps.Pump(p.Number).Flow; }

// With suction (JJ 1) and no pop-off route (H 0) this is 1; an open pop-off route (H 1) makes it
// 0.
double Delivering(const PumpLine& p) { return static_cast<float>((1.0f - *p.H) * *p.JJ); }

namespace {
double DischargeRoutes(const PumpLine& p) { return static_cast<double>(*p.G) + static_cast<double>(*p.ToCh); }
}  // namespace

// This and ValveTwoShare add up to 1 when a route is open: G 1 and ToCh 1 give 0.5 each. With no
// route both are 0, which avoids dividing by zero.
double WellShare(const PumpLine& p) {
  const double routes = DischargeRoutes(p);
  return routes > 0.0 ? *p.G / routes : 0.0;
}

double ValveTwoShare(const PumpLine& p) {
  const double routes = DischargeRoutes(p);
  return routes > 0.0 ? *p.ToCh / routes : 0.0;
}

void Mix(double& volume, double& density, double v, double rho) {
  const double total = volume + v;
  // Needs the old volume, so it comes before the volume is updated. 100 at density 10 plus 50 at
  // 13 gives 1650 / 150 = 11; a total of zero or less keeps the old density.
  if (total > 0.0) density = (density * volume + rho * v) / total;
  volume = total;
}

double ActiveTankRoom() {
  return data.Configuration.Mud.ActiveTotalTankCapacityGal - data.Configuration.Mud.ActiveSettledContentsGal;
}

void ActiveMudVolumeChanged() { Mud().ActiveTankVolume = data.Configuration.Mud.ActiveMudVolumeGal; }
void ActiveDensityChanged() { Mud().ActiveTankDensity = data.Configuration.Mud.ActiveDensity; }
void ReserveMudVolumeChanged() { Mud().ReserveTankVolume = data.Configuration.Mud.ReserveMudVolumeGal; }
void ReserveDensityChanged() { Mud().ReserveTankDensity = data.Configuration.Mud.ReserveDensity; }

void Main() {
  // The pump flows of this tick, whether or not the paths changed.
  MP1_Q = data.State.Pumps.Pump(1).Flow;
  MP2_Q = data.State.Pumps.Pump(2).Flow;
  MP3_Q = data.State.Pumps.Pump(3).Flow;
  // Repeated every tick because MudListsInitialised can change while the paths stay the same. It
  // clears before it counts, so J3 does not grow from step to step.
  EvaluateReturnRoutes();

  StepCounter();
  ReliefDefaults();
  TankDumps();
  PopOffReturns();
  DumpFlow();
  PumpPressures();
  ReturnsToTanks();
  TripTankTopUp();
  StandPipeGauges();
  PumpSuction();
  FlowIntoWell();
  ReturnPathAndLimits();
  Panels();
}

}  // namespace MudSystemModule
