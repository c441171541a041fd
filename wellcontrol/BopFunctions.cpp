#include "wellcontrol/BopFunctions.h"

#include <algorithm>
#include <climits>

#include "core/Constants.h"
#include "core/Platform.h"
#include "core/SimulationVariables.h"
#include "wellcontrol/BopMain.h"

namespace BOP {

namespace {

using CEquipmentsConstants::LedOff;
using CEquipmentsConstants::LedOn;

BopStateType& Bop() { return data.State.BOP; }

bool IsLine(const FunctionParts& p) { return p.RecordNo == ChokeLineRecord || p.RecordNo == KillLineRecord; }
bool IsMiddle(const FunctionParts& p) { return p.RecordNo == MiddleRamsRecord; }
bool IsAnnular(const FunctionParts& p) { return p.RecordNo == AnnularRecord; }

int& HeldFlag(FunctionParts& p, int side) {
  // Rams and annular count the close first, the line valves the open.
  const int first = IsLine(p) ? Open : Close;
  return side == first ? p.Record.HeldFirst : p.Record.HeldSecond;
}

// Piston area (in2) that moves the element across `span` (in) with `volume`
// gal: 231 in3 a gallon over half the span, the two rams meeting in the
// middle. No volume or no span: no piston, and the stroke has no travel.
float PistonAreaFor(double volume, float span) {
  if (!(volume > 0.0) || !(span > 0.0f)) return 0.0f;
  return float(volume * 231.0 / (double(span) * 0.5));
}
float TravelFor(float area, float span) { return area > 0.0f ? area * span / 462.0f : 0.0f; }

// The lamps of the commanded side: the commanded lamp lights at once, the
// other and its copy go dark; the solver confirms both copies at the end.
void CommandLamps(FunctionParts& p, int side) {
  if (side == Close) {
    p.Group.OpenLamp = LedOff;
    p.OpenLed = LedOff;
    p.CloseLed = LedOn;
  } else {
    p.Group.CloseLamp = LedOff;
    p.CloseLed = LedOff;
    p.OpenLed = LedOn;
  }
}

void SetDirection(BopElementGroup& g, int side) {
  g.Closing = side == Close;
  g.Opening = side == Open;
}

void ClearStrokeParts(BopFunctionRecord& r) { r.BottleVolume = r.AirPumpShare = r.ElectricPumpShare = 0.0f; }

// Piston area and travel of a stroke, from rest or from the present gap.
void SizeStroke(FunctionParts& p, int side, bool fromRest) {
  BopElementGroup& g = p.Group;
  BopElementGroup& s = p.Shape;
  const double volume = side == Close ? p.CloseVolume : p.OpenVolume;
  if (IsMiddle(p)) {
    const float closedGap = float(Bop().BelowShearPressure) * g.PipeOd;
    if (side == Close || fromRest) s.PistonArea = PistonAreaFor(volume, s.Bore);
    if (fromRest)
      g.TravelVolume = TravelFor(s.PistonArea, s.Bore - closedGap);
    else
      g.TravelVolume = TravelFor(s.PistonArea, side == Close ? g.Gap - closedGap : s.Bore - g.Gap);
    return;
  }
  const float closedGap = std::max(g.PipeOd, s.MinSize);
  if (IsAnnular(p) && fromRest && side == Open) {
    // Opening from rest pushes the packer back from where it seals.
    s.PistonArea = PistonAreaFor(volume, s.Bore - closedGap);
    g.TravelVolume = TravelFor(s.PistonArea, s.Bore - g.PipeOd);
    return;
  }
  s.PistonArea = PistonAreaFor(volume, s.Bore - s.MinSize);
  if (fromRest && !IsLine(p))
    g.TravelVolume = TravelFor(s.PistonArea, s.Bore - closedGap);
  else
    g.TravelVolume = TravelFor(s.PistonArea, side == Close ? g.Gap - closedGap : s.Bore - g.Gap);
}

// A line valve's stroke from its present opening; its network valve opens
// at the start, and closes again only at the end of a close.
void RestartLine(FunctionParts& p, int side) {
  BopElementGroup& g = p.Group;
  g.CommandMemo = float(p.Lever);
  g.Done = 0;
  p.Record.PressureDemand = Bop().RamPressureDemand;
  CommandLamps(p, side);
  p.OpenNetwork();
  SizeStroke(p, side, false);
  p.Record.DemandMode = 3;
  ClearStrokeParts(p.Record);
  SetDirection(g, side);
}

}  // namespace

std::int32_t HoldSteps() {
  const float step = Bop().TimeStep;
  if (!(step > 0.0f)) return INT32_MAX;
  return std::int32_t(2.5f / step);
}

int LeverSide(double lever) { return lever == 1.0 ? Close : lever == -1.0 ? Open : 0; }

bool CommandCondition(const FunctionParts& p, int side) {
  return side != 0 && LeverSide(p.Lever) == side && (p.FailFlag == nullptr || *p.FailFlag == 0) &&
         Bop().OtherProblems_RigAir == 0 && data.Equipments.BopControl.AirMasterValve == 1.0;
}

void CountHold(FunctionParts& p, bool counts, int firstSide) {
  BopFunctionRecord& r = p.Record;
  r.HeldFirst = 0;
  r.HeldSecond = 0;
  const int side = LeverSide(p.Lever);
  if (!counts || side == 0) {
    r.HoldCounter = 0;
    r.HoldPrevious = 0;
    return;
  }
  r.HoldCounter = r.HoldPrevious == side ? r.HoldCounter + 1 : 0;
  r.HoldPrevious = side;
  const std::int32_t n = HoldSteps();
  if (r.HoldCounter >= n && r.HoldCounter % n == 0) {
    (side == firstSide ? r.HeldFirst : r.HeldSecond) = 1;
    r.HoldCounter = n;  // bounded while the lever stays: the next completion n steps on
  }
}

bool TakeHoldAtRest(FunctionParts& p, int side) {
  int& held = HeldFlag(p, side);
  if (held == 0) return false;
  held = 0;
  if ((side == Close ? p.Group.CloseLamp : p.Group.OpenLamp) == LedOn) return true;
  CommandLamps(p, side);
  p.Record.Accepted = 1;
  p.Record.AcceptedDirection = side;
  return false;
}

void TakeHoldWhileMoving(FunctionParts& p, int side) {
  int& held = HeldFlag(p, side);
  if (held == 0 || p.Group.Done != 0 || p.Group.CommandMemo != float(-side)) return;
  held = 0;
  CommandLamps(p, side);
  p.Record.Accepted = 1;
  p.Record.AcceptedDirection = side;
}

bool AcceptedFor(const FunctionParts& p, int side) {
  return p.Record.Accepted == 1 && p.Record.AcceptedDirection == side;
}

bool CommandFromRest(FunctionParts& p) {
  bool refused = false;
  // The close is tried first, so a command that waited for pressure goes
  // as soon as the bottles recover.
  for (int side : {Close, Open}) {
    refused = TakeHoldAtRest(p, side) || refused;
    if (AcceptedFor(p, side) && CanStart(p, side)) StartFromRest(p, side);
  }
  return refused;
}

bool CanStart(const FunctionParts& p, int side) {
  const BopStateType& b = Bop();
  if (!PressureAvailable()) return false;
  if (!IsAnnular(p)) return true;
  if (!(b.AnnularRegulatorOutput > b.AnnularMinRegulatorPressure)) return false;
  if (side == Close) return true;
  // Against well pressure the packer opens only with enough regulator
  // pressure; the pressure below the BOP is the well's at the stack.
  return data.State.FluidFlow.PressureGauges(6) <= 100.0f || b.AnnularRegulatorOutput >= b.AnnularClosePressure;
}

void StartFromRest(FunctionParts& p, int side) {
  BopStateType& b = Bop();
  BopElementGroup& g = p.Group;
  BopFunctionRecord& r = p.Record;
  r.DeliveredVolume = 0.0f;
  ClearStrokeParts(r);
  r.FlowGuess = r.LastFlow = 70.0f;
  r.DemandMode = 3;
  if (IsAnnular(p))
    b.AnnularTolerance = 0.0018f;
  else
    r.Tolerance = 0.0037f;
  b.AirPumpFlowMemo = 7.0f;
  if (IsLine(p)) {
    g.Ready = 0;
    RestartLine(p, side);
    return;
  }
  SizeStroke(p, side, true);
  g.CommandMemo = g.Ready == 1 ? float(-side) : float(p.Lever);
  r.Accepted = 0;
  r.AcceptedDirection = 0;
  g.Done = 0;
  g.Ready = 0;
  SetDirection(g, side);
  if (IsMiddle(p) && side == Close) {
    // The blades cut between the pipe's wall and the full close.
    r.DemandMode = 2;
    b.ShearWindowStart = TravelFor(g.PistonArea, g.Bore - g.PipeOd);
    b.ShearWindowEnd = g.TravelVolume;
  }
}

void Restart(FunctionParts& p, int side) {
  BopStateType& b = Bop();
  BopElementGroup& g = p.Group;
  BopFunctionRecord& r = p.Record;
  if (IsLine(p)) {
    RestartLine(p, side);
    return;
  }
  r.Accepted = 0;
  r.AcceptedDirection = 0;
  g.Done = 0;
  p.OpenNetwork();  // a moving element no longer seals
  SizeStroke(p, side, false);
  g.CommandMemo = float(p.Lever);
  if (IsAnnular(p)) {
    b.AnnularDragFactor = b.AnnularDragFactorRest;
  } else {
    r.PressureDemand = b.RamPressureDemand;
    r.DemandMode = IsMiddle(p) && side == Close ? 2 : 3;
  }
  if (p.ClosedOnString != nullptr) *p.ClosedOnString = 0;
  ClearStrokeParts(r);
  SetDirection(g, side);
}

void SolveStroke(FunctionParts& p) {
  switch (p.RecordNo) {
    case AnnularRecord: bop_codeannular(AnnularRecord); break;
    case MiddleRamsRecord: bop_code(1, p.Group.Height, MiddleRamsRecord); break;
    case UpperRamsRecord: bop_code(2, p.Group.Height, UpperRamsRecord); break;
    case LowerRamsRecord: bop_code(3, p.Group.Height, LowerRamsRecord); break;
    case ChokeLineRecord: bop_code(4, p.Group.Height, ChokeLineRecord); break;
    default: bop_code(5, p.Group.Height, KillLineRecord); break;
  }
}

void MoveStroke(FunctionParts& p) {
  BopStateType& b = Bop();
  BopElementGroup& g = p.Group;
  BopFunctionRecord& r = p.Record;
  // A leak keeps a ram or the annular not ready while the pumps hold the
  // bottles at their limit, so its step skips the command routine: a
  // command from rest is taken here then, or the lever would never act.
  if (!IsLine(p) && g.Done == 1 && g.Ready == 0) CommandFromRest(p);
  for (int side : {Close, Open}) {
    if (IsLine(p)) {
      // A line valve reverses at once; its command condition already holds
      // the pressure.
      int& held = HeldFlag(p, side);
      if (held == 1 && g.Done == 0 && g.CommandMemo == float(-side)) {
        held = 0;
        RestartLine(p, side);
      }
      continue;
    }
    TakeHoldWhileMoving(p, side);
    if (g.Done == 0 && AcceptedFor(p, side) && CanStart(p, side)) Restart(p, side);
  }
  r.HeldFirst = 0;
  r.HeldSecond = 0;

  if (g.Done == 0) SolveStroke(p);
  if (g.Done == 1) {
    r.FlowGuess = 0.0f;
    if (IsAnnular(p)) {
      b.AnnularDragFactor = b.AnnularDragFactorRest;
    } else {
      r.PressureDemand = b.RamPressureDemand;
      b.FittingLossPsi(p.RecordNo, 17) = 0.0f;  // the control valve is shut again
    }
  }
  if (IsMiddle(p)) Platform::SleepMilliseconds(100);
  if (g.Done == 1) g.Ready = 1;
  if (!IsMiddle(p) && !IsLine(p) && g.Ready == 1 && r.LeakFlow) SolveStroke(p);
}

}  // namespace BOP
