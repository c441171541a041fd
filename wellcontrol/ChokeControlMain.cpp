/*
 * Runs the remote choke panel one step at a time. ChokeControl_Step takes over the malfunction
 * flags, picks a choke and reads the lever; a worked lever solves the air pump's flow and turns
 * its volume into piston travel, otherwise both pistons stay put. Both paths end in UpdateChokes,
 * which turns piston position, washout and plug of the two chokes into flow areas and manifold
 * closures. The state is kept in data.State.Choke between steps, so ChokeControl_Init must run
 * first to set the step length, the pump curve and the loss tables.
 */
#include "wellcontrol/ChokeControlMain.h"

#include <algorithm>
#include <cmath>

#include "consoles/PanelValveActions.h"
#include "core/CError.h"
#include "core/FrontEndRecords.h"
#include "core/Printer.h"
#include "core/SimulationVariables.h"

namespace ChokeModule {

namespace {

ChokeStateType& Choke() { return data.State.Choke; }

constexpr float PipeRows[1][3] = {{0.5f, 60960, 0.03f}};
// A row fills only one of K, Cv and fixed drop, because DeriveFittingColumns uses the first of
// them that is not zero. The 3.4 bar row costs about 49 psi at any flow.
constexpr float FittingRows[6][4] = {{2, 10, 0, 0}, {2, 11, 0, 0}, {1, 0, 0, 3.4f},
                                     {2, 0, 105, 0}, {1, 0, 9.2f, 0}, {2, 6.4f, 0, 0}};
constexpr float OpenChokeArea = 1.921875f;          // in2, a choke's full area
constexpr float OpenChokeAreaFt2 = 0.01334635f;     // the same in ft2
constexpr float ShutFraction = 0.91f;               // of the piston stroke: the choke is shut
constexpr float CubicCmPerGallon = 3785.41211f;
constexpr float GallonsPerPumpStroke = 0.00649350602f;
constexpr int MaxSearchIterations = 500;

// The full area the hydraulics give; until the flow start-up has written
// one, a choke's own 1.921875 in2.
float FullArea() {
  const float area = Choke().FullChokeArea;
  return std::isfinite(area) && area > 0.0f ? area : OpenChokeArea;
}

// Horner form of the quartic. With the start-up curve it gives 5935 psi at zero flow and about
// 4977 psi at 5 gpm, some 27 psi above the 4950 psi actuator.
float PumpHead(float w) {
  const auto& c = Choke().AirPumpCurve;
  return (((c(1) * w + c(2)) * w + c(3)) * w + c(4)) * w + c(5);
}

// Gauge, washout, plug, areas and closures, with the washout growing by
// washoutPerStep while its malfunction acts.
void UpdateChokes(float washoutPerStep) {
  ChokeStateType& c = Choke();
  const auto& problems = data.Problems.ChokeProblems;
  auto& panel = data.Equipments.ChokeControl;
  const HydraulicChokeState& shown = c.HydraulicChokes(panel.Choke1LED == 1 ? 1 : 2);
  panel.ChokePosition = 10.0 * (1 - c.GaugesProblems_ChokePosition) * double(shown.ClosedFraction);

  const float fullFt2 = FullArea() / 144.0f;
  const std::int32_t percents[] = {problems.HydraulicChoke1PlugPercent, problems.HydraulicChoke2PlugPercent};
  for (int i = 1; i <= 2; ++i) {
    HydraulicChokeState& h = c.HydraulicChokes(i);
    // The flag is a factor, so clearing the malfunction drops the washout to 0 in one step. While
    // it acts, the fraction grows to 0.5 and stays there.
    c.WashoutFraction(i) = std::min(0.5f, float(h.Washout) * (c.WashoutFraction(i) + washoutPerStep));
    // With the flag at 0 the ramp stands still and the plug takes no area, but PlugFraction is
    // kept and applies again at once when the flag returns.
    if (h.Plugged == 1) {
      // A new plug size is reached in a straight line over the ramp.
      const std::int32_t percent = percents[i - 1];
      if (percent != c.PlugPercentSeen(i)) {
        // The step is measured from the present fraction, so a change in the middle of a ramp
        // causes no jump. Going from 0 to 45 percent over 1800 steps adds 0.00025 per step.
        c.PlugStep(i) = float(percent) / 100.0f - c.PlugFraction(i);
        c.PlugRampCounter(i) = 0;
      }
      c.PlugPercentSeen(i) = percent;
      c.PlugRampCounter(i) += 1;
      if (c.PlugRampCounter(i) <= c.PlugRampSteps) c.PlugFraction(i) += c.PlugStep(i) / float(c.PlugRampSteps);
    }
    // The stroke term falls linearly to 0 at 91 percent of the stroke: 12 cm of 24 leaves 1 - 0.5
    // / 0.91 = 0.45 of the open area, and travel beyond 21.84 cm changes nothing. Washout is added
    // outside that term, so a shut choke still passes flow, and an active plug scales both.
    h.Area = (OpenChokeAreaFt2 * (1.0f - std::min(h.ClosedFraction / ShutFraction, 1.0f)) +
              c.WashoutFraction(i) * fullFt2) *
             (1.0f - float(h.Plugged) * c.PlugFraction(i));
    h.FlowArea = h.Area;
  }
  // Closure in percent: 100 shuts the choke's line; a washout can open a
  // choke past its full area, down to -50.
  const auto closure = [&](int i) {
    return 100 - std::int32_t(std::lround(100.0f * c.HydraulicChokes(i).Area / fullFt2));
  };
  CChokeManifold::SetHydraulicChock1(closure(1));
  CChokeManifold::SetHydraulicChock2(closure(2));
}

}  // namespace

void loss_inputs_choke() {
  ChokeStateType& c = Choke();
  c.LineCount = 1;
  c.ChokeFittingCount = 6;
  BOP::FillTable(c.ChokePumpPipes, c.LineCount, 3, &PipeRows[0][0]);
  BOP::FillTable(c.ChokePumpFittings, c.ChokeFittingCount, 4, &FittingRows[0][0]);
  BOP::DerivePipeColumns(c.ChokePumpPipes, c.ChokePumpPipeColumns);
  BOP::DeriveFittingColumns(c.ChokePumpFittings, c.ChokePumpFittingColumns);
  c.ChokePipeReynolds.Allocate(c.LineCount);
  c.ChokePipeFriction.Allocate(c.LineCount);
  c.ChokePipeLossPsi.Allocate(c.LineCount);
  c.ChokeFittingLossPsi.Allocate(c.ChokeFittingCount);
}

// The IsAllocated tests let this run before start-up or twice. The row counts are not cleared, so
// loss_inputs_choke must fill the tables again before the pump is solved.
void deallocate_arrays_choke() {
  ChokeStateType& c = Choke();
  for (AllocArray2<float>* t : {&c.ChokePumpPipes, &c.ChokePumpFittings})
    if (t->IsAllocated()) t->Deallocate();
  BOP::FreeColumns(c.ChokePumpPipeColumns);
  BOP::FreeColumns(c.ChokePumpFittingColumns);
  for (AllocArray1<float>* a : {&c.ChokePipeReynolds, &c.ChokePipeFriction, &c.ChokePipeLossPsi, &c.ChokeFittingLossPsi})
    if (a->IsAllocated()) a->Deallocate();
  Printer::Raw(" deallocateeeeeeeeeeeee");
}

// Sets constants and the open rest position but no flow areas or closures; the first panel step
// computes those.
void choke_startup() {
  ChokeStateType& c = Choke();
  loss_inputs_choke();
  const auto& problems = data.Problems.ChokeProblems;
  const std::int32_t percents[] = {problems.HydraulicChoke1PlugPercent, problems.HydraulicChoke2PlugPercent};
  for (int i = 1; i <= 2; ++i) {
    // A plug set before start-up applies at once; later changes ramp.
    c.PlugFraction(i) = float(percents[i - 1]) / 100.0f;
    c.PlugPercentSeen(i) = percents[i - 1];
    c.PlugStep(i) = 0.0f;
    c.PlugRampCounter(i) = 0;
    c.WashoutFraction(i) = 0.0f;
    HydraulicChokeState& h = c.HydraulicChokes(i);
    h.PistonPosition = 0.0f;
    h.ClosedFraction = 0.0f;
    h.CloseCommand = false;
    h.OpenCommand = false;
  }
  c.PlugRampSteps = 1800;
  c.Dt = 0.1f;
  c.PistonStroke = 24.0f;
  c.PistonArea = 50.265484f;
  data.Equipments.ChokeControl.ChokePosition = 0.0;
  const float curve[] = {0.1354f, -2.066f, -21.09f, -51.36f, 5935.0f};
  for (int k = 1; k <= 5; ++k) c.AirPumpCurve(k) = curve[k - 1];
  c.ActuatorPressure = 4950.0f;
  c.AirPumpFlow = 5.0f;
  c.PanelTime = 0.0f;
  c.FlowTolerance = 0.05f;
}

// Finds the flow at which the head left over the actuator pressure pays the line losses, then
// moves the piston by the volume of one step. The caller must have set this choke's open or close
// command.
void airpump_code_choke(std::int32_t choke) {
  ChokeStateType& c = Choke();
  // From the last settled flow, down until the pump's head beats the actuator.
  float w = c.AirPumpFlow + 0.1f;
  int n = 0;
  do {
    // The first pass cancels the 0.1 added above, so the last settled flow is itself the first one
    // tried.
    w -= 0.1f;
    c.PumpPressure = PumpHead(w);
    c.PressureMargin = c.PumpPressure - c.ActuatorPressure;
  } while (c.PressureMargin < 0.0f && ++n < MaxSearchIterations);
  // Only a first value for the loop test; each pass below replaces it with the losses computed at
  // the flow tried.
  c.TotalLoss = 10.0f;
  // Then fine steps until the margin pays the line losses.
  for (n = 0; std::fabs((c.PressureMargin - c.TotalLoss) / c.PressureMargin) > c.FlowTolerance &&
              n < MaxSearchIterations;
       ++n) {
    // Spare margin raises the flow, which costs head and adds loss, and a shortfall lowers it. At
    // 0.005 gpm a pass, 500 passes cover at most 2.5 gpm; at that limit the last flow tried is
    // used.
    w += c.PressureMargin - c.TotalLoss > 0.0f ? 0.005f : -0.005f;
    c.PumpPressure = PumpHead(w);
    c.PressureMargin = c.PumpPressure - c.ActuatorPressure;
    const BOP::LineLossSums loss =
        BOP::LineLosses(c.ChokePumpPipeColumns, c.LineCount, c.ChokePumpFittingColumns, c.ChokeFittingCount, w,
                        {&c.ChokePipeReynolds, &c.ChokePipeFriction, &c.ChokePipeLossPsi, nullptr,
                         &c.ChokeFittingLossPsi});
    c.LineLoss = loss.Pipes;
    c.FittingLoss = loss.Fittings;
    c.TotalLoss = c.LineLoss + c.FittingLoss;
  }
  // Stored before the rate knob is applied, so a low knob setting does not shift the start of the
  // next search. Knob 5 passes half the flow, knob 0 leaves the piston still.
  c.AirPumpFlow = w;
  c.PumpFlow = float(data.Equipments.ChokeControl.ChokeRateControlKnob / 10.0) * w;
  c.StepVolume = c.Dt * c.PumpFlow / 60.0f;

  c.StrokeFraction += c.StepVolume / GallonsPerPumpStroke;
  std::int32_t sound = 0;
  if (c.StrokeFraction > 1.0f) {
    c.StrokeFraction -= 1.0f;
    sound = 60;
  }
  HydraulicChokeState& h = c.HydraulicChokes(choke);
  // Gallons to cm3, over the piston area in cm2, gives cm. At 5 gpm after the knob, a 0.1 s step
  // is 0.00833 gal or about 0.63 cm, so a full 24 cm stroke takes about 39 steps.
  const float travel = CubicCmPerGallon * c.StepVolume / c.PistonArea;
  if (h.CloseCommand.IsTrue()) {
    h.PistonPosition += travel;
    // The piston is held within 0 and PistonStroke, which keeps ClosedFraction within 0 to 1. A
    // step that would overrun either end is also silent.
    if (h.PistonPosition > c.PistonStroke) {
      h.PistonPosition = c.PistonStroke;
      sound = 0;
    }
  }
  if (h.OpenCommand.IsTrue()) {
    h.PistonPosition -= travel;
    if (h.PistonPosition < 0.0f) {
      h.PistonPosition = 0.0f;
      sound = 0;
    }
  }
  c.ChokePumpSound = sound;
  CSounds::SetSoundChokePump(sound);
  // Must be renewed before UpdateChokes, which reads it for both the gauge and the area.
  h.ClosedFraction = h.PistonPosition / c.PistonStroke;
  // While the panel moves a choke a washout grows three times as fast.
  UpdateChokes(0.5f / (60.0f / c.Dt));
}

// The washout needs 1800 steps of 0.1 s to reach its 0.5 limit here.
void Choke_MainBody2() { UpdateChokes(0.5f / (180.0f / Choke().Dt)); }

}  // namespace ChokeModule

