// State stretch: accumulator unit and the six BOP functions.
//
// Units: pressures psi, hydraulic volumes US gal, flows gpm, openings, pipe
// diameters in and piston areas in2, function heights m, times s. The
// hydraulic solver works in SI inside its loss rows.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"
#include "core/DynamicArrays.h"
#include "wellcontrol/LossTables.h"

// One BOP function's element: the annular, a ram or a line valve. The lower
// pipe rams use the upper group's Bore, MinSize and PistonArea.
struct BopElementGroup {
  Logical Closing;           // a close stroke runs or ran last
  Logical Opening;           // an open stroke runs or ran last
  float CommandMemo = 0.0f;  // lever direction recorded at the last start
  float Height = 0.0f;       // m above the element: (ground level - element depth) x 0.3048
  float TravelVolume = 0.0f; // gal the present stroke needs
  float PistonArea = 0.0f;   // in2
  float Bore = 0.0f;         // in, full opening
  float Gap = 0.0f;          // in, present opening
  float PipeOd = 0.0f;       // in, pipe facing the element (0: nothing)
  float MinSize = 0.0f;      // in, smallest opening a stroke aims at
  std::int32_t Done = 0;     // 1 while no stroke runs
  std::int32_t Ready = 0;    // 1 while a command from rest is taken
  // Lamp copies: what the function's panel lamps show, by its own memory.
  std::int32_t OpenLamp = 0;
  std::int32_t CloseLamp = 0;
};

// The solver's and the lever's working record of one function.
struct BopFunctionRecord {
  float DeliveredVolume = 0.0f;    // gal in the present stroke: bottles + both pump shares
  float BottleVolume = 0.0f;
  float AirPumpShare = 0.0f;
  float ElectricPumpShare = 0.0f;
  float FlowGuess = 0.0f;          // gpm tried by the solver
  float LastFlow = 0.0f;           // gpm of the last solve; the next one starts there
  float Tolerance = 0.0f;          // relative, relaxed during long solves
  float Iterations = 0.0f;
  std::int32_t DemandMode = 0;     // 2 shear ramp across the shear window, 3 constant demand
  std::int32_t HoldCounter = 0;    // consecutive steps the lever was held on one side (first 0)
  std::int32_t HoldPrevious = 0;   // side counted at the last step: +1 close, -1 open, 0 none
  // A hold that completed in this step and is not yet taken. Rams and
  // annular: first close, second open; line valves: first open, second close.
  std::int32_t HeldFirst = 0;
  std::int32_t HeldSecond = 0;
  std::int32_t Accepted = 0;       // hold taken, stroke waits for pressure
  float UpstreamLoss = 0.0f;       // psi, bottles to the manifold (or regulator)
  float BranchPipeLoss = 0.0f;     // psi, the function's own pipes
  float BranchFittingLoss = 0.0f;  // psi, its own fittings, control valve included
  float Elevation = 0.0f;          // m
  float StaticHead = 0.0f;         // psi
  float DownstreamLoss = 0.0f;     // psi, branch losses and static head
  float BaseTolerance = 0.0f;
  float AvailablePressure = 0.0f;  // psi driving flow through the branch
  float PreviousDemand = 0.0f;     // psi
  float EntryPressure = 0.0f;      // psi, bottles when the last solve began
  float PressureDemand = 0.0f;     // psi the actuator needs
  float HeaderFittingLoss = 0.0f;  // psi, shared fittings 1-16
  float VelocityHead = 0.0f;       // psi at the manifold outlet
  float HeaderPipeLoss = 0.0f;     // psi, shared pipes 1-6
  Logical LeakFlow;                // leaks 5 gpm instead of solving
  std::int32_t AcceptedDirection = 0;  // of Accepted: +1 close, -1 open, 0 none
};

