/*
 * Sets the start values of the surface mud system and the mud column, and computes pressure losses
 * in the four surface lines. MudSystem_StartUp first has MudLine_Loss_Inputs turn the
 * configuration into per-line arrays, then loads the tanks and clears flows, gauges and stroke
 * counts. NormalCirculation_StartUp resets the mud column's counters, flags and reference
 * densities. MudLine_Losses reads the arrays together with a line's flow, density and viscosity,
 * so the inputs must be built before it can do anything. Everything is exchanged through the
 * global data.State, and lines are numbered from 1.
 */
#include "mudsystem/MudSystemStartUp.h"

#include <cmath>
#include <initializer_list>

#include "core/Constants.h"
#include "core/FrontEndRecords.h"
#include "core/SimulationVariables.h"
#include "hydraulics/pressure/KickVariablesModule.h"
#include "hydraulics/transport/MudSystemVariablesModule.h"

namespace {

// The step: 0.1 s in single precision, widened.
constexpr double FlowStep = static_cast<double>(0.1f);

// Returns a reference, so what the functions write through it lands in the shared state.
auto& Mud() { return data.State.MudSystem; }

constexpr std::int32_t MudLines = 4;
constexpr float QuarterPi = 0.7853982f;
constexpr float MetrePerInch = 0.0254f;
constexpr float CubicMetrePerSecondPerGpm = 6.30902e-5f;
constexpr float PaPerPsi = 6895.0f;

// A table of one row per line, and the per-line arrays taken from it.
template <int Columns>
std::int32_t FillTable(AllocArray2<float>& table, const float (&rows)[MudLines][Columns],
                       std::initializer_list<AllocArray1<float>*> arrays) {
  // The table and the arrays count from 1 while the literal rows count from 0, hence the shifted
  // indices. The arrays only get their size of four here; the caller fills them, and stores the
  // returned count as its loop limit.
  table.Allocate(MudLines, Columns);
  for (std::int32_t k = 1; k <= MudLines; ++k)
    for (std::int32_t c = 1; c <= Columns; ++c) table(k, c) = rows[k - 1][c - 1];
  for (AllocArray1<float>* a : arrays) a->Allocate(MudLines);
  return MudLines;
}

// Converts to metres before squaring: a 4 in bore is 0.1016 m and gives about 0.00811 m2. A bore
// of 0 gives area 0, which MudLine_Losses tests for before it divides.
float BoreArea(float inches) { return QuarterPi * (inches * MetrePerInch) * (inches * MetrePerInch); }

// Lines 1 and 2 are the pump discharge line and the standpipe, in the bore of
// mud pump 1's line; line 3 holds nothing; line 4 is the choke line.
void MinorLossTable() {
  auto& ms = Mud();
  const float pumpLine = static_cast<float>(data.Configuration.Pumps.MudPump1Output);
  const float chokeLine = static_cast<float>(data.Configuration.BopStack.ChokeLineId);
  const float rows[MudLines][4] = {{pumpLine, 12.0f, 0.0f, 0.0f},
                                   {pumpLine, 9.0f, 0.0f, 0.0f},
                                   {0.0f, 0.0f, 0.0f, 0.0f},
                                   {chokeLine, 10.5f, 0.0f, 0.0f}};
  ms.MudLineCount = FillTable(ms.MudLineMinorTable, rows,
                              {&ms.MudLineMinorDiameter, &ms.MudLineK, &ms.MudLineKv, &ms.MudLineFixedDrop,
                               &ms.MudLineMinorArea});
  for (std::int32_t k = 1; k <= ms.MudLineCount; ++k) {
    ms.MudLineMinorDiameter(k) = ms.MudLineMinorTable(k, 1);
    ms.MudLineK(k) = ms.MudLineMinorTable(k, 2);
    ms.MudLineKv(k) = ms.MudLineMinorTable(k, 3);
    ms.MudLineFixedDrop(k) = ms.MudLineMinorTable(k, 4);
    ms.MudLineMinorArea(k) = BoreArea(ms.MudLineMinorTable(k, 1));
  }
}

// Diameter in, length ft, roughness mm.
void PipeTable() {
  auto& ms = Mud();
  const float pumpLine = static_cast<float>(data.Configuration.Pumps.MudPump1Output);
  const float chokeLine = static_cast<float>(data.Configuration.BopStack.ChokeLineId);
  const float chokeLength = static_cast<float>(data.Configuration.BopStack.ChokeLineLength);
  const float rows[MudLines][3] = {{pumpLine, 265.0f, 0.03f},
                                   {pumpLine, 100.0f, 0.03f},
                                   {0.0f, 0.0f, 0.0f},
                                   {chokeLine, chokeLength, 0.03f}};
  ms.MudLinePipeCount = FillTable(ms.MudLinePipeTable, rows,
                                  {&ms.MudLineDiameter, &ms.MudLineArea, &ms.MudLineLength, &ms.MudLineRoughness,
                                   &ms.MudLineRelativeRoughness});
  for (std::int32_t k = 1; k <= ms.MudLinePipeCount; ++k) {
    const float d = ms.MudLinePipeTable(k, 1);
    const float roughness = ms.MudLinePipeTable(k, 3);
    ms.MudLineDiameter(k) = d;
    ms.MudLineArea(k) = BoreArea(d);
    ms.MudLineLength(k) = ms.MudLinePipeTable(k, 2) * 0.3048f;
    ms.MudLineRoughness(k) = roughness;
    // Line 3 has no bore.
    ms.MudLineRelativeRoughness(k) = d > 0.0f ? roughness / (d * 25.4f) : 0.0f;
  }
}

// The choke-line section and capacity are in ft2 and gallons, apart from the SI arrays for the
// same line. A 3 in bore gives 0.25 x 0.25 x 0.7854 = 0.0491 ft2, and at 7.48 gal per ft3 about
// 0.367 gal per foot of line.
void ChokeLineAndHeights() {
  auto& ms = Mud();
  const auto& stack = data.Configuration.BopStack;
  ms.ChokeLineSectionArea = (stack.ChokeLineId / 12.0) * (stack.ChokeLineId / 12.0) * 0.7853981852531433;
  ms.ChokeLineCapacity = 7.4805192947387695 * stack.ChokeLineLength * ms.ChokeLineSectionArea;
  ms.StandPipeManifoldHeight = 2.0;
  ms.ChokeManifoldHeight = 0.3048;
  ms.BopOutletHeight = stack.GroundLevel - stack.KillHeight;
}

}  // namespace

