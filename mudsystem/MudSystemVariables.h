// State stretches of the mud column and the surface mud system.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"
#include "core/DynamicArrays.h"

struct MudSystemStateType {
  // Malfunction effect flags, 1 while the malfunction is active, else 0: the
  // gauge shows its reading times one minus the flag.
  std::int32_t GaugesProblems_StandPipePressure = 0;  // no reader
  std::int32_t GaugesProblems_TripTank = 0;           // trip tank gauge
  std::int32_t GaugesProblems_PitGainLoss = 0;        // no reader
  std::int32_t GaugesProblems_StandPipe1 = 0;         // standpipe gauge 1
  std::int32_t GaugesProblems_StandPipe2 = 0;         // standpipe gauge 2
  std::int32_t GaugesProblems_DrillPipePressure = 0;  // standpipe pressure sent to the displays
  std::int32_t GaugesProblems_ReturnMudFlow = 0;      // return-flow gauge; no malfunction writes it
  std::int32_t GaugesProblems_MudTankVolume = 0;      // mud-tank volume gauge; no malfunction writes it

  // Written by the mud-column transport for the drilling-rate model.
  float MudDensityAtBit = 0.0f;  // ppg, mud just above the bit
  double StringFlowRate = 0.0;   // gpm down the string this step
  double DeltaVolumeOp = 0.0;    // gal swept by the bit this step

  // Mud column: written by the transport before the mud-system step.
  double MudVolume_InjectedFromAnn = 0.0;     // gal of mud out of the annulus top this step
  double Ann_Kick_Saved_Volume = 0.0;         // gal of gas out of the annulus top this step
  std::int32_t AnnulusBelowAnnularFlag = 0;   // -1: fluid top more than 0.8 ft below the annular, or air on top
  std::int32_t AnnulusBelowKillFlag = 0;      // -1: the same against the kill-line outlet
  std::int32_t MudListsInitialised = 0;       // 1 once the mud-element lists exist
  DynamicDoubleArrayType Ch_Density;          // ppg, choke-line elements, last at the choke end
  DynamicDoubleArrayType Ann_Mud_Forehead_X;  // ft, annulus elements
  DynamicDoubleArrayType Ann_Density;         // ppg, annulus elements

  // Mud column: start values set by the normal-circulation start-up.
  double DeltaWellCap = 0.0;
  double WellCap = 0.0;
  std::int32_t CirculationStepCount = 0;
  std::int32_t FlowStepCount = 0;
  float ChokeLineFlowRate = 0.0f;
  double FlowRateIn = 0.0;   // gpm
  float FlowRateIn4 = 0.0f;  // gpm
  double BitOutflowVolumeOpen = 0.0;
  double DensityChangeThreshold = 0.0;    // ppg
  double CuttingsDensityThreshold = 0.0;  // ppg
  std::int32_t StringFullFlag = 0;
  std::int32_t Utube1Active = 0;
  std::int32_t Utube2Active = 0;
  std::int32_t NotFirstFlowStep = 0;
  double UtubeSpareValue = 0.0;
  std::int32_t Utube1Initialised = 0;
  std::int32_t Utube2Initialised = 0;
  std::int32_t iloc = 0;
  double LastPumpedDensity = 0.0;      // ppg
  double LastAnnulusTopDensity = 0.0;  // ppg
  double LastChokeLineDensity = 0.0;   // ppg
  double AnnulusTopSpareValue = 0.0;
  double SectionFraction = 0.0;
  std::int32_t InfluxElementCreated = 0;
  std::int32_t NewestKickNo = 0;
  double ChokeLineSectionArea = 0.0;  // ft2
  double ChokeLineCapacity = 0.0;     // gal

  // Kick and shoe: start values set by the normal-circulation start-up.
  double GasMigrationStep = 0.0;      // ft per step
  double ShoeFracturePressure = 0.0;  // psi
  std::int32_t ShoeLossLatched = 0;
  std::int32_t ShoeLossStepCount = 0;
  std::int32_t ShoeLossStepCountOld = 0;