struct BopStateType {
  // Malfunction effect flags, 1 while the malfunction is active, else 0.
  std::int32_t BopProblems_AnnularFail = 0;            // annular ignores commands
  std::int32_t BopProblems_AnnularLeak = 0;            // annular circuit leaks
  std::int32_t BopProblems_UpperRamFail = 0;           // upper pipe rams ignore commands
  std::int32_t BopProblems_UpperRamLeak = 0;           // upper pipe ram circuit leaks
  std::int32_t BopProblems_MiddleRamFail = 0;          // blind/shear rams ignore commands
  std::int32_t BopProblems_MiddleRamLeak = 0;          // blind/shear ram circuit leaks
  std::int32_t BopProblems_LowerRamFail = 0;           // lower pipe rams ignore commands
  std::int32_t BopProblems_LowerRamLeak = 0;           // lower pipe ram circuit leaks
  std::int32_t BopProblems_AccumulatorPumpFail = 0;    // charge pumps deliver nothing
  std::int32_t GaugesProblems_AccumulatorPressure = 0; // accumulator gauge reads 0
  std::int32_t GaugesProblems_ManifoldPressure = 0;    // manifold gauge reads 0
  std::int32_t GaugesProblems_AnnularPressure = 0;     // annular gauge reads 0
  std::int32_t GaugesProblems_RigAirPressure = 0;      // air supply gauge reads 0
  std::int32_t OtherProblems_RigAir = 0;               // rig air lost: no function takes commands

  // Handed to the drill-string model and the well-pressure model.
  std::int32_t AnnularClosedOnString = 0;
  std::int32_t UpperRamsClosedOnString = 0;
  std::int32_t MiddleRamsClosedOnString = 0;
  std::int32_t LowerRamsClosedOnString = 0;
  float AnnularDragFactor = 0.0f;   // annular packer demand, psi: 100 at rest, 448 - 19.7 x gap moving
  float MiddleRamsGap = 0.0f;       // in
  float UpperRamsGap = 0.0f;
  float LowerRamsGap = 0.0f;
  float AnnularGap = 0.0f;
  float MinAnnularFlowArea = 0.0f;  // in2, smallest flow area past the four elements
  float MiddleRamsFlowArea = 0.0f;  // in2, never below 0
  float UpperRamsFlowArea = 0.0f;
  float LowerRamsFlowArea = 0.0f;
  float AnnularFlowArea = 0.0f;

  // Loss tables, kept as data: fittings (size in, K, Cv, fixed drop bar) and
  // pipes (size in, length mm, roughness mm). Rows 1-16 of a fitting table
  // and 1-6 of a pipe table are the shared supply; row 17 of a fitting table
  // is the function's control valve (the annular regulator).
  AllocArray2<float> RamFittings;
  AllocArray2<float> RamPipes;
  AllocArray2<float> AnnularFittings;
  AllocArray2<float> AnnularPipes;
  AllocArray2<float> PumpPipes;
  AllocArray2<float> PumpFittings;
  FittingColumns RamFittingColumns;
  PipeColumns RamPipeColumns;
  FittingColumns AnnularFittingColumns;
  PipeColumns AnnularPipeColumns;
  PipeColumns PumpPipeColumns;
  FittingColumns PumpFittingColumns;
  std::int32_t FittingCount = 0;       // rows of RamFittings (34)
  std::int32_t PipeCount = 0;          // rows of RamPipes (15)
  std::int32_t PumpPipeCount = 0;      // 1
  std::int32_t PumpFittingCount = 0;   // 6
  std::int32_t AnnularFittingCount = 0;  // 29
  std::int32_t AnnularPipeCount = 0;     // 10

  // Work tables of the ram and line solves, indexed (record, row).
  AllocArray2<float> FittingLossPa;   // 6 x 34; row 17 is the control valve
  AllocArray2<float> FittingLossPsi;
  AllocArray2<float> PipeReynolds;    // 6 x 15
  AllocArray2<float> PipeFriction;
  AllocArray2<float> PipeLossPsi;
  // The annular's and the air pump line's own work arrays.
  AllocArray1<float> AnnularFittingLossPa;
  AllocArray1<float> AnnularFittingLossPsi;
  AllocArray1<float> AnnularPipeReynolds;
  AllocArray1<float> AnnularPipeFriction;
  AllocArray1<float> AnnularPipeLossPsi;
  AllocArray1<float> PumpFittingLossPa;
  AllocArray1<float> PumpFittingLossPsi;
  AllocArray1<float> PumpPipeReynolds;
  AllocArray1<float> PumpPipeFriction;
  AllocArray1<float> PumpPipeLossPsi;

