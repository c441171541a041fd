// Valve switching and the re-wiring of the string valves.
#include <array>

#include "consoles/EquipmentsVariables.h"
#include "core/SimulationVariables.h"
#include "network/CManifolds.h"

namespace CManifolds {
namespace {

bool IsElement(std::int32_t id) { return id >= 1 && id <= ElementCount; }

CArrangement::Arrangement& Element(std::int32_t id) { return Manifold.Elements(id); }

// The open and close steps: the valve takes the word of the state (-1 or 0)
// and the network is marked changed, unless it held that word already.
void StepValve(std::int32_t valve, bool open) {
  Logical& state = Element(valve).IsOpen;
  const Logical wanted = open;
  if (state.word == wanted.word) return;
  state = wanted;
  Manifold.ValvesChanged = true;
}

// A link a->b: b in the successor list of a. {0, 0} ends a list.
struct Link {
  std::int32_t from = 0;
  std::int32_t to = 0;
};

using Links = std::array<Link, 6>;

// Makes one kind of change for every link of the list; true when a successor
// list changed.
bool ChangeLinks(const Links& links, void (CArrangement::Arrangement::*change)(std::int32_t)) {
  bool changed = false;
  for (const Link& l : links) {
    if (l.from == 0) break;
    CArrangement::Arrangement& e = Element(l.from);
    const std::int32_t before = e.Length();
    (e.*change)(l.to);
    changed = changed || e.Length() != before;
  }
  return changed;
}

// One re-wiring: the links it takes away, then those it adds, each in order,
// because the order of the successor lists steers the search. A changed list
// changes the open paths as surely as a moved valve does, so a re-wiring that
// changed something marks the network changed.
struct Rewiring {
  Links unlink;
  Links link;