// The three parts write separate fields and read only the configuration, so their order among
// themselves is free. Both line counts stay unset until this has run, and MudLine_Losses checks
// both.
void MudLine_Loss_Inputs() {
  MinorLossTable();
  ChokeLineAndHeights();
  PipeTable();
}

void MudSystem_StartUp() {
  MudLine_Loss_Inputs();

  auto& ms = Mud();
  const auto& mud = data.Configuration.Mud;
  auto& tank = data.Equipments.Tank;
  ms.ActiveTankVolume = mud.ActiveMudVolumeGal;
  // The three pits split the active volume evenly: 9000 gal gives 3000 gal each.
  for (double& pit : ms.ActivePitVolume) pit = mud.ActiveMudVolumeGal / 3.0;
  // The reference is kept in barrels of 42 gal, so 8400 gal is stored as 200.
  ms.PitGainReference = mud.ActiveMudVolumeGal / 42.0;
  // Chosen so that volume over factor is a level: a full active tank stands at 62.34, and so does
  // a trip tank holding 2100 gal, since 2100 / 33.6875 = 62.34. TripTankTopUp compares these two
  // levels, so the factors must stay on the same scale.
  ms.ActiveTankLevelFactor = mud.ActiveTotalTankCapacityGal / 62.33766174316406;
  ms.TripTankLevelFactor = 33.6875;
  ms.ActiveTankDensity = mud.ActiveDensity;
  ms.ActiveSettledVolume = mud.ActiveSettledContentsGal;
  ms.ReserveTankVolume = mud.ReserveMudVolumeGal;
  ms.ReserveTankDensity = mud.ReserveDensity;
  ms.CementTankVolume = tank.CementTankVolume;
  ms.CementTankDensity = tank.CementTankDensity;
  ms.TripTankVolume = mud.InitialTripTankMudVolumeGal;
  ms.TripTankVolumeCopy = mud.InitialTripTankMudVolumeGal;
  // The panel's trip-tank density is an output, still 0 before the first
  // step: the trip tank starts with the active mud then.
  ms.TripTankDensity = tank.TripTankDensity > 0.0 ? tank.TripTankDensity : mud.ActiveDensity;
  ms.TripTankAlarmLow = 2100.0;
  ms.TripTankAlarmHigh = 2100.0;
  ms.ReturnFlowFullScale = mud.PedalFlowMeter;
  ms.FlowTimeStep = FlowStep;
  ms.StandPipeManifoldHeight = 2.0;
  ms.CirculationStepPending = true;
  ms.Pump1NoDischargePath = true;
  ms.Pump2NoDischargePath = true;
  ms.CementPumpNoDischargePath = true;

  // Only the flow of each record is cleared; density and viscosity keep their values. With Q at 0,
  // MudLine_Losses reports no friction or minor loss.
  for (MudLineType& line : data.State.MUD) line.Q = 0.0f;
  ms.PumpDumpFlowRate = 0.0f;
  KickVariablesModule::KickVariables.InfluxFlowRate = 0.0f;
  data.State.Choke.ChokePanelStrokes1 = 0.0f;
  data.State.Choke.ChokePanelStrokes2 = 0.0f;

  ms.BellNippleVolume = 0.0;
  ms.BellNippleDensity = 0.0;
  ms.DisconnectSpillVolume = 0.0;
  ms.DumpedVolume = 0.0;
  ms.StandPipeGauge1Value = 0.0;
  ms.StandPipeGauge2Value = 0.0;
  data.Equipments.DataDisplay.TripTankGauge = 0.0;
  // PumpSuction overwrites a suction density once its pump has drawn mud; until then the 0 stands.
  ms.Pump1SuctionDensity = 0.0;
  ms.Pump2SuctionDensity = 0.0;
  ms.CementPumpSuctionDensity = 0.0;
  ms.PumpDumpVolume = 0.0;
  ms.ChokeReturnDumpVolume = 0.0;
  ms.ReturnFlowRate = 0.0;
  ms.MFFIStrokes1 = 0.0;
  ms.MFFIStrokes2 = 0.0;
  ms.TotalStrokes1 = 0.0;
  ms.TotalStrokes2 = 0.0;
  ms.TotalStrokesBoth = 0.0;
}