  // Accumulator unit.
  std::int32_t BOP_timeCounter = 0;       // steps since start-up
  float TimeStep = 0.0f;                  // s
  float ManifoldSetPressure = 0.0f;       // regulated manifold pressure
  float AccumulatorMaxPressure = 0.0f;    // charging limit of the bottles
  float AccumulatorMinPressure = 0.0f;    // no stroke starts at or below it
  float BypassState = 0.0f;               // +1 regulated, -1 manifold follows the bottles
  float ManifoldPressure = 0.0f;
  std::int32_t NumberOfBottles = 0;
  float AccumulatorPressure = 0.0f;
  float AccumulatorVolume = 0.0f;         // gal of fluid stored in the bottles
  float AccumulatorFullVolume = 0.0f;     // gal stored at AccumulatorMaxPressure, on the gas curve
  // Bottle gas curve: pressure = A e^(B v) + C e^(D v), v = gal per bottle.
  float GasCurveA = 0.0f;
  float GasCurveB = 0.0f;
  float GasCurveC = 0.0f;
  float GasCurveD = 0.0f;
  std::int32_t BelowShearPressure = 0;    // 1 while the manifold is below 2300 psi

  // Charge pumps.
  std::int32_t AirPumpOn = 0;
  std::int32_t ElectricPumpOn = 0;
  Logical ElectricPumpRunning;
  float ElectricStartPressure = 0.0f;
  float ElectricStopPressure = 0.0f;
  float AirStartPressure = 0.0f;
  float AirStopPressure = 0.0f;
  float ElectricPumpOutput = 0.0f;        // gpm
  float ElectricPumpStepVolume = 0.0f;    // gal this step
  // Air pump head curve: head = (A Q + B) Q + C psi, Q in gpm.
  float AirPumpCurveA = 0.0f;
  float AirPumpCurveB = 0.0f;
  float AirPumpCurveC = 0.0f;
  float AirPumpHead = 0.0f;
  float AirPumpTotalLoss = 0.0f;          // psi of the pump line at the last flow tried
  float AirPumpTolerance = 0.0f;
  float AirPumpFlowMemo = 0.0f;           // gpm the next air-pump search starts from
  float AirPumpFlow = 0.0f;               // gpm
  float AirPumpStepVolume = 0.0f;         // gal this step
  float AirPumpStrokeFraction = 0.0f;     // of a pump stroke, since the last whole one
  std::int32_t AirPumpSoundValue = 0;     // 120 on a completed stroke, else 0

  // Annular regulator and its pressure chart.
  DynamicDoubleArrayType AnnularGaugeDelay;  // last ten gauge samples, newest first
  std::int32_t ToolJointArmed = 0;           // -1 once the annular closed on plain pipe
  float AnnularDragFactorRest = 0.0f;
  float AnnularChartSlope = 0.0f;
  float AnnularChartIntercept = 0.0f;
  float AnnularChartMinimum = 0.0f;
  float AnnularClosePressure = 0.0f;       // psi the regulator must give to open against the well
  float AnnularMinRegulatorPressure = 0.0f;
  double AnnularRegulatorOutput = 0.0;     // psi
  float AnnularRegulatorSetting = 0.0f;    // min(panel setting, 1700)
  float AnnularTolerance = 0.0f;
  float AnnularBaseTolerance = 0.0f;
  std::int32_t AnnularRegulatorDirect = 0; // 1: output follows the setting alone

  // Ram pressure demand and the blind/shear window.
  float RamPressureDemand = 0.0f;
  float ShearPressureRamp = 0.0f;
  float ShearWindowStart = 0.0f;   // gal delivered
  float ShearWindowEnd = 0.0f;
  float HeightReference = 0.0f;    // m

  // The six elements, and their records by record number: 1 annular,
  // 2 upper pipe rams, 3 lower pipe rams, 4 middle rams, 5 choke line,
  // 6 kill line.
  BopElementGroup Annular;
  BopElementGroup UpperRams;
  BopElementGroup MiddleRams;
  BopElementGroup LowerRams;
  BopElementGroup ChokeLine;
  BopElementGroup KillLine;
  Array1<BopFunctionRecord, 6> Functions;
};