  // Surface mud system: tanks, bell nipple, lines, gauges and counters.
  double StandPipeGauge1Value = 0.0;  // psi, before the gauge fault
  double StandPipeGauge2Value = 0.0;
  Logical Pump1NoDischargePath;  // suction but no discharge path
  Logical Pump2NoDischargePath;
  Logical CementPumpNoDischargePath;
  double TripTankAlarmLow = 0.0;   // gal
  double TripTankAlarmHigh = 0.0;  // gal
  double PitGainReference = 0.0;   // bbl at the last pit-gain reset
  Array1<double, 3> ActivePitVolume;  // gal each: the active tank as three pits
  double TripTankVolumeCopy = 0.0;
  double ActiveTankDensity = 0.0;  // ppg
  double TripTankDensity = 0.0;    // ppg
  double ChokeReturnDumpVolume = 0.0;  // gal of choke-line and pump returns to the open end
  double MFFIStrokes1 = 0.0;
  double MFFIStrokes2 = 0.0;
  double TotalStrokes1 = 0.0;
  double TotalStrokes2 = 0.0;
  double TotalStrokesBoth = 0.0;
  double ReturnFlowFullScale = 0.0;  // gpm
  double ReturnFlowRate = 0.0;       // gpm, bell nipple to the tanks this step
  double MFFIAlarmLow = 0.0;         // percent of full scale
  double MFFIAlarmHigh = 0.0;
  double MFFIFillStrokes1 = 0.0;
  double MFFIFillStrokes2 = 0.0;
  double MFFIFillCount1 = 0.0;
  double MFFIFillCount2 = 0.0;
  double MFFIFillCountBoth = 0.0;
  std::int32_t MudLineCount = 0;
  std::int32_t MudLinePipeCount = 0;
  // Surface mud lines (minor-loss and pipe tables, four lines each), SI inside.
  AllocArray2<float> MudLineMinorTable;  // 4 x 4: diameter in, K, Kv, fixed drop bar
  AllocArray1<float> MudLineArea;        // m2
  AllocArray1<float> MudLineMinorDiameter;  // in
  AllocArray1<float> MudLineFixedDrop;      // bar
  AllocArray1<float> MudLineMinorArea;      // m2
  AllocArray1<float> MudLineK;
  AllocArray1<float> MudLineKv;
  AllocArray1<float> MudLineDiameter;            // in
  AllocArray1<float> MudLineLength;              // m
  AllocArray1<float> MudLineRoughness;           // mm
  AllocArray1<float> MudLineRelativeRoughness;
  AllocArray2<float> MudLinePipeTable;  // 4 x 3: diameter in, length ft, roughness mm
  double StandPipeTopHeight = 0.0;       // m
  double StandPipeManifoldHeight = 0.0;  // m
  double ChokeManifoldHeight = 0.0;      // m
  double BopOutletHeight = 0.0;          // ft below the floor to the kill outlet
  double AnnTopDensity = 0.0;            // ppg, written by the transport
  double ChokeLineReturnDensity = 0.0;   // ppg
  double FlowTimeStep = 0.0;             // s
  double ActiveTankVolume = 0.0;         // gal
  double ReserveTankVolume = 0.0;
  double CementTankVolume = 0.0;
  double ActiveSettledVolume = 0.0;
  double ActiveTankLevelFactor = 0.0;  // gal per level unit
  double TripTankLevelFactor = 0.0;
  double TripTankVolume = 0.0;  // gal
  double BellNippleDensity = 0.0;
  double BellNippleVolume = 0.0;
  double DisconnectSpillVolume = 0.0;  // gal, written by the transport
  double DumpedVolume = 0.0;           // gal of bell-nipple returns to the open end or past the meter
  double ReserveTankDensity = 0.0;
  double CementTankDensity = 0.0;
  double Pump1SuctionDensity = 0.0;
  double Pump2SuctionDensity = 0.0;
  double CementPumpSuctionDensity = 0.0;
  double PumpDumpVolume = 0.0;    // gal pumped out of an open string top
  float PumpDumpFlowRate = 0.0f;  // gpm
  double PumpToTankDensity = 0.0;
  double PumpedMudDensity = 0.0;  // ppg into the well
  Logical WellToBellNippleOpen;
  Logical WellToChokeManifoldOpen;
  Logical CirculationStepPending;  // set by the mud-column pass, consumed here
  Logical WellReturnPathOpen;
  Logical CasingGaugeConnected;
  std::int32_t Pump1OverPressureSteps = 0;  // steps at or above the relief since it last opened
  std::int32_t Pump2OverPressureSteps = 0;
  std::int32_t CementPumpOverPressureSteps = 0;
  std::int32_t MudSystemStepCount = 0;  // steps since the choke-panel stroke reset
  double CuttingsRemovedVolume = 0.0;   // gal of drilled rock the shakers took out of the returns
};

// One surface mud-line record; Q (gpm) first, all single precision.
struct MudLineType {
  float Q = 0.0f;
  float Viscosity = 0.0f;  // m2/s
  float Reserved = 0.0f;
  float Density = 0.0f;  // specific gravity
  float MinorLossPa = 0.0f;
  float MinorLossPsi = 0.0f;
  float Reynolds = 0.0f;
  float FrictionFactor = 0.0f;
  float FrictionLossPsi = 0.0f;
  float StaticHeadPsi = 0.0f;
  float TotalLossPsi = 0.0f;
};
