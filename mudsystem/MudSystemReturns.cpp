// Returns side of the step: the annulus outflow into the bell nipple and the
// choke line, the flow-line returns to the tanks, the bell nipple draining
// into the hole and pump flow routed through valve 2 back to the tanks.
#include <algorithm>

#include "core/DynamicArrays.h"
#include "core/FrontEndRecords.h"
#include "core/SimulationVariables.h"
#include "mudsystem/MudSystemModule.h"
#include "mudsystem/MudSystemStepParts.h"

namespace MudSystemModule {

namespace {

// The bell nipple and the choke line share the annulus outflow in the ratio
// of 13.625 in to the choke-line bore.
constexpr double BellNippleSplit = 13.625;
constexpr double TripTankLimit = 2100.0;  // gal
constexpr double GasDensity = 1.0;        // ppg: returns lighter than this credit no tank

auto& Mud() { return data.State.MudSystem; }
double Dt() { return Mud().FlowTimeStep; }
double StepVolume(double gpm) { return gpm / 60.0 * Dt(); }

enum class Tank { Active, Trip };

void MixInto(Tank tank, double v, double rho) {
  auto& ms = Mud();
  if (tank == Tank::Active)
    Mix(ms.ActiveTankVolume, ms.ActiveTankDensity, v, rho);
  else
    Mix(ms.TripTankVolume, ms.TripTankDensity, v, rho);
}

// Returns of v gal at rho credited to a tank. With automatic density the
// active tank keeps its density: what the returns carry beyond it is treated
// by the mud treatment, so only the share v' that the treated mud needs is
// gained (the trip tank mixes that share at the active density). The rule
// holds for an active density inside its 5.0 to 20.8 ppg range; outside it
// (an emptied tank) the returns mix by volume.
void Credit(Tank tank, double v, double rho) {
  const Logical automatic = data.Configuration.Mud.ActiveAutoDensity;
  if (automatic.Word() == 0) return MixInto(tank, v, rho);
  if (!automatic.IsTrue()) return;
  const double active = Mud().ActiveTankDensity;
  if (!(active > 5.0 && active < 20.8)) return MixInto(tank, v, rho);
  double kept = v;
  if (rho > active)
    kept = v * (20.8 - rho) / (20.8 - active);
  else if (rho < 5.0)
    kept = v * (2.0 - rho) / (2.0 - active);
  kept = std::max(kept, 0.0);
  if (tank == Tank::Active)
    Mud().ActiveTankVolume += kept;
  else
    MixInto(Tank::Trip, kept, active);
}

void LimitTanks() {
  auto& ms = Mud();
  ms.TripTankVolume = std::min(ms.TripTankVolume, TripTankLimit);
  ms.ActiveTankVolume = std::min(ms.ActiveTankVolume, ActiveTankRoom());
}

double AnnulusOutflowRate() {
  const auto& ms = Mud();
  return (ms.MudVolume_InjectedFromAnn + ms.Ann_Kick_Saved_Volume) * 60.0 / Dt();
}

void BellNippleInflow() {
  auto& ms = Mud();
  if (J9 < 1) {
    data.State.MUD(7).Q = 0.0f;
    ms.WellToBellNippleOpen = false;
    return;
  }
  float f = static_cast<float>(AnnulusOutflowRate());
  if (J4 > 0) {
    BellNipple_FlowCoef = BellNippleSplit / (data.Configuration.BopStack.ChokeLineId + BellNippleSplit);
    f = static_cast<float>(f * BellNipple_FlowCoef);
  }
  data.State.MUD(7).Q = std::max(0.0f, f);
  Mix(ms.BellNippleVolume, ms.BellNippleDensity, StepVolume(data.State.MUD(7).Q), ms.AnnTopDensity);
  ms.WellToBellNippleOpen = true;
}

void MudBoxSpill() {
  if (J10 <= 0) return;
  auto& ms = Mud();
  ms.BellNippleDensity = ms.ActiveTankDensity;
  ms.BellNippleVolume += ms.DisconnectSpillVolume;
  ms.DisconnectSpillVolume = 0.0;
}

// The shakers take the drilled rock out of the returns: the hole volume the
// bit swept while drilling is owed, and paid from the flow-line returns as
// they come.
double CuttingsRemoved(double returns) {
  auto& ms = Mud();
  const double removed = std::min(CuttingsPendingVolume, std::max(returns, 0.0));
  CuttingsPendingVolume -= removed;
  ms.CuttingsRemovedVolume += removed;
  return removed;
}

void FlowLineReturns() {
  auto& ms = Mud();
  if (data.State.ROP.Rop > 0.0 && ms.DeltaVolumeOp > 0.0) CuttingsPendingVolume += ms.DeltaVolumeOp;

  CUnityOutputs::Set_FlowFromReturnLine(false);
  // While the hole takes the bell nipple's mud, the flow line gets none.
  if (J3 < 1 || J11 >= 1) {
    data.State.MUD(3).Q = 0.0f;
    CUnityOutputs::Set_FlowRate(0.0);
    UnityReturn = 0.0f;
    ms.ReturnFlowRate = 0.0;
    return;
  }

  // A full scale of 0 or less is no meter: nothing shown, nothing capped.
  const double fullScale = ms.ReturnFlowFullScale;
  const bool meter = fullScale > 0.0;
  const float q = static_cast<float>(ms.BellNippleVolume / Dt() * 60.0);
  data.State.MUD(3).Q = q;
  const float shown = meter ? static_cast<float>(std::min<double>(q, fullScale) * 100.0 / fullScale) : 0.0f;
  CUnityOutputs::Set_FlowRate(shown);
  UnityReturn = shown;
  if (meter && q > fullScale) {
    ms.DumpedVolume += StepVolume(q - fullScale);
    if (B78 == 0) CUnityOutputs::Set_FlowFromReturnLine(true);
  }
  ms.BellNippleVolume -= StepVolume(q);

  double rate = q;
  if (ms.BellNippleDensity > GasDensity) {
    rate = meter ? std::min<double>(q, fullScale) : q;
    data.State.MUD(3).Q = static_cast<float>(rate);
    double v = StepVolume(rate);
    v -= CuttingsRemoved(v);
    // The returns split equally over the open routes.
    const double share = v / J3;
    if (B71 == 1) Credit(Tank::Active, share, ms.BellNippleDensity);
    if (B77 == 1) Credit(Tank::Trip, share, ms.BellNippleDensity);
    if (B78 == 1) ms.DumpedVolume += share;
  }
  ms.ReturnFlowRate = rate;
  LimitTanks();
}

// The bell nipple fills the hole once per mud-column pass.
void BellNippleDrain() {
  auto& ms = Mud();
  if (J11 < 1) {
    data.State.MUD(8).Q = 0.0f;
    return;
  }
  if (ms.CirculationStepPending.Word() != -1) return;
  data.State.MUD(8).Q = static_cast<float>(ms.BellNippleVolume / Dt() * 60.0);
  ms.CirculationStepPending = false;
  ms.BellNippleVolume -= StepVolume(data.State.MUD(8).Q);
}

void ChokeLineReturns() {
  auto& ms = Mud();
  if (J4 >= 1 && ms.AnnulusBelowKillFlag == 0) {
    double flow = AnnulusOutflowRate();
    if (J9 > 0) {
      const double id = data.Configuration.BopStack.ChokeLineId;
      ChokeLine_FlowCoef = id / (id + BellNippleSplit);
      flow *= ChokeLine_FlowCoef;
    }
    data.State.MUD(4).Q = static_cast<float>(flow);
    ms.ChokeLineReturnDensity = DynamicDoubleArray::Last(ms.Ch_Density);
    RealJ4 = static_cast<float>(J4);
    if (ms.ChokeLineReturnDensity > GasDensity) {
      const double share = StepVolume(data.State.MUD(4).Q / RealJ4);
      if (C71 == 1.0f) Credit(Tank::Active, share, ms.ChokeLineReturnDensity);
      if (C77 == 1.0f) Credit(Tank::Trip, share, ms.ChokeLineReturnDensity);
      ms.ChokeReturnDumpVolume += C78 * share;
      LimitTanks();
    }
  } else {
    data.State.MUD(4).Q = 0.0f;
  }
  ms.WellToChokeManifoldOpen = J4 > 0;
}

// Pump flow through valve 2 back to the tanks: only each pump's valve-2
// share, the rest goes into the well. Always mixed by volume.
void PumpFlowToTanks() {
  auto& ms = Mud();
  if (J18 < 1) {
    data.State.MUD(9).Q = 0.0f;
    return;
  }
  double flow = 0.0;
  double mass = 0.0;
  for (const PumpLine& p : PumpLines()) {
    const double w = Delivering(p) * (1.0 - *p.Dump) * ValveTwoShare(p);
    flow += w * PumpFlow(p);
    mass += w * *p.SuctionDensity * PumpFlow(p);
  }
  data.State.MUD(9).Q = static_cast<float>(flow);
  Denominator_A = static_cast<float>(flow);
  if (data.State.MUD(9).Q != 0.0f) ms.PumpToTankDensity = mass / data.State.MUD(9).Q;
  RealJ18 = M71 + M77 + M78;
  const double share = StepVolume(data.State.MUD(9).Q / RealJ18);
  if (M71 == 1.0f) MixInto(Tank::Active, share, ms.PumpToTankDensity);
  if (M77 == 1.0f) MixInto(Tank::Trip, share, ms.PumpToTankDensity);
  ms.ChokeReturnDumpVolume += M78 * share;
  LimitTanks();
}

}  // namespace

void ReturnsToTanks() {
  BellNippleInflow();
  MudBoxSpill();
  TripTankPumpOut();
  EvaluateBellNippleDrain();
  FlowLineReturns();
  BellNippleDrain();
  ChokeLineReturns();
  PumpFlowToTanks();
}

}  // namespace MudSystemModule
