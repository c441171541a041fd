// Tank side of the step: dumps, trip-tank transfers, pump suction, the
// active-tank limit and the instructor's copy of the tank values.
#include <algorithm>
#include <array>

#include "core/CWarnings.h"
#include "core/Printer.h"
#include "core/SimulationVariables.h"
#include "core/configuration/MudPropertiesModule.h"
#include "mudsystem/MudSystemModule.h"
#include "mudsystem/MudSystemStepParts.h"

namespace MudSystemModule {

namespace {

constexpr double TransferRate = 5.0;      // gal/s of the trip-tank pump and the top-up
constexpr float TransferShown = 300.0f;   // the same in gpm
constexpr double TripTankLimit = 2100.0;  // gal

auto& Mud() { return data.State.MudSystem; }
double Dt() { return Mud().FlowTimeStep; }

// A transfer moves at most what its source holds.
double Available(double wanted, double source) { return std::clamp(source, 0.0, wanted); }

}  // namespace

void TankDumps() {
  auto& ms = Mud();
  if (J7 > 0) {
    ms.ActiveTankDensity = 0.0;
    ms.ActiveTankVolume = 0.0;
  }
  if (J8 > 0) {
    ms.TripTankDensity = 0.0;
    ms.TripTankVolume = 0.0;
  }
}

void TripTankPumpOut() {
  auto& ms = Mud();
  if (J6 < 1) {
    data.State.MUD(6).Q = 0.0f;
    return;
  }
  const double v = Available(TransferRate * Dt(), ms.TripTankVolume);
  ms.TripTankVolume -= v;
  data.State.MUD(6).Q = TransferShown;
  if (J6 == 1) {
    if (D71 == 1) Mix(ms.ActiveTankVolume, ms.ActiveTankDensity, v, ms.TripTankDensity);
    if (D80 == 1) Mix(ms.BellNippleVolume, ms.BellNippleDensity, v, ms.TripTankDensity);
  } else if (J6 == 2) {
    Mix(ms.ActiveTankVolume, ms.ActiveTankDensity, v / 2.0, ms.TripTankDensity);
    Mix(ms.BellNippleVolume, ms.BellNippleDensity, v / 2.0, ms.TripTankDensity);
  }
  ms.ActiveTankVolume = std::min(ms.ActiveTankVolume, ActiveTankRoom());
}

// The trip tank is topped up from the active tank while its level is below
// the active tank's.
void TripTankTopUp() {
  auto& ms = Mud();
  if (J5 < 1) {
    data.State.MUD(5).Q = 0.0f;
    return;
  }
  if (!(ms.TripTankVolume / ms.TripTankLevelFactor < ms.ActiveTankVolume / ms.ActiveTankLevelFactor)) return;
  const double v = Available(TransferRate * Dt(), ms.ActiveTankVolume);
  ms.ActiveTankVolume -= v;
  double volume = ms.TripTankVolume;
  Mix(volume, ms.TripTankDensity, v, ms.ActiveTankDensity);
  ms.TripTankVolume = std::min(volume, TripTankLimit);
  data.State.MUD(5).Q = TransferShown;
}

// Each pump draws its flow equally from the tanks of its suction. A tank that
// cannot give its share this step (the larger share once another has
// dropped) drops out until the next line-up, and the pump draws from those
// left, at their mean density; with none left it stops, delivers nothing
// until the next line-up and keeps its last suction density.
void PumpSuction() {
  auto& ms = Mud();
  static const char* const warnings[3] = {" ActiveTank Level Warning", " ReserveTank Level Warning",
                                          " CementTank Level Warning"};
  const std::array<double*, 3> volumes = {&ms.ActiveTankVolume, &ms.ReserveTankVolume, &ms.CementTankVolume};
  const std::array<double*, 3> densities = {&ms.ActiveTankDensity, &ms.ReserveTankDensity, &ms.CementTankDensity};
  const double dt = Dt();

  for (const PumpLine& p : PumpLines()) {
    if (*p.J <= 0.0f || *p.JJ <= 0.0f) continue;
    const float flow = data.State.Pumps.Pump(p.Number).Flow;
    float sources = 0.0f;
    for (float* s : p.Sources) sources += *s;
    *p.RealJ = sources;
    // A drop raises the share of those left, so they are tested again.
    for (bool dropped = true; dropped;) {
      dropped = false;
      for (std::size_t k = 0; k < 3; ++k) {
        float& source = *p.Sources[k];
        if (source != 1.0f) continue;
        if (*volumes[k] - (flow / *p.RealJ / 60.0f) * dt >= 0.0) continue;
        source = 0.0f;
        *p.RealJ -= 1.0f;
        dropped = true;
        Printer::Raw(warnings[k]);
        if (k == 0 && p.Number == 1) CWarnings::Activate_ActiveTankUnderVolume();
      }
    }
    if (*p.RealJ <= 0.0f) {
      Printer::Raw(" stop");
      *p.JJ = 0.0f;
      continue;
    }
    const double q = (flow / *p.RealJ / 60.0f) * dt;
    double density = 0.0;
    for (std::size_t k = 0; k < 3; ++k) {
      *volumes[k] -= *p.Sources[k] * q;
      density += *p.Sources[k] * *densities[k];
    }
    *p.SuctionDensity = density / *p.RealJ;
  }
}

void ReturnPathAndLimits() {
  auto& ms = Mud();
  ms.WellReturnPathOpen = ms.WellToChokeManifoldOpen.IsTrue() || ms.WellToBellNippleOpen.IsTrue();
  PopOffWarnings();

  if (ms.ActiveTankVolume >= ActiveTankRoom()) {
    ms.ActiveTankVolume = ActiveTankRoom();
    CWarnings::Activate_ActiveTankOverflow();
  } else {
    CWarnings::Deactivate_ActiveTankOverflow();
  }

  MudPropertiesModule::Set_ActiveMudVolume_StudentStation(ms.ActiveTankVolume / 42.0);
  MudPropertiesModule::Set_ActiveDensity_StudentStation(ms.ActiveTankDensity);
  MudPropertiesModule::Set_ReserveMudVolume_StudentStation(ms.ReserveTankVolume / 42.0);
  MudPropertiesModule::Set_ReserveDensity_StudentStation(ms.ReserveTankDensity);
}

}  // namespace MudSystemModule