namespace ChokeControlMain {

void ChokeControl_Init() { ChokeModule::choke_startup(); }

void ChokeControl_Step() {
  ChokeStateType& c = data.State.Choke;
  auto& panel = data.Equipments.ChokeControl;
  // The malfunctions act from the step after they change.
  c.HydraulicChokes(1).Washout = c.ChokeProblems_HydraulicChoke1Washout;
  c.HydraulicChokes(1).Plugged = c.ChokeProblems_HydraulicChoke1Plugged;
  c.HydraulicChokes(1).Fail = c.ChokeProblems_HydraulicChoke1Fail;
  c.HydraulicChokes(2).Washout = c.ChokeProblems_HydraulicChoke2Washout;
  c.HydraulicChokes(2).Plugged = c.ChokeProblems_HydraulicChoke2Plugged;
  c.HydraulicChokes(2).Fail = c.ChokeProblems_HydraulicChoke2Fail;
  const float area = c.FullChokeArea;
  // The test repeats each step but the report goes out once; the panel keeps working on the
  // fallback of FullArea.
  if (!(std::isfinite(area) && area > 0.0f) && !c.FullChokeAreaReported.IsTrue()) {
    CError::Error1("Choke panel: no full choke area from the flow start-up, using 1.921875 in2");
    c.FullChokeAreaReported = true;
  }

  const bool first = panel.ChokeSelectorSwitch.Word() == 1;
  panel.Choke1LED = first ? 1 : 0;
  panel.Choke2LED = first ? 0 : 1;
  const std::int32_t selected = first ? 1 : 2;
  HydraulicChokeState& h = c.HydraulicChokes(selected);

  const double lever = panel.ChokeControlLever;
  // Only the exact end positions of the lever count. The commands outlast its release, but the
  // piston moves only inside airpump_code_choke, so it then holds its place.
  if ((lever == 1.0 || lever == -1.0) && panel.ChokePanelRigAirSwitch.Word() == 1 && h.Fail == 0 &&
      c.ChokeProblems_ChokePanelAirFail == 0) {
    h.CloseCommand = lever == 1.0;
    h.OpenCommand = lever == -1.0;
    c.PanelTime += c.Dt;
    ChokeModule::airpump_code_choke(selected);
  } else {
    ChokeModule::Choke_MainBody2();
  }
}

}  // namespace ChokeControlMain