// Sets the time step itself, as MudSystem_StartUp does too, because the gas migration step below
// is derived from it.
void NormalCirculation_StartUp() {
  auto& ms = Mud();
  const double activeDensity = data.Configuration.Mud.ActiveDensity;

  ms.Pump1OverPressureSteps = 0;
  ms.Pump2OverPressureSteps = 0;
  ms.CementPumpOverPressureSteps = 0;
  ms.MudSystemStepCount = 0;
  ms.CirculationStepCount = 0;
  ms.FlowStepCount = 0;
  ms.DeltaWellCap = 0.0;
  ms.WellCap = 0.0;
  data.State.Pumps.CumulativeStrokes = 0.0f;
  ms.FlowTimeStep = FlowStep;
  // Leak-off is taken as a gradient over depth: 0.8 psi/ft at 10000 ft gives 8000 psi.
  ms.ShoeFracturePressure = CShoeVariables::Shoe.LeakOff * CShoeVariables::Shoe.ShoeDepth;
  // Turns an hourly rate into a distance per step: 3600 ft/h is 1 ft/s, or 0.1 ft in a 0.1 s step.
  // FlowTimeStep must therefore be set first.
  ms.GasMigrationStep = CReservoirVariables::Reservoir.AutoMigrationRate / 3600.0 * ms.FlowTimeStep;

  ms.ShoeLossLatched = 0;
  ms.ShoeLossStepCount = 0;
  ms.ShoeLossStepCountOld = 0;
  ms.ChokeLineFlowRate = 0.0f;
  ms.FlowRateIn = 0.0;
  ms.FlowRateIn4 = 0.0f;
  ms.MudVolume_InjectedFromAnn = 0.0;
  ms.BitOutflowVolumeOpen = 0.0;
  ms.Utube1Active = 0;
  ms.Utube2Active = 0;
  ms.NotFirstFlowStep = 0;
  ms.InfluxElementCreated = 0;
  ms.NewestKickNo = 0;
  ms.UtubeSpareValue = 0.0;
  KickVariablesModule::KickVariables.InfluxFlowRate = 0.0f;
  // Zero marks the mud-element lists as still to be built.
  ms.MudListsInitialised = 0;
  ms.Utube1Initialised = 0;
  ms.Utube2Initialised = 0;
  ms.AnnulusTopSpareValue = 0.0;
  ms.SectionFraction = 0.0;

  ms.DensityChangeThreshold = static_cast<double>(0.1f);
  ms.CuttingsDensityThreshold = 0.5;
  ms.StringFullFlag = 1;
  ms.iloc = 1;
  MudSystemVariables::IMud = 1;
  // All four densities start at the active density, so there is no difference between them at the
  // start.
  ms.PumpedMudDensity = activeDensity;
  ms.LastPumpedDensity = activeDensity;
  ms.LastAnnulusTopDensity = activeDensity;
  ms.LastChokeLineDensity = activeDensity;

  // No mud flows from a disconnected kelly or pipe yet.
  CUnityOutputs::Set_FlowKellyDisconnect(false);
  CUnityOutputs::Set_FlowPipeDisconnect(false);
}

