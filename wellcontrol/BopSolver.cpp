// The hydraulic function solver: each call finds the flow the bottles push
// through the supply, the manifold (or the annular regulator) and the
// function's own branch into its actuator, draws that step's fluid, moves
// the element and ends the stroke once the actuator has its travel volume.
#include <algorithm>
#include <cmath>

#include "core/Constants.h"
#include "core/FrontEndRecords.h"
#include "core/SimulationVariables.h"
#include "wellcontrol/BopFunctionParts.h"
#include "wellcontrol/BopMain.h"

namespace BOP {

namespace {

constexpr int MaxSolverIterations = 500;
constexpr float Density = Constants::SG * Constants::WDens;  // kg/m3
constexpr float LeakFlowGpm = 5.0f;

struct CircuitLoss {
  float HeaderPipe = 0.0f, BranchPipe = 0.0f, HeaderFitting = 0.0f, BranchFitting = 0.0f;
};

// Losses of a whole circuit at the flow Q: rows 1-6 of the pipes and 1-16 of
// the fittings are the shared supply, the rest the function's branch; the
// control valve (fitting 17) is taken as proportional to the flow.
template <class StorePipe, class StoreFitting>
CircuitLoss Losses(const PipeColumns& pipes, int pipeCount, const FittingColumns& fittings, int fittingCount,
                   float q, float controlValvePsiPerGpm, StorePipe storePipe, StoreFitting storeFitting) {
  CircuitLoss c;
  for (int i = 1; i <= pipeCount; ++i) {
    const PipeRowLoss l = PipeLoss(pipes, i, q);
    storePipe(i, l);
    (i <= 6 ? c.HeaderPipe : c.BranchPipe) += l.Psi;
  }
  for (int j = 1; j <= fittingCount; ++j) {
    FittingRowLoss l = FittingLoss(fittings, j, q);
    if (j == 17) l.Psi = controlValvePsiPerGpm * q;
    storeFitting(j, l);
    (j <= 16 ? c.HeaderFitting : c.BranchFitting) += l.Psi;
  }
  return c;
}

float VelocityHead(float q) {
  const float v = q * CubicMetresPerSecondPerGpm / 0.0002626772f;
  return Density * v * v / 13790.0f;
}

bool IsMiddleRams(const FunctionParts& p) { return p.RecordNo == MiddleRamsRecord; }

// Where a close stroke stops: on the pipe or at the smallest opening; the
// blind/shear rams on the pipe below shear pressure, else shut.
float ClosedGap(const FunctionParts& p) {
  const BopStateType& b = data.State.BOP;
  if (IsMiddleRams(p)) return float(b.BelowShearPressure) * p.Group.PipeOd;
  return std::max(p.Group.PipeOd, p.Shape.MinSize);
}

// A closed preventer seals only on pipe it can seal on; with nothing in the
// hole only the blind rams shut the well.
void SealAtClose(FunctionParts& p) {
  BopStateType& b = data.State.BOP;
  const auto& canSeal = data.State.TorqueDrag.BopCanSeal;
  const bool pipe = p.Group.PipeOd > 0.0f;
  switch (p.RecordNo) {
    case AnnularRecord:
      if (pipe && canSeal(1) == 1) {
        p.CloseNetwork();
        b.AnnularClosedOnString = 1;
      }
      break;
    case UpperRamsRecord:
      if (pipe && canSeal(2) == 1) {
        p.CloseNetwork();
        CUnityOutputs::Set_BlowoutFromAnnular(true);
        b.UpperRamsClosedOnString = 1;
      }
      break;
    case LowerRamsRecord:
      if (pipe && canSeal(4) == 1) {
        p.CloseNetwork();
        b.LowerRamsClosedOnString = 1;
      }
      break;
    case MiddleRamsRecord:
      if (!pipe) {
        p.CloseNetwork();
      } else if (canSeal(3) == 1 && b.BelowShearPressure == 0) {
        p.CloseNetwork();
        b.MiddleRamsClosedOnString = 1;
      }
      break;
    default:  // the lines
      p.CloseNetwork();
      break;
  }
}

void EndStroke(FunctionParts& p, float controlValveLoss, bool annular) {
  BopStateType& b = data.State.BOP;
  BopElementGroup& g = p.Group;
  // The draw of this call is kept in the volume; the pressure shown is the
  // one before it, until the next charge or solve.
  b.AccumulatorPressure = p.Record.EntryPressure;
  g.Done = 1;
  if (annular)
    b.AnnularRegulatorOutput += controlValveLoss;
  else
    b.ManifoldPressure += controlValveLoss;
  if (g.Closing) {
    SetLamps(p, false);
    g.Gap = ClosedGap(p);
    SealAtClose(p);
  } else if (g.Opening) {
    g.Gap = p.Shape.Bore;
    SetLamps(p, true);
    p.OpenNetwork();
    if (p.ClosedOnString != nullptr) *p.ClosedOnString = 0;
  }
}

void Solve(FunctionParts p, float height, bool annular) {
  BopStateType& b = data.State.BOP;
  if (!b.RamFittings.IsAllocated()) return;  // nothing to solve before start-up
  BopFunctionRecord& R = p.Record;
  BopElementGroup& G = p.Group;
  const std::int32_t rec = p.RecordNo;

  // Pressure the actuator needs.
  if (annular) {
    b.AnnularDragFactor = 448.0f - 19.7f * G.Gap;
    R.PressureDemand = b.AnnularDragFactor;
  } else if (R.DemandMode == 2) {
    // Shearing: the demand ramps across the window where the blades cut.
    R.PreviousDemand = R.PressureDemand;
    const float width = b.ShearWindowEnd - b.ShearWindowStart;
    if (width > 0.0f && b.ShearWindowStart <= R.DeliveredVolume && R.DeliveredVolume <= b.ShearWindowEnd)
      R.PressureDemand =
          b.RamPressureDemand + (R.DeliveredVolume - b.ShearWindowStart) / width * b.ShearPressureRamp;
    else
      R.PressureDemand = b.RamPressureDemand;
  } else if (R.DemandMode == 3) {
    R.PressureDemand = b.RamPressureDemand;
  }

  const float p0 = b.AccumulatorPressure;
  R.FlowGuess = R.LastFlow;
  R.Iterations = 0.0f;
  R.DownstreamLoss = 0.0f;
  R.AvailablePressure = 1000.0f;
  R.UpstreamLoss = 0.0f;
  R.Elevation = height - b.HeightReference;
  R.StaticHead = Density * R.Elevation * Constants::Gravity / PaPerPsi;

  float& tolerance = annular ? b.AnnularTolerance : R.Tolerance;
  const float baseTolerance = annular ? b.AnnularBaseTolerance : R.BaseTolerance;
  float controlValveLoss = annular ? b.AnnularFittingLossPsi(17) : b.FittingLossPsi(rec, 17);

  if (tolerance >= 1.0f) {
    if (R.LeakFlow) R.FlowGuess = LeakFlowGpm;
  } else {
    for (int n = 1;; ++n) {
      if (R.LeakFlow) {
        R.FlowGuess = LeakFlowGpm;
        break;
      }
      R.Iterations = float(n);
      if (n > 20) tolerance = float(n / 10 - 1) * 0.001f + baseTolerance;
      // Walk down fast while the branch cannot take the flow, up slowly while it can.
      if (n > 1) R.FlowGuess += R.DownstreamLoss > R.AvailablePressure ? -0.1f : 0.01f;
      if (R.FlowGuess < 0.0f) {
        R.FlowGuess = 0.0f;
        break;
      }
      const float q = R.FlowGuess;
      CircuitLoss c;
      if (annular) {
        c = Losses(
            b.AnnularPipeColumns, b.AnnularPipeCount, b.AnnularFittingColumns, b.AnnularFittingCount, q, 3.4f,
            [&](int i, const PipeRowLoss& l) {
              b.AnnularPipeReynolds(i) = l.Reynolds;
              b.AnnularPipeFriction(i) = l.Friction;
              b.AnnularPipeLossPsi(i) = l.Psi;
            },
            [&](int j, const FittingRowLoss& l) {
              b.AnnularFittingLossPa(j) = l.Pa;
              b.AnnularFittingLossPsi(j) = l.Psi;
            });
        controlValveLoss = b.AnnularFittingLossPsi(17);
      } else {
        c = Losses(
            b.RamPipeColumns, b.PipeCount, b.RamFittingColumns, b.FittingCount, q, 5.0f,
            [&](int i, const PipeRowLoss& l) {
              b.PipeReynolds(rec, i) = l.Reynolds;
              b.PipeFriction(rec, i) = l.Friction;
              b.PipeLossPsi(rec, i) = l.Psi;
            },
            [&](int j, const FittingRowLoss& l) {
              b.FittingLossPa(rec, j) = l.Pa;
              b.FittingLossPsi(rec, j) = l.Psi;
            });
        controlValveLoss = b.FittingLossPsi(rec, 17);
      }
      R.HeaderPipeLoss = c.HeaderPipe;
      R.HeaderFittingLoss = c.HeaderFitting;
      R.VelocityHead = VelocityHead(q);
      R.UpstreamLoss = R.HeaderPipeLoss + R.HeaderFittingLoss + R.VelocityHead;
      R.BranchPipeLoss = c.BranchPipe;
      R.BranchFittingLoss = c.BranchFitting;
      R.DownstreamLoss = R.BranchPipeLoss + R.BranchFittingLoss + R.StaticHead;

      const float supply = p0 - R.UpstreamLoss;
      if (annular) {
        // The regulator passes what the bottles give, up to its setting.
        b.AnnularRegulatorOutput = supply <= b.AnnularRegulatorSetting ? supply - controlValveLoss
                                                                        : b.AnnularRegulatorSetting - controlValveLoss;
        R.AvailablePressure = float(double(controlValveLoss - b.AnnularDragFactor) + b.AnnularRegulatorOutput);
      } else {
        SetBypassFromPanel();
        // Control valves of the five ram and line functions (0 while they rest).
        float valves = 0.0f;
        for (int r = UpperRamsRecord; r <= KillLineRecord; ++r) valves += b.FittingLossPsi(r, 17);
        if (supply > b.ManifoldSetPressure) {
          MoveManifoldTowards(b.BypassState == 1.0f ? b.ManifoldSetPressure - valves : supply);
        } else {
          b.ManifoldPressure = supply - valves;
        }
        R.AvailablePressure = controlValveLoss - R.PressureDemand + b.ManifoldPressure;
      }
      if (R.AvailablePressure <= 0.0f || n >= MaxSolverIterations) break;
      if (!(std::fabs(R.AvailablePressure - R.DownstreamLoss) / R.AvailablePressure > tolerance)) break;
    }
    // Nothing flows back into the bottles, and nothing flows without a drive.
    if (!R.LeakFlow && (R.FlowGuess < 0.0f || R.AvailablePressure <= 0.0f)) R.FlowGuess = 0.0f;
  }

  // Draw from the bottles.
  float drawn = b.TimeStep * R.FlowGuess / 60.0f;
  drawn = std::clamp(drawn, 0.0f, std::max(b.AccumulatorVolume, 0.0f));
  R.LastFlow = R.FlowGuess;
  b.AccumulatorVolume -= drawn;
  R.EntryPressure = p0;
  b.AccumulatorPressure = BottlePressure(b.AccumulatorVolume);

  // The pumps' volumes of the step go in equal shares to the moving functions.
  const std::int32_t moving = FunctionCount - FunctionsAtRest();
  R.BottleVolume += drawn;
  if (moving > 0) {
    R.AirPumpShare += b.AirPumpStepVolume / float(moving);
    R.ElectricPumpShare += b.ElectricPumpStepVolume / float(moving);
  }
  R.DeliveredVolume = R.BottleVolume + R.AirPumpShare + R.ElectricPumpShare;

  // The element follows the fluid its actuator has taken. It closes from
  // both sides: a gallon (231 in3) moves each side 231 / A in, so the gap
  // changes by 462 / A, counted back from the stroke's end position.
  const float travel = G.TravelVolume;
  const float area = p.Shape.PistonArea;
  const bool noStroke = !(travel > 0.0f) || !(area > 0.0f);
  if (!noStroke) {
    const float remaining = (travel - R.DeliveredVolume) * 462.0f / area;
    if (G.Closing)
      G.Gap = ClosedGap(p) + remaining;
    else if (G.Opening)
      G.Gap = p.Shape.Bore - remaining;
  }
  if (noStroke || travel < R.DeliveredVolume) EndStroke(p, controlValveLoss, annular);

  if (annular) b.AnnularGap = G.Gap;
  if (rec == UpperRamsRecord) b.UpperRamsGap = G.Gap;
  if (rec == LowerRamsRecord) b.LowerRamsGap = G.Gap;
  if (rec == MiddleRamsRecord) b.MiddleRamsGap = G.Gap;
}

std::int32_t RecordOfFunction(std::int32_t function) {
  switch (function) {
    case 1: return MiddleRamsRecord;
    case 2: return UpperRamsRecord;
    case 3: return LowerRamsRecord;
    case 4: return ChokeLineRecord;
    default: return KillLineRecord;
  }
}

}  // namespace

void bop_code(std::int32_t function, float height, std::int32_t record) {
  // Each function has one record: the record argument, always that one,
  // adds nothing to the function number.
  FunctionParts p = Parts(RecordOfFunction(function));
  (void)record;
  Solve(p, height, false);
}

void bop_codeannular(std::int32_t record) {
  (void)record;
  Solve(Parts(AnnularRecord), data.State.BOP.Annular.Height, true);
}

}  // namespace BOP