  void Apply() const {
    const bool unlinked = ChangeLinks(unlink, &CArrangement::Arrangement::RemoveAdjacent);
    const bool linked = ChangeLinks(link, &CArrangement::Arrangement::AdjacentTo);
    if (unlinked || linked) Manifold.ValvesChanged = true;
  }
};

using Lamp = std::int32_t CDrillingConsoleVariables::DrillingConsoleType::*;
using Flag = Logical ManifoldType::*;

// A string valve that is fitted into the string and taken off again.
struct Fitting {
  std::int32_t valve;
  Flag fitted;
  Flag open;
  Lamp fittedLamp;  // null: none
  Lamp openLamp;    // null: the open and close steps light no lamps
  Lamp closeLamp;
  void (*first)();  // runs before the fitting's own re-wiring; may be null
  Rewiring install;
  Rewiring remove;
  // The removals of the safety valve leave the valve and its flag as they
  // were: the spill when pipe is broken out still reads them.
  bool removeCloses;
};

using D = CDrillingConsoleVariables::DrillingConsoleType;

// Safety valve in the trip and top-drive positions: valve 54 between 124 and
// the string bore 69, the kelly outlet 127 joined straight to 128.
constexpr Rewiring kSafetyValveOnStringIn{
    {{{128, 56}, {56, 128}, {127, 56}, {56, 127}, {69, 124}, {124, 69}}},
    {{{127, 128}, {128, 127}, {124, 54}, {54, 124}, {54, 69}, {69, 54}}}};
constexpr Rewiring kSafetyValveOnStringOut{{{{124, 54}, {54, 124}, {54, 69}, {69, 54}}}, {{{124, 69}, {69, 124}}}};

enum FittingIndex { KellySafetyValve, TripSafetyValve, TopDriveSafetyValve, Ibop, KellyCock, TopDriveIbop, FloatValve };

const Fitting kFittings[] = {
    // Safety valve, kelly position: valve 56 between 128 and the kelly outlet
    // 127; it replaces the top-drive inside BOP.
    {56, &ManifoldType::SafetyValveInstalled_KellyMode, &ManifoldType::SafetyValveOpen, &D::IRSafetyValveLed,
     &D::OpenSafetyValveLed, &D::CloseSafetyValveLed, RemoveTopDriveIbop,
     {{{{124, 54}, {54, 124}, {69, 54}, {54, 69}, {128, 127}, {127, 128}}},
      {{{124, 69}, {69, 124}, {128, 56}, {56, 128}, {56, 127}, {127, 56}}}},
     {{{{128, 56}, {56, 128}, {127, 56}, {56, 127}}}, {{{127, 128}, {128, 127}}}},
     false},
    {54, &ManifoldType::SafetyValveInstalled_TripMode, &ManifoldType::SafetyValveOpen, &D::IRSafetyValveLed,
     &D::OpenSafetyValveLed, &D::CloseSafetyValveLed, nullptr, kSafetyValveOnStringIn, kSafetyValveOnStringOut,
     false},
    {54, &ManifoldType::SafetyValveInstalled_TopDrive, &ManifoldType::SafetyValveOpen, &D::IRSafetyValveLed,
     &D::OpenSafetyValveLed, &D::CloseSafetyValveLed, nullptr, kSafetyValveOnStringIn, kSafetyValveOnStringOut,
     false},
    // Inside BOP: valve 55 between the string top 103 and 124.
    {55, &ManifoldType::IbopInstalled, &ManifoldType::IbopOpen, &D::IRIBopLed, nullptr, nullptr, nullptr,
     {{{{103, 124}, {124, 103}}}, {{{55, 103}, {55, 124}, {103, 55}, {124, 55}}}},
     {{{{55, 103}, {55, 124}, {103, 55}, {124, 55}}}, {{{103, 124}, {124, 103}}}},
     true},
    // Kelly cock: valve 68 between the standpipe line 125 and 126.
    {68, &ManifoldType::KellyCockInstalled, &ManifoldType::KellyCockOpen, nullptr, &D::OpenKellyCockLed,
     &D::CloseKellyCockLed, nullptr,
     {{{{125, 126}, {126, 125}}}, {{{125, 68}, {68, 125}, {68, 126}, {126, 68}}}},
     {{{{125, 68}, {126, 68}, {68, 125}, {68, 126}}}, {{{125, 126}, {126, 125}}}},
     true},
    // Top-drive inside BOP: valve 70 between 126 and 128.
    {70, &ManifoldType::TopDriveIbopInstalled, &ManifoldType::TopDriveIbopOpen, nullptr, nullptr, nullptr, nullptr,
     {{{{126, 128}, {128, 126}}}, {{{126, 70}, {70, 126}, {128, 70}, {70, 128}}}},
     {{{{126, 70}, {70, 126}, {128, 70}, {70, 128}}}, {{{126, 128}, {128, 126}}}},
     true},
    // Float valve: valve 48 between the string bore 69 and the well bottom 79.
    {48, &ManifoldType::FloatValveInstalled, &ManifoldType::FloatValveOpen, nullptr, nullptr, nullptr, nullptr,
     {{{{69, 79}, {79, 69}}}, {{{48, 69}, {48, 79}, {69, 48}, {79, 48}}}},
     {{{{48, 69}, {48, 79}, {69, 48}, {79, 48}}}, {{{69, 79}, {79, 69}}}},
     true},
};

auto& Drilling() { return data.Equipments.Drilling; }

void SetLamp(Lamp lamp, std::int32_t value) {
  if (lamp != nullptr) Drilling().*lamp = value;
}

// Open and close act only on a fitted valve.
void Move(const Fitting& f, bool open) {
  if (!(Manifold.*f.fitted).IsTrue()) return;
  SetLamp(f.openLamp, open ? 1 : 0);
  SetLamp(f.closeLamp, open ? 0 : 1);
  Manifold.*f.open = open;
  StepValve(f.valve, open);
}
void Open(const Fitting& f) { Move(f, true); }
void Close(const Fitting& f) { Move(f, false); }

// A fitting goes on open.
void Install(const Fitting& f) {
  Manifold.*f.fitted = true;
  if (f.first != nullptr) f.first();
  f.install.Apply();
  SetLamp(f.fittedLamp, 1);
  Open(f);
}

void Remove(const Fitting& f) {
  Manifold.*f.fitted = false;
  f.remove.Apply();
  SetLamp(f.fittedLamp, 0);
  if (f.removeCloses) {
    Manifold.*f.open = false;
    StepValve(f.valve, false);
  }
  SetLamp(f.openLamp, 0);
  SetLamp(f.closeLamp, 0);
}

}  // namespace

void ChangeValve(std::int32_t id, Logical value) {
  if (!IsElement(id)) return;
  Logical& open = Element(id).IsOpen;
  if (open.word == value.word) return;
  open = value;
  // The bell nipple overflows to the open end only while neither flow line
  // (41 to the trip tank, 42 to the active tank) takes the returns.
  if (id == 41 || id == 42)
    Element(60).IsOpen = Element(41).IsOpen.word == 0 && Element(42).IsOpen.word == 0;
  Manifold.ValvesChanged = true;
}

Logical IsValveOpen(std::int32_t id) {
  if (!IsElement(id)) return false;
  return Element(id).IsOpen;
}

void ToggleMudBox(Logical state) { ChangeValve(53, state); }

// Closing the blind/shear rams also closes the bore of the string. Either
// valve that moves calls for a new search.
void ToggleMiddleRams(Logical state) {
  for (std::int32_t valve : {50, 69}) {
    Logical& open = Element(valve).IsOpen;
    if (open.word == state.word) continue;
    open = state;
    Manifold.ValvesChanged = true;
  }
}

// The fill-up line 14 leads through the fill-up head 57 into the string top
// while the head is fitted, to the open end otherwise.
void ToggleFillupHead(Logical fitted) {
  if (fitted.IsTrue()) {
    Element(14).RemoveAdjacent(78);
    Element(14).AdjacentTo(57);
    Element(57).AdjacentTo(14);
    Element(57).AdjacentTo(103);
    Element(103).AdjacentTo(57);
  } else {
    Element(14).RemoveAdjacent(57);
    Element(57).RemoveAdjacent(14);
    Element(57).RemoveAdjacent(103);
    Element(103).RemoveAdjacent(57);
    Element(14).AdjacentTo(78);
  }
  Element(57).IsOpen = true;
  Manifold.ValvesChanged = true;
}

void KellyConnected() {
  Element(127).RemoveAdjacent(78);
  Element(127).AdjacentTo(103);
  Element(103).AdjacentTo(127);
  Manifold.ValvesChanged = true;
}

void KellyDisconnected() {
  Element(127).RemoveAdjacent(103);
  Element(103).RemoveAdjacent(127);
  Element(127).AdjacentTo(78);
  Manifold.ValvesChanged = true;
}

void InstallSafetyValve_KellyMode() { Install(kFittings[KellySafetyValve]); }
void InstallSafetyValve_TripMode() { Install(kFittings[TripSafetyValve]); }
void InstallSafetyValve_TopDrive() { Install(kFittings[TopDriveSafetyValve]); }
void RemoveSafetyValve_KellyMode() { Remove(kFittings[KellySafetyValve]); }
void RemoveSafetyValve_TripMode() { Remove(kFittings[TripSafetyValve]); }
void RemoveSafetyValve_TopDrive() { Remove(kFittings[TopDriveSafetyValve]); }
void OpenSafetyValve_KellyMode() { Open(kFittings[KellySafetyValve]); }
void OpenSafetyValve_TripMode() { Open(kFittings[TripSafetyValve]); }
void OpenSafetyValve_TopDrive() { Open(kFittings[TopDriveSafetyValve]); }
void CloseSafetyValve_KellyMode() { Close(kFittings[KellySafetyValve]); }
void CloseSafetyValve_TripMode() { Close(kFittings[TripSafetyValve]); }
void CloseSafetyValve_TopDrive() { Close(kFittings[TopDriveSafetyValve]); }

void InstallIbop() { Install(kFittings[Ibop]); }
void RemoveIbop() { Remove(kFittings[Ibop]); }
void OpenIbop() { Open(kFittings[Ibop]); }
void CloseIbop() { Close(kFittings[Ibop]); }

void InstallKellyCock() { Install(kFittings[KellyCock]); }
void RemoveKellyCock() { Remove(kFittings[KellyCock]); }
void OpenKellyCock() { Open(kFittings[KellyCock]); }
void CloseKellyCock() { Close(kFittings[KellyCock]); }

void InstallTopDriveIbop() { Install(kFittings[TopDriveIbop]); }
void RemoveTopDriveIbop() { Remove(kFittings[TopDriveIbop]); }
void OpenTopDriveIbop() { Open(kFittings[TopDriveIbop]); }
void CloseTopDriveIbop() { Close(kFittings[TopDriveIbop]); }

void InstallFloatValve() { Install(kFittings[FloatValve]); }
void RemoveFloatValve() { Remove(kFittings[FloatValve]); }
void OpenFloatValve() { Open(kFittings[FloatValve]); }
void CloseFloatValve() { Close(kFittings[FloatValve]); }

}  // namespace CManifolds