void MudLine_Losses(std::int32_t i) {
  auto& ms = Mud();
  // An index out of range, or a call before the tables are built, leaves the records untouched.
  // The allocation tests come before the size tests and are needed besides the counts, because
  // Deallocate_Arrays_MudSystem frees the arrays but leaves the counts at 4.
  if (i < 1 || i > ms.MudLineCount || i > ms.MudLinePipeCount || !ms.MudLineArea.IsAllocated() ||
      !ms.MudLineMinorArea.IsAllocated() || ms.MudLineArea.Size() < i || ms.MudLineMinorArea.Size() < i)
    return;
  MudLineType& line = data.State.MUD(i);
  const float flow = line.Q;
  const float q = flow * CubicMetrePerSecondPerGpm;
  const float sg = line.Density;
  const float nu = line.Viscosity;
  const float diameter = ms.MudLineDiameter(i);
  const float area = ms.MudLineArea(i);
  const float minorArea = ms.MudLineMinorArea(i);

  // A line without a bore (line 3) or without flow has no flow losses.
  line.Reynolds = 0.0f;
  line.FrictionFactor = 0.0f;
  line.FrictionLossPsi = 0.0f;
  line.MinorLossPa = 0.0f;
  if (flow != 0.0f && area > 0.0f) {
    // Velocity times bore over viscosity, with the bore brought to metres. The sign follows the
    // flow, so the magnitude is taken for choosing the friction law.
    line.Reynolds = diameter * q * MetrePerInch / (area * nu);
    const float re = std::fabs(line.Reynolds);
    if (re < Constants::Re_Cr) {
      line.FrictionFactor = 64.0f / re;
    } else {
      // Haaland.
      const float x = -1.8f * std::log10(std::pow(ms.MudLineRelativeRoughness(i) / 3.7f, 1.11f) + 6.9f / re);
      // The formula yields one over the root of the factor, hence the inverse square: x = 6.5
      // gives about 0.0237.
      line.FrictionFactor = 1.0f / (x * x);
    }
    const float velocity = q / area;
    // Darcy-Weisbach: factor times length over bore times half of density times velocity squared,
    // in Pa, then divided into psi. The squared velocity makes the loss positive for either flow
    // direction.
    line.FrictionLossPsi = line.FrictionFactor * (Constants::WDens * sg * ms.MudLineLength(i) * velocity * velocity) /
                           (2.0f * diameter * MetrePerInch) / PaPerPsi;
  }
  if (flow != 0.0f) {
    if (ms.MudLineK(i) != 0.0f) {
      const float velocity = minorArea > 0.0f ? q / minorArea : 0.0f;
      line.MinorLossPa = ms.MudLineK(i) * Constants::WDens * sg * velocity * velocity * 0.5f;
    } else if (ms.MudLineKv(i) != 0.0f) {
      // The flow coefficient works on m3/h, so gpm is converted through m3/s: 100 gpm is about
      // 22.7 m3/h.
      const float d = 11.7f * flow * CubicMetrePerSecondPerGpm * 3600.0f / ms.MudLineKv(i);
      line.MinorLossPa = 1000.0f * sg * d * d;
    } else {
      line.MinorLossPa = ms.MudLineFixedDrop(i) * 100000.0f;
    }
  }
  // Stands outside the flow test so that a line at rest gets 0 here too, not the value of an
  // earlier call.
  line.MinorLossPsi = line.MinorLossPa / PaPerPsi;

  // Static heads of the standpipe (record 2) and the choke line (record 4).
  ms.StandPipeTopHeight = 15.24;
  // Each call refreshes the static heads of all four records, whichever line was asked for, but
  // only the requested line gets a new total.
  data.State.MUD(1).StaticHeadPsi = 0.0f;
  data.State.MUD(3).StaticHeadPsi = 0.0f;
  data.State.MUD(2).StaticHeadPsi = static_cast<float>((ms.StandPipeTopHeight - ms.StandPipeManifoldHeight) *
                                                       data.State.MUD(2).Density * Constants::WDens *
                                                       Constants::Gravity / PaPerPsi);
  data.State.MUD(4).StaticHeadPsi = static_cast<float>((ms.ChokeManifoldHeight - ms.BopOutletHeight) *
                                                       data.State.MUD(4).Density * Constants::WDens *
                                                       Constants::Gravity / PaPerPsi);
  // A line at rest still carries its static head, so its total need not be 0.
  line.TotalLossPsi = line.FrictionLossPsi + line.MinorLossPsi + line.StaticHeadPsi;
}

// Each array is tested first, so calling this twice, or before any start-up, does no harm.
void Deallocate_Arrays_MudSystem() {
  auto& ms = Mud();
  for (AllocArray2<float>* a : {&ms.MudLineMinorTable, &ms.MudLinePipeTable})
    if (a->IsAllocated()) a->Deallocate();
  for (AllocArray1<float>* a : {&ms.MudLineArea, &ms.MudLineMinorDiameter, &ms.MudLineFixedDrop, &ms.MudLineMinorArea,
                                &ms.MudLineK, &ms.MudLineKv, &ms.MudLineDiameter, &ms.MudLineLength,
                                &ms.MudLineRoughness, &ms.MudLineRelativeRoughness})
    if (a->IsAllocated()) a->Deallocate();
}

void AddDynamicArray() {}
