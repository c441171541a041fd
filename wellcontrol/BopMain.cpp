/*
 * Sets up the BOP hydraulics and advances their shared supply, which is the accumulator bottles,
 * the manifold, the annular regulator and the charging pumps. bop_startup must run first, because
 * the step relies on the loss tables, the gas curve and the gauge queue that it fills.
 * BopStack_Step then takes in pipe sizes and panel settings, switches the pumps, charges the
 * bottles while the functions rest and writes the gauges. Pump volumes worked out in one step
 * reach the bottles at a later charging call. AccumulatorVolume and AccumulatorPressure describe
 * the same bottles through BottlePressure and its inverse BottleVolume, so they have to change
 * together.
 */
#include "wellcontrol/BopMain.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "consoles/PanelValveActions.h"
#include "core/CError.h"
#include "core/Constants.h"
#include "core/FrontEndRecords.h"
#include "core/Printer.h"
#include "core/SimulationVariables.h"
#include "wellcontrol/BopFunctionParts.h"

namespace BOP {

namespace {

using CEquipmentsConstants::LedOn;

BopStateType& Bop() { return data.State.BOP; }

// Loss tables. Fittings: size in, K, Cv, fixed drop bar. Pipes: size in,
// length mm, roughness mm. Rows 1-22 of the two fitting tables are the same:
// the supply, the control valve (the annular regulator) and the branch head.
constexpr float SharedFittingRows[22][4] = {
    {2, 2, 0, 0},       {2, 0.9f, 0, 0},  {2, 0.9f, 0, 0},    {2, 0.9f, 0, 0},  {2, 0.9f, 0, 0},
    {2, 2, 0, 0},       {2, 0, 105, 0},   {2, 0.9f, 0, 0},    {2, 0, 105, 0},   {2, 0.42f, 0, 0},
    {2, 0.42f, 0, 0},   {2, 0.8f, 0, 0},  {2, 0.8f, 0, 0},    {2, 1.5f, 0, 0},  {2, 0, 425, 0},
    {2, 2, 0, 0},       {0.75f, 0, 1.5f, 0}, {1, 2, 0, 0},    {1, 1.5f, 0, 0},  {1, 0.42f, 0, 0},
    {1, 0.42f, 0, 0},   {1, 1.5f, 0, 0}};
// These are rows 23 to 34 of the ram table. SetRows gets only a pointer and a row count, so the 12
// rows here and the count of 34 in loss_inputs must be changed together.
constexpr float RamBranchFittingRows[12][4] = {
    {1, 0, 105, 0},   {1, 0.9f, 0, 0}, {1, 0, 0, 0.5f}, {1, 0, 0, 3.4f}, {1, 0, 105, 0},  {1, 0.9f, 0, 0},
    {1, 1.5f, 0, 0},  {1, 1.5f, 0, 0}, {1, 0, 9.2f, 0}, {1, 0.8f, 0, 0}, {1, 0.8f, 0, 0}, {0.75f, 0.35f, 0, 0}};
// Rows 23 to 29 of the annular table, matching its count of 29 in loss_inputs.
constexpr float AnnularBranchFittingRows[7][4] = {{1, 0, 3.2f, 0},   {1, 2, 0, 0},      {1, 1.5f, 0, 0},
                                                  {1, 0.42f, 0, 0},  {1, 0.42f, 0, 0},  {1, 1.5f, 0, 0},
                                                  {1, 0, 3.2f, 0}};
constexpr float RamPipeRows[15][3] = {
    {2, 1035, 0.03f}, {2, 730, 0.03f}, {2, 2000, 0.03f}, {2, 6000, 0.05f}, {2, 2370, 0.03f},
    {2, 210, 0.03f},  {1, 780, 0.03f}, {1, 780, 0.03f},  {1, 750, 0.03f},  {1, 800, 0.03f},
    {1, 1650, 0.03f}, {1, 340, 0.03f}, {1, 1650, 0.03f}, {1, 31000, 10},   {1, 526, 0.03f}};
constexpr float AnnularPipeRows[10][3] = {
    {2, 1035, 0.03f}, {2, 730, 0.03f}, {2, 2000, 0.03f}, {2, 6000, 0.03f}, {2, 2370, 0.03f},
    {2, 210, 0.03f},  {2, 1000, 0.03f}, {1, 46000, 0.03f}, {2, 1000, 0.03f}, {1, 46000, 0.03f}};
// airpump_code finds its line losses from this pipe and the fittings below it.
constexpr float PumpPipeRows[1][3] = {{2, 10000, 0.03f}};
constexpr float PumpFittingRows[6][4] = {{2, 10, 0, 0}, {2, 11, 0, 0}, {1, 0, 0, 3.4f},
                                         {2, 0, 105, 0}, {1, 0, 9.2f, 0}, {2, 6.4f, 0, 0}};

// Widening the rounded float gives a near neighbour of the double 0.3048, so writing 0.3048 here
// could change the last digits of the heights.
constexpr double FeetToMetres = double(0.3048f);  // the single-precision factor
constexpr float Bore = 13.625f;                   // in, stack elements
constexpr float LineBore = 8.6f;                  // in, choke- and kill-line valves
constexpr float SmallestOpening = 5.0f;           // in
// Caps each of the two loops in airpump_code separately, so a search that never meets its test
// still lets the step finish.
constexpr int MaxSearchIterations = 500;

// Element start values: open stack, lines shut at their smallest opening.
void StartGroup(BopElementGroup& g, float bore, float gap, double depth) {
  const auto& stack = data.Configuration.BopStack;
  g.Bore = bore;
  g.Gap = gap;
  // BopStack_Step replaces this for the annular and the rams. For the line valves it equals
  // MinSize, so the closed gap in SizeStroke, the larger of the two, comes to 5 in.
  g.PipeOd = 5.0f;
  g.MinSize = SmallestOpening;
  // A ground level of 30 ft and a depth of 20 ft give 3.048 m. An element deeper than the ground
  // level gets a negative height.
  g.Height = float((stack.GroundLevel - depth) * FeetToMetres);
  // Done 1 with Ready 0 means at rest but not yet passed as ready. The first MoveStroke of a ram
  // or the annular takes a waiting command in this state, and sets Ready to 1 if no stroke is left
  // running.
  g.Done = 1;
  g.Ready = 0;
  g.Closing = false;
  g.Opening = false;
}

// A zero configuration leaves the bank or a stroke without substance: say so
// once, at start-up.
void ReportMissingConfiguration() {
  const auto& acc = data.Configuration.Accumulator;
  const auto& stack = data.Configuration.BopStack;
  // With no bottles, BottlePressure and BottleVolume return 0 instead of dividing by the count.
  if (acc.NumberOfBottels < 1) CError::Error1("BOP: NumberOfBottels below 1, the accumulator holds no fluid");
  const struct {
    const char* name;
    double value;
  } volumes[] = {{"AnnularPreventerClose", stack.AnnularPreventerClose},
                 {"AnnularPreventerOpen", stack.AnnularPreventerOpen},
                 {"UpperRamClose", stack.UpperRamClose},
                 {"UpperRamOpen", stack.UpperRamOpen},
                 {"LowerRamClose", stack.LowerRamClose},
                 {"LowerRamOpen", stack.LowerRamOpen},
                 {"BlindRamClose", stack.BlindRamClose},
                 {"BlindRamOpen", stack.BlindRamOpen},
                 {"ChokeClose", stack.ChokeClose},
                 {"ChokeOpen", stack.ChokeOpen},
                 {"KillClose", stack.KillClose},
                 {"KillOpen", stack.KillOpen}};
  // Asking for "not above 0" instead of "0 or less" also reports a NaN.
  for (const auto& v : volumes)
    if (!(v.value > 0.0)) CError::Error1(std::string("BOP: ") + v.name + " not above 0, that stroke has no travel");
}

// With the bypass in use the manifold gets the bottle pressure less this loss, so the function
// with the highest loss sets the manifold pressure for the others too.
float LargestUpstreamLoss() {
  float largest = Bop().Functions(1).UpstreamLoss;
  for (int r = 2; r <= FunctionCount; ++r) largest = std::max(largest, Bop().Functions(r).UpstreamLoss);
  return largest;
}

// Closing pressure chart of the annular by pipe size: slope, intercept and
// minimum of each row, upper bound of d (in) inclusive.
struct ChartRow {
  float upTo, slope, intercept, minimum;
};
// The rows must stay in rising order of upTo, because the first one that holds d is taken: a 5 in
// pipe gets the fifth row, a 5.01 in pipe the sixth.
constexpr ChartRow AnnularChart[] = {{1.99f, -0.2673f, 994.3f, 77.0f},   {2.375f, -0.2539f, 994.3f, 73.15f},
                                     {2.875f, -0.2005f, 745.9f, 57.75f}, {3.5f, -0.1871f, 696.1f, 53.9f},
                                     {5.0f, -0.1733f, 647.0f, 50.0f},    {10.0f, -0.1604f, 596.7f, 46.2f}};

// Sets the regulator pressure that CanStart asks for before the annular may open against well
// pressure. For 5 in pipe the line gives -0.1733 x 5000 + 647 = -219.5, which is below the row's
// minimum, so the result is 50.
void AnnularChartPressure() {
  BopStateType& b = Bop();
  const float d = b.Annular.PipeOd;
  // With no pipe in the annular a fixed pressure applies, and the stored chart row is left as it
  // was.
  if (d <= 0.0f) {
    b.AnnularClosePressure = 1150.0f;
    return;
  }
  for (const ChartRow& row : AnnularChart) {
    if (d <= row.upTo) {
      b.AnnularChartSlope = row.slope;
      b.AnnularChartIntercept = row.intercept;
      b.AnnularChartMinimum = row.minimum;
      break;
    }
  }
  // Above 10 in no row holds d: the last step's row stays.
  b.AnnularClosePressure =
      std::max(b.AnnularChartSlope * 5000.0f + b.AnnularChartIntercept, b.AnnularChartMinimum);
}

// A gap of 13.625 in around 5 in pipe gives 0.7853982 x (185.64 - 25) = 126.2 in2. The floor of 0
// is needed because a gap smaller than the pipe would come out negative.
float FlowArea(float gap, float pipeOd) { return std::max(0.0f, 0.7853982f * (gap * gap - pipeOd * pipeOd)); }

// The network follows the functions from the first step on: put each stack
// valve where the function's lamps say it is (path finding lays the network
// out afresh after the BOP start-up).
void AlignNetworkWithLamps() {
  for (std::int32_t r = 1; r <= FunctionCount; ++r) {
    FunctionParts p = Parts(r);
    // A function with neither lamp lit is left where the network has it.
    if (p.Group.OpenLamp == LedOn) p.OpenNetwork();
    else if (p.Group.CloseLamp == LedOn) p.CloseNetwork();
  }
}

}  // namespace

// Adds two exponentials of the fluid volume per bottle. At zero volume they leave A + C, which is
// 993.7 + 5.492 = 999.19 psi on the default curve, so bottles without fluid still show their gas
// pressure.
float BottlePressure(float volume) {
  const BopStateType& b = Bop();
  if (b.NumberOfBottles < 1) return 0.0f;
  const double perBottle = double(volume) / double(b.NumberOfBottles);
  return float(double(b.GasCurveA) * std::exp(double(b.GasCurveB) * perBottle) +
               double(b.GasCurveC) * std::exp(double(b.GasCurveD) * perBottle));
}

// Inverts BottlePressure for the whole bank, solving for the volume in one bottle and multiplying
// by their number.
float BottleVolume(float pressure) {
  const BopStateType& b = Bop();
  if (b.NumberOfBottles < 1) return 0.0f;
  const double A = b.GasCurveA, B = b.GasCurveB, C = b.GasCurveC, D = b.GasCurveD;
  const double p = pressure;
  // At or below A + C the curve has no positive volume to offer. The negated test also catches a
  // NaN, and A or B at 0 or less would spoil the logarithm and the division that follow.
  if (!(p > A + C) || A <= 0.0 || B <= 0.0) return 0.0f;
  // Newton from the right of the root: the curve rises and is convex, and
  // the first term alone reaches p further out than both together.
  double x = std::log(p / A) / B;
  // For 3000 psi on the default curve the start is ln(3000 / 993.7) / 0.164 = 6.74 gal a bottle,
  // and the steps come down to about 5.01. Ten bottles would then hold about 50.1 gal.
  for (int i = 0; i < 100; ++i) {
    const double eb = A * std::exp(B * x), ed = C * std::exp(D * x);
    const double step = (eb + ed - p) / (B * eb + D * ed);
    x -= step;
    if (std::fabs(step) < 1e-12) break;
  }
  return float(std::max(0.0, x) * double(b.NumberOfBottles));
}

// The comparison is strict, so at exactly the minimum pressure CanStart lets no stroke begin.
bool PressureAvailable() { return Bop().AccumulatorPressure > Bop().AccumulatorMinPressure; }

// State -1 lets the manifold follow the bottles, and 1 holds it at its set pressure. A handle at
// some other value leaves the last state in force.
void SetBypassFromPanel() {
  BopStateType& b = Bop();
  const double valve = data.Equipments.BopControl.ByePassValve;
  if (valve == -1.0) b.BypassState = -1.0f;
  if (valve == 1.0) b.BypassState = 1.0f;
}

// A difference above 200 psi closes by a twentieth a call, a smaller one at once. From 1500
// towards 3000 the first call adds 75 and gives 1575; from 2800 on, the next call lands on 3000
// instead of creeping up to it.
void MoveManifoldTowards(float target) {
  BopStateType& b = Bop();
  const float delta = target - b.ManifoldPressure;
  if (std::fabs(delta) > 200.0f)
    b.ManifoldPressure += delta / 20.0f;
  else
    b.ManifoldPressure = target;
}

void loss_inputs() {
  BopStateType& b = Bop();
  // The counts come first because they size both the tables and the loss arrays further down.
  b.FittingCount = 34;
  b.PipeCount = 15;
  b.AnnularFittingCount = 29;
  b.AnnularPipeCount = 10;
  b.PumpPipeCount = 1;
  b.PumpFittingCount = 6;
  b.RamFittings.Allocate(b.FittingCount, 4);
  SetRows(b.RamFittings, 1, 22, &SharedFittingRows[0][0]);
  SetRows(b.RamFittings, 23, b.FittingCount - 22, &RamBranchFittingRows[0][0]);
  FillTable(b.RamPipes, b.PipeCount, 3, &RamPipeRows[0][0]);
  b.AnnularFittings.Allocate(b.AnnularFittingCount, 4);
  SetRows(b.AnnularFittings, 1, 22, &SharedFittingRows[0][0]);
  SetRows(b.AnnularFittings, 23, b.AnnularFittingCount - 22, &AnnularBranchFittingRows[0][0]);
  FillTable(b.AnnularPipes, b.AnnularPipeCount, 3, &AnnularPipeRows[0][0]);
  FillTable(b.PumpPipes, b.PumpPipeCount, 3, &PumpPipeRows[0][0]);
  FillTable(b.PumpFittings, b.PumpFittingCount, 4, &PumpFittingRows[0][0]);
  // The columns are derived from the raw tables, so these calls have to follow the fills above.
  DeriveFittingColumns(b.RamFittings, b.RamFittingColumns);
  DerivePipeColumns(b.RamPipes, b.RamPipeColumns);
  DeriveFittingColumns(b.AnnularFittings, b.AnnularFittingColumns);
  DerivePipeColumns(b.AnnularPipes, b.AnnularPipeColumns);
  DerivePipeColumns(b.PumpPipes, b.PumpPipeColumns);
  DeriveFittingColumns(b.PumpFittings, b.PumpFittingColumns);

  // These arrays have one row per record number, which lets MoveStroke clear the control valve's
  // loss, fitting 17, for one function alone. The annular has its own one-dimensional set below.
  b.FittingLossPa.Allocate(FunctionCount, b.FittingCount);
  b.FittingLossPsi.Allocate(FunctionCount, b.FittingCount);
  b.PipeReynolds.Allocate(FunctionCount, b.PipeCount);
  b.PipeFriction.Allocate(FunctionCount, b.PipeCount);
  b.PipeLossPsi.Allocate(FunctionCount, b.PipeCount);
  b.AnnularFittingLossPa.Allocate(b.AnnularFittingCount);
  b.AnnularFittingLossPsi.Allocate(b.AnnularFittingCount);
  b.AnnularPipeReynolds.Allocate(b.AnnularPipeCount);
  b.AnnularPipeFriction.Allocate(b.AnnularPipeCount);
  b.AnnularPipeLossPsi.Allocate(b.AnnularPipeCount);
  b.PumpFittingLossPa.Allocate(b.PumpFittingCount);
  b.PumpFittingLossPsi.Allocate(b.PumpFittingCount);
  b.PumpPipeReynolds.Allocate(b.PumpPipeCount);
  b.PumpPipeFriction.Allocate(b.PumpPipeCount);
  b.PumpPipeLossPsi.Allocate(b.PumpPipeCount);
}

void deallocate_arrays() {
  BopStateType& b = Bop();
  // Testing each table first lets this run before start-up, or twice, without freeing a table that
  // is not allocated.
  for (AllocArray2<float>* t : {&b.RamFittings, &b.RamPipes, &b.AnnularFittings, &b.AnnularPipes, &b.PumpPipes,
                                &b.PumpFittings, &b.FittingLossPa, &b.FittingLossPsi, &b.PipeReynolds,
                                &b.PipeFriction, &b.PipeLossPsi})
    if (t->IsAllocated()) t->Deallocate();
  for (FittingColumns* c : {&b.RamFittingColumns, &b.AnnularFittingColumns, &b.PumpFittingColumns}) FreeColumns(*c);
  for (PipeColumns* c : {&b.RamPipeColumns, &b.AnnularPipeColumns, &b.PumpPipeColumns}) FreeColumns(*c);
  for (AllocArray1<float>* a : {&b.AnnularFittingLossPa, &b.AnnularFittingLossPsi, &b.AnnularPipeReynolds,
                                &b.AnnularPipeFriction, &b.AnnularPipeLossPsi, &b.PumpFittingLossPa,
                                &b.PumpFittingLossPsi, &b.PumpPipeReynolds, &b.PumpPipeFriction,
                                &b.PumpPipeLossPsi})
    if (a->IsAllocated()) a->Deallocate();
  DynamicDoubleArray::Empty(b.AnnularGaugeDelay);
}

void bop_startup() {
  BopStateType& b = Bop();
  const auto& acc = data.Configuration.Accumulator;
  const auto& stack = data.Configuration.BopStack;
  auto& panel = data.Equipments.BopControl;

  b.BOP_timeCounter = 0;
  // The stack starts open, the choke and kill lines closed.
  CBopControlPanel::OpenAnnular();
  CBopControlPanel::OpenUpperRams();
  CBopControlPanel::OpenMiddleRams();
  CBopControlPanel::CloseKillLine();
  CBopControlPanel::CloseChokeLine();
  CBopControlPanel::OpenLowerRams();
  b.AnnularClosedOnString = 0;
  b.MiddleRamsClosedOnString = 0;
  b.UpperRamsClosedOnString = 0;
  b.LowerRamsClosedOnString = 0;
  // This has to come before the loop further down that zeroes FittingLossPsi, which needs both the
  // array and FittingCount.
  loss_inputs();

  b.AccumulatorMinPressure = float(acc.AccumulatorMinimumOperatingPressure);
  b.NumberOfBottles = acc.NumberOfBottels;
  b.ElectricStartPressure = float(acc.StartPressure);
  b.ElectricStopPressure = float(acc.StopPressure);
  b.ElectricPumpOutput = float(acc.ElectricPumpOutput);
  b.AirStartPressure = float(acc.StartPressure2);
  b.AirStopPressure = float(acc.StopPressure2);
  ReportMissingConfiguration();

  for (BopFunctionRecord& r : b.Functions) {
    r.Tolerance = 0.0037f;
    r.BaseTolerance = 0.0037f;
    // With the hold history cleared, a lever held through start-up has to serve its full hold
    // again.
    r.HoldCounter = r.HoldPrevious = r.HeldFirst = r.HeldSecond = 0;
    r.DeliveredVolume = r.BottleVolume = r.AirPumpShare = r.ElectricPumpShare = r.FlowGuess = 0.0f;
    r.LastFlow = 60.0f;
    r.PressureDemand = 300.0f;
  }

  b.AirPumpStrokeFraction = 0.0f;
  b.ManifoldSetPressure = 1500.0f;
  b.AccumulatorMaxPressure = 3000.0f;
  b.AnnularTolerance = b.AnnularBaseTolerance = 0.0018f;
  b.RamPressureDemand = 300.0f;
  b.ShearPressureRamp = 900.0f;
  b.AnnularDragFactorRest = 100.0f;
  b.AnnularDragFactor = 100.0f;
  b.AnnularMinRegulatorPressure = 360.0f;
  b.HeightReference = 0.0f;

  // A gap equal to the bore is fully open, in agreement with the network calls above and the lamps
  // set below.
  StartGroup(b.Annular, Bore, Bore, stack.AnnularPreventerHeight);
  StartGroup(b.UpperRams, Bore, Bore, stack.UpperRamHeight);
  StartGroup(b.MiddleRams, Bore, Bore, stack.BlindRamHeight);
  StartGroup(b.LowerRams, Bore, Bore, stack.LowerRamHeight);
  // A shut line valve rests at its smallest opening, so its first open has
  // the full travel.
  StartGroup(b.ChokeLine, LineBore, SmallestOpening, stack.KillHeight);
  StartGroup(b.KillLine, LineBore, SmallestOpening, stack.KillHeight);
  // These are kept apart from the groups' own Gap: BopStack_Step takes the flow areas from these
  // four and the panel's status readings from the groups.
  b.MiddleRamsGap = b.UpperRamsGap = b.LowerRamsGap = b.AnnularGap = Bore;

  for (int r = 1; r <= FunctionCount; ++r)
    for (int j = 1; j <= b.FittingCount; ++j) b.FittingLossPsi(r, j) = 0.0f;

  // Head is A q2 + B q + C. It falls with flow in the working range, from 2829.8 psi at 2 gpm to
  // 632.3 psi at 7 gpm, which is why airpump_code lowers the flow to gain head.
  b.AirPumpCurveA = 31.8f;
  b.AirPumpCurveB = -725.7f;
  b.AirPumpCurveC = 4154.0f;
  b.AirPumpFlowMemo = 7.0f;
  b.AirPumpTolerance = 0.08f;
  b.AirPumpHead = 0.0f;
  b.ElectricPumpStepVolume = 0.0f;
  // The pump volumes per step scale with this, and HoldSteps turns it into the 25-step lever hold,
  // so a change here moves both.
  b.TimeStep = 0.1f;

  // Gas curve by exact precharge.
  const double precharge = acc.PrechargePressure;
  // There is no interpolation: a precharge of 1399 takes the last curve, not the 1400 one. A + C
  // lies close to the precharge of its curve, here 1396 + 3.873 = 1399.873.
  if (precharge == 1400.0) {
    b.GasCurveA = 1396.0f, b.GasCurveB = 0.17f, b.GasCurveC = 3.873f, b.GasCurveD = 1.101f;
  } else if (precharge == 2000.0) {
    b.GasCurveA = 1980.0f, b.GasCurveB = 0.1237f, b.GasCurveC = 15.69f, b.GasCurveD = 1.029f;
  } else if (precharge == 600.0) {
    b.GasCurveA = 591.9f, b.GasCurveB = 0.1968f, b.GasCurveC = 2.887f, b.GasCurveD = 0.9757f;
  } else {
    b.GasCurveA = 993.7f, b.GasCurveB = 0.164f, b.GasCurveC = 5.492f, b.GasCurveD = 0.9796f;
  }
  // Charged bottles: the curve's own volume at the charging limit.
  b.AccumulatorFullVolume = BottleVolume(b.AccumulatorMaxPressure);
  // This needs the bottle count and the gas curve already set. Volume and pressure then start as a
  // matching pair, both 0 when there are no bottles.
  b.AccumulatorVolume = b.AccumulatorFullVolume;
  b.AccumulatorPressure = b.NumberOfBottles >= 1 ? b.AccumulatorMaxPressure : 0.0f;

  b.ManifoldPressure = 1500.0f;
  b.BypassState = 1.0f;
  b.AirPumpOn = 0;
  b.ElectricPumpOn = 0;
  b.AnnularRegulatorDirect = 1;
  b.AnnularRegulatorOutput = std::min(panel.AnnularRegulatorSetControl, 1700.0);

  panel.AnnularStatus = panel.UpperRamsStatus = panel.MiddleRamsStatus = panel.LowerRamsStatus = Bore;
  panel.AccumulatorPressureGauge = b.AccumulatorPressure;
  panel.ManifoldPressureGauge = 1500.0;
  // The lamps must agree with the network calls at the top of this routine, because the first step
  // sets the network valves from them.
  for (std::int32_t r = 1; r <= FunctionCount; ++r) {
    FunctionParts p = Parts(r);
    SetLamps(p, r != ChokeLineRecord && r != KillLineRecord);
  }

  panel.AnnularPressureGauge = (1 - b.GaugesProblems_AnnularPressure) * b.AnnularRegulatorOutput;
  DynamicDoubleArray::Empty(b.AnnularGaugeDelay);
  // Ten equal samples fill the delay queue, so the gauge starts at the present reading.
  for (int i = 0; i < 10; ++i) DynamicDoubleArray::AddToFirst(b.AnnularGaugeDelay, panel.AnnularPressureGauge);
}

void BopStack_Init() { bop_startup(); }

void pumps_charge_bottle() {
  BopStateType& b = Bop();
  SetBypassFromPanel();
  // An air pump that is now off adds nothing, even if an earlier step left a volume behind.
  if (b.AirPumpOn == 0) b.AirPumpStepVolume = 0.0f;
  // Kept from before the update, because the manifold below is raised by the pressure the bottles
  // gain.
  const float p0 = b.AccumulatorPressure;
  // The volumes the pumps delivered in the previous step.
  b.AccumulatorVolume += b.ElectricPumpStepVolume + b.AirPumpStepVolume;
  // Without bottles the delivered volume is dropped, so that it cannot build up from step to step.
  if (b.NumberOfBottles < 1) b.AccumulatorVolume = 0.0f;
  b.AccumulatorPressure = BottlePressure(b.AccumulatorVolume);

  // Below its set pressure the manifold shares the bottles' rise: at 1400 a rise of 5 gives 1405.
  // At or above it the manifold goes back to the set pressure, so 1600 becomes 1500 in one call.
  if (b.BypassState == 1.0f) {
    const float rise = b.AccumulatorPressure - p0;
    const bool below = b.ManifoldPressure < b.ManifoldSetPressure;
    const float delta = below ? rise : b.ManifoldSetPressure - b.ManifoldPressure;
    if (std::fabs(delta) > 200.0f)
      b.ManifoldPressure += delta / 20.0f;
    else if (below)
      b.ManifoldPressure += rise;
    else
      b.ManifoldPressure = b.ManifoldSetPressure;
  } else {
    MoveManifoldTowards(b.AccumulatorPressure - LargestUpstreamLoss());
  }
}

// Finds the flow at which the pump's head covers the bottle pressure and the line losses, first in
// coarse steps of 0.1 gpm and then in fine ones of 0.01, and turns it into a step volume and a
// stroke sound.
void airpump_code() {
  BopStateType& b = Bop();
  const float density = Constants::SG * Constants::WDens;
  float head = 0.0f, margin = 0.0f;
  auto evaluate = [&](float q) {
    const float v = q * CubicMetresPerSecondPerGpm / 0.0020268299f;  // m/s in the 2-in outlet
    const float velocityHead = density * v * v / 13790.0f;
    head = (b.AirPumpCurveA * q + b.AirPumpCurveB) * q + b.AirPumpCurveC;
    margin = head - b.AccumulatorPressure + velocityHead;
  };
  // From the last flow, walk down until the pump's head carries the bottles.
  float q = b.AirPumpFlowMemo + 0.1f;
  // This provisional loss gives the fine search a first residual to test. If that already meets
  // the tolerance, LineLosses is not called and the value stays.
  b.AirPumpTotalLoss = 10.0f;
  int n = 0;
  do {
    // The first pass takes off the 0.1 added above, so the first flow tried is the remembered one.
    // This loop can only lower the flow; raising it is left to the fine search.
    q -= 0.1f;
    evaluate(q);
  } while (margin < 0.0f && ++n < MaxSearchIterations);
  b.AirPumpHead = head;
  float r = margin - b.AirPumpTotalLoss;
  b.AirPumpFlow = q;
  // Then fine steps until the margin pays the line losses.
  for (n = 0; std::fabs(r / margin) > b.AirPumpTolerance && n < MaxSearchIterations; ++n) {
    // A positive r is head to spare, so the flow goes up. The loop stops on a relative error: with
    // the 0.08 set at start-up, a margin of 200 psi accepts a mismatch of 16 psi.
    q += r > 0.0f ? 0.01f : -0.01f;
    evaluate(q);
    b.AirPumpHead = head;
    b.AirPumpFlow = q;
    const LineLossSums loss =
        LineLosses(b.PumpPipeColumns, b.PumpPipeCount, b.PumpFittingColumns, b.PumpFittingCount, q,
                   {&b.PumpPipeReynolds, &b.PumpPipeFriction, &b.PumpPipeLossPsi, &b.PumpFittingLossPa,
                    &b.PumpFittingLossPsi});
    b.AirPumpTotalLoss = loss.Pipes + loss.Fittings;
    r = margin - b.AirPumpTotalLoss;
  }
  // Starting the next search from here keeps it short while the bottle pressure changes slowly.
  // StartFromRest puts the memory back to 7.
  b.AirPumpFlowMemo = q;

  // 0.029047616 gal a pump stroke; the sound marks each completed stroke.
  b.AirPumpStrokeFraction += (q * b.TimeStep / 60.0f) / 0.029047616f;
  // At 7 gpm a 0.1 s step delivers 0.01167 gal, or 0.40 of a stroke, so the sound comes on about
  // two steps in five. Subtracting 1 instead of clearing carries the remainder forward.
  if (b.AirPumpStrokeFraction > 1.0f) {
    b.AirPumpSoundValue = 120;
    b.AirPumpStrokeFraction -= 1.0f;
  } else {
    b.AirPumpSoundValue = 0;
  }
  CSounds::SetSoundKoomeyAirPump(b.AirPumpSoundValue);
  b.AirPumpStepVolume = b.AirPumpFlow * b.TimeStep / 60.0f;
}

void BopStack_Step() {
  BopStateType& b = Bop();
  auto& panel = data.Equipments.BopControl;
  const auto& string = data.State.TorqueDrag;

  if (b.BOP_timeCounter == 0) AlignNetworkWithLamps();
  // Counted after the test above, so the network is aligned in the first step after start-up and
  // not again.
  b.BOP_timeCounter += 1;
  Printer::LabelValue("BOP_timeCounter=", b.BOP_timeCounter);

  panel.AirSupplyPressureGauge = 120.0 * (1 - b.GaugesProblems_RigAirPressure) * (1 - b.OtherProblems_RigAir);
  // SizeStroke multiplies the pipe size by this flag. Below 2300 psi the middle rams' closed gap
  // is the pipe itself; from 2300 psi on it is 0, so their travel goes through the pipe to a full
  // close.
  b.BelowShearPressure = b.ManifoldPressure < 2300.0f ? 1 : 0;

  // The factor 12 turns feet into inches. The sizes must be renewed before the flow areas and the
  // closing pressure below, which both use them.
  b.Annular.PipeOd = float(12.0 * string.AnnularPipeOd);
  b.UpperRams.PipeOd = float(12.0 * string.UpperRamsPipeOd);
  b.MiddleRams.PipeOd = float(12.0 * string.MiddleRamsPipeOd);
  b.LowerRams.PipeOd = float(12.0 * string.LowerRamsPipeOd);

  // A preventer closed on pipe leaves no flow area, and a tool joint in a
  // smaller gap none either.
  b.AnnularFlowArea = FlowArea(b.AnnularGap, b.Annular.PipeOd);
  b.UpperRamsFlowArea = FlowArea(b.UpperRamsGap, b.UpperRams.PipeOd);
  b.MiddleRamsFlowArea = FlowArea(b.MiddleRamsGap, b.MiddleRams.PipeOd);
  b.LowerRamsFlowArea = FlowArea(b.LowerRamsGap, b.LowerRams.PipeOd);
  // The tightest element governs the stack, so one preventer closed on the pipe brings this to 0.
  b.MinAnnularFlowArea =
      std::min({b.AnnularFlowArea, b.UpperRamsFlowArea, b.MiddleRamsFlowArea, b.LowerRamsFlowArea});

  AnnularChartPressure();

  if (panel.AirMasterValve == 1.0) SetBypassFromPanel();

  b.AnnularRegulatorSetting = float(std::min(panel.AnnularRegulatorSetControl, 1700.0));
  // During a stroke this assignment is skipped. At rest, with a setting of 1500 and the bottles at
  // 1200, the direct mode gives 1500 and the other 1200.
  if (b.Annular.Done == 1) {
    if (b.AnnularRegulatorDirect == 1)
      b.AnnularRegulatorOutput = b.AnnularRegulatorSetting;
    else if (b.AnnularRegulatorDirect == 0)
      b.AnnularRegulatorOutput = std::min(b.AccumulatorPressure, b.AnnularRegulatorSetting);
  }

  // Stripping: a tool joint pushed into the annular after it closed on plain
  // pipe raises the regulator output.
  const double fraction = string.AnnularToolJointFraction;
  // The joint counts only after the fraction has been 0 at least once since closing, so one
  // already inside at the close adds nothing. A fraction of 0.5 adds 100 psi, and at rest this
  // does not build up, because the output has just been set afresh above.
  if (b.AnnularClosedOnString == 1) {
    if (fraction == 0.0)
      b.ToolJointArmed = -1;
    else if (b.ToolJointArmed == -1)
      b.AnnularRegulatorOutput += 200.0 * fraction;
  } else {
    b.ToolJointArmed = 0;
  }

  const double sample = (1 - b.GaugesProblems_AnnularPressure) *
                        (b.AnnularRegulatorDirect == 1 ? std::min(panel.AnnularRegulatorSetControl, 1700.0)
                                                       : b.AnnularRegulatorOutput);
  // Adding at the front and dropping the tail keeps the queue at ten, so a sample reaches the
  // gauge nine steps later, 0.9 s at the 0.1 s step.
  DynamicDoubleArray::AddToFirst(b.AnnularGaugeDelay, sample);
  DynamicDoubleArray::Remove(b.AnnularGaugeDelay, DynamicDoubleArray::Length(b.AnnularGaugeDelay));
  panel.AnnularPressureGauge = DynamicDoubleArray::Last(b.AnnularGaugeDelay);

  // Charge pump switches.
  auto airPumpOff = [&] {
    b.AirPumpOn = 0;
    // airpump_code does not run while the pump is off, so the sound would otherwise keep its last
    // value.
    CSounds::SetSoundKoomeyAirPump(std::int32_t{0});
  };
  if (b.AccumulatorPressure < b.AirStartPressure && b.AirPumpOn == 0) {
    // This can hold only when the stop pressure is configured below the start pressure, and the
    // pump then stays off.
    if (b.AccumulatorPressure > b.AirStopPressure)
      airPumpOff();
    else
      b.AirPumpOn = 1;
  } else if (b.AccumulatorPressure > b.AirStopPressure && b.AirPumpOn == 1) {
    airPumpOff();
  }
  // Between the start and stop pressures the pump keeps its state, which prevents it from
  // switching on and off around a single value.
  if (b.AccumulatorPressure < b.ElectricStartPressure && b.ElectricPumpOn == 0) b.ElectricPumpOn = 1;
  if (b.AccumulatorPressure > b.ElectricStopPressure && b.ElectricPumpOn == 1) b.ElectricPumpOn = 0;

  // Charging: the pumps fill the bottles while every function rests.
  if (b.AirPumpOn == 1 || b.ElectricPumpOn == 1) {
    // The charging uses the step volumes left by an earlier step, since this step's are worked out
    // further down.
    if (FunctionsAtRest() == FunctionCount) pumps_charge_bottle();
    if (b.AccumulatorPressure > b.AccumulatorMaxPressure) {
      b.AccumulatorPressure = b.AccumulatorMaxPressure;
      // The volume is put back with the pressure; otherwise the next charge would work out a
      // pressure from the overfilled volume.
      b.AccumulatorVolume = b.AccumulatorFullVolume;
      // The three arrays are read with one index, so their order must match.
      const std::int32_t leaks[] = {b.BopProblems_AnnularLeak, b.BopProblems_UpperRamLeak,
                                    b.BopProblems_LowerRamLeak, b.BopProblems_MiddleRamLeak};
      BopElementGroup* groups[] = {&b.Annular, &b.UpperRams, &b.LowerRams, &b.MiddleRams};
      const std::int32_t records[] = {AnnularRecord, UpperRamsRecord, LowerRamsRecord, MiddleRamsRecord};
      bool anyLeak = false;
      for (int i = 0; i < 4; ++i) {
        if (leaks[i] == 0) {
          b.Functions(records[i]).LeakFlow = false;
        } else {
          // Ready 0 sends the function's next step down the motion path, and LeakFlow makes it
          // draw fluid even at rest.
          groups[i]->Ready = 0;
          b.Functions(records[i]).LeakFlow = true;
          anyLeak = true;
        }
      }
      b.ChokeLine.Ready = 1;
      b.KillLine.Ready = 1;
      // With a leak present the switches are left alone, so a running pump keeps making up the
      // loss.
      if (!anyLeak) {
        b.ElectricPumpOn = 0;
        b.AirPumpOn = 0;
      }
    }
  }
  // A pump failure stops delivery but leaves the switch state as it is, so the pump delivers again
  // when the failure ends. An output of 18 gpm gives 18 x 0.1 / 60 = 0.03 gal a step.
  if (b.ElectricPumpOn == 1 && b.BopProblems_AccumulatorPumpFail == 0) {
    b.ElectricPumpStepVolume = b.ElectricPumpOutput * b.TimeStep / 60.0f;
    b.ElectricPumpRunning = true;
  } else {
    b.ElectricPumpRunning = false;
    b.ElectricPumpStepVolume = 0.0f;
  }
  if (b.AirPumpOn == 1 && b.BopProblems_AccumulatorPumpFail == 0)
    airpump_code();
  else
    b.AirPumpStepVolume = 0.0f;

  // Manifold regulation while the rams and lines rest.
  if (b.MiddleRams.Done == 1 && b.UpperRams.Done == 1 && b.LowerRams.Done == 1 && b.ChokeLine.Done == 1 &&
      b.KillLine.Done == 1) {
    // The annular is not part of the condition, because it draws through its own regulator. While
    // a ram or line stroke runs, the manifold is left alone here.
    if (b.BypassState == -1.0f)
      MoveManifoldTowards(b.AccumulatorPressure - LargestUpstreamLoss());
    else if (b.BypassState == 1.0f)
      MoveManifoldTowards(b.ManifoldSetPressure);
  }

  panel.MiddleRamsStatus = b.MiddleRams.Gap;
  panel.UpperRamsStatus = b.UpperRams.Gap;
  panel.LowerRamsStatus = b.LowerRams.Gap;
  panel.AnnularStatus = b.Annular.Gap;
  // A gauge problem flag of 1 makes the factor 0, so the gauge reads zero while the real pressure
  // stays untouched.
  panel.AccumulatorPressureGauge = (1 - b.GaugesProblems_AccumulatorPressure) * b.AccumulatorPressure;
  panel.ManifoldPressureGauge = (1 - b.GaugesProblems_ManifoldPressure) * b.ManifoldPressure;
}

}  // namespace BOP
