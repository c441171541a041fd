#include "mudsystem/MudSystemStartUp.h"

#include "core/FrontEndRecords.h"
#include "core/SimulationVariables.h"
#include "hydraulics/pressure/KickVariablesModule.h"
#include "hydraulics/transport/MudSystemVariablesModule.h"

namespace {

// The step: 0.1 s in single precision, widened.
constexpr double FlowStep = static_cast<double>(0.1f);

auto& Mud() { return data.State.MudSystem; }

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

void MudLine_Loss_Inputs() { ChokeLineAndHeights(); }

void MudSystem_StartUp() {
  MudLine_Loss_Inputs();

  auto& ms = Mud();
  const auto& mud = data.Configuration.Mud;
  auto& tank = data.Equipments.Tank;
  ms.ActiveTankVolume = mud.ActiveMudVolumeGal;
  for (double& pit : ms.ActivePitVolume) pit = mud.ActiveMudVolumeGal / 3.0;
  ms.PitGainReference = mud.ActiveMudVolumeGal / 42.0;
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
  ms.ShoeFracturePressure = CShoeVariables::Shoe.LeakOff * CShoeVariables::Shoe.ShoeDepth;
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
  ms.PumpedMudDensity = activeDensity;
  ms.LastPumpedDensity = activeDensity;
  ms.LastAnnulusTopDensity = activeDensity;
  ms.LastChokeLineDensity = activeDensity;

  // No mud flows from a disconnected kelly or pipe yet.
  CUnityOutputs::Set_FlowKellyDisconnect(false);
  CUnityOutputs::Set_FlowPipeDisconnect(false);
}

void MudLine_Losses(std::int32_t) {}

void Deallocate_Arrays_MudSystem() {}

void AddDynamicArray() {}
