// Valve switching and the re-wiring of the string valves.
#include "consoles/EquipmentsVariables.h"
#include "core/SimulationVariables.h"
#include "network/CManifolds.h"

namespace CManifolds {
namespace {

bool IsElement(std::int32_t id) { return id >= 1 && id <= ElementCount; }

CArrangement::Arrangement& Element(std::int32_t id) { return Manifold.Elements(id); }

// One re-wiring: its links and unlinks, remembering whether any list changed.
// A changed link changes the open paths as surely as a moved valve does, so a
// re-wiring that changed something marks the network changed.
struct Rewiring {
  bool changed = false;

  void Link(std::int32_t from, std::int32_t to) {
    CArrangement::Arrangement& e = Element(from);
    const std::int32_t before = e.Length();
    e.AdjacentTo(to);
    changed = changed || e.Length() != before;
  }
  void Unlink(std::int32_t from, std::int32_t to) {
    CArrangement::Arrangement& e = Element(from);
    const std::int32_t before = e.Length();
    e.RemoveAdjacent(to);
    changed = changed || e.Length() != before;
  }
  void Mark() const {
    if (changed) Manifold.ValvesChanged = true;
  }
};

void OpenStep(std::int32_t valve) {
  Logical& open = Element(valve).IsOpen;
  if (open.word != -1) {
    open = true;
    Manifold.ValvesChanged = true;
  }
}

void CloseStep(std::int32_t valve) {
  Logical& open = Element(valve).IsOpen;
  if (open.word != 0) {
    open = false;
    Manifold.ValvesChanged = true;
  }
}

auto& Drilling() { return data.Equipments.Drilling; }

void SafetyValveOpenLamps() {
  Drilling().OpenSafetyValveLed = 1;
  Drilling().CloseSafetyValveLed = 0;
}

void SafetyValveCloseLamps() {
  Drilling().CloseSafetyValveLed = 1;
  Drilling().OpenSafetyValveLed = 0;
}

void SafetyValveRemovedLamps() {
  Drilling().IRSafetyValveLed = 0;
  Drilling().OpenSafetyValveLed = 0;
  Drilling().CloseSafetyValveLed = 0;
}

// The trip and top-drive positions share valve 54 between 124 and the bore 69.
void WireSafetyValveOnString() {
  Rewiring w;
  w.Unlink(128, 56);
  w.Unlink(56, 128);
  w.Unlink(127, 56);
  w.Unlink(56, 127);
  w.Unlink(69, 124);
  w.Unlink(124, 69);
  w.Link(127, 128);
  w.Link(128, 127);
  w.Link(124, 54);
  w.Link(54, 124);
  w.Link(54, 69);
  w.Link(69, 54);
  w.Mark();
}

void UnwireSafetyValveOnString() {
  Rewiring w;
  w.Unlink(124, 54);
  w.Unlink(54, 124);
  w.Unlink(54, 69);
  w.Unlink(69, 54);
  w.Link(124, 69);
  w.Link(69, 124);
  w.Mark();
}

void OpenSafetyValve(const Logical& fitted, std::int32_t valve) {
  if (!fitted.IsTrue()) return;
  SafetyValveOpenLamps();
  Manifold.SafetyValveOpen = true;
  OpenStep(valve);
}

void CloseSafetyValve(const Logical& fitted, std::int32_t valve) {
  if (!fitted.IsTrue()) return;
  SafetyValveCloseLamps();
  Manifold.SafetyValveOpen = false;
  CloseStep(valve);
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

// Closing the blind/shear rams also closes the bore of the string.
void ToggleMiddleRams(Logical state) {
  Element(50).IsOpen = state;
  if (Element(69).IsOpen.word != state.word) {
    Element(69).IsOpen = state;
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

// Safety valve, kelly position: valve 56 between 128 and the kelly outlet 127.
void InstallSafetyValve_KellyMode() {
  Manifold.SafetyValveInstalled_KellyMode = true;
  RemoveTopDriveIbop();
  Rewiring w;
  w.Unlink(124, 54);
  w.Unlink(54, 124);
  w.Unlink(69, 54);
  w.Unlink(54, 69);
  w.Unlink(128, 127);
  w.Unlink(127, 128);
  w.Link(124, 69);
  w.Link(69, 124);
  w.Link(128, 56);
  w.Link(56, 128);
  w.Link(56, 127);
  w.Link(127, 56);
  w.Mark();
  Drilling().IRSafetyValveLed = 1;
  OpenSafetyValve_KellyMode();
}

void InstallSafetyValve_TripMode() {
  Manifold.SafetyValveInstalled_TripMode = true;
  WireSafetyValveOnString();
  Drilling().IRSafetyValveLed = 1;
  OpenSafetyValve_TripMode();
}

void InstallSafetyValve_TopDrive() {
  Manifold.SafetyValveInstalled_TopDrive = true;
  WireSafetyValveOnString();
  Drilling().IRSafetyValveLed = 1;
  OpenSafetyValve_TopDrive();
}

// A removed safety valve keeps its open state: the spill when pipe is broken
// out still reads it.
void RemoveSafetyValve_KellyMode() {
  Manifold.SafetyValveInstalled_KellyMode = false;
  Rewiring w;
  w.Unlink(128, 56);
  w.Unlink(56, 128);
  w.Unlink(127, 56);
  w.Unlink(56, 127);
  w.Link(127, 128);
  w.Link(128, 127);
  w.Mark();
  SafetyValveRemovedLamps();
}

void RemoveSafetyValve_TripMode() {
  Manifold.SafetyValveInstalled_TripMode = false;
  UnwireSafetyValveOnString();
  SafetyValveRemovedLamps();
}

void RemoveSafetyValve_TopDrive() {
  Manifold.SafetyValveInstalled_TopDrive = false;
  UnwireSafetyValveOnString();
  SafetyValveRemovedLamps();
}

void OpenSafetyValve_KellyMode() { OpenSafetyValve(Manifold.SafetyValveInstalled_KellyMode, 56); }
void OpenSafetyValve_TripMode() { OpenSafetyValve(Manifold.SafetyValveInstalled_TripMode, 54); }
void OpenSafetyValve_TopDrive() { OpenSafetyValve(Manifold.SafetyValveInstalled_TopDrive, 54); }
void CloseSafetyValve_KellyMode() { CloseSafetyValve(Manifold.SafetyValveInstalled_KellyMode, 56); }
void CloseSafetyValve_TripMode() { CloseSafetyValve(Manifold.SafetyValveInstalled_TripMode, 54); }
void CloseSafetyValve_TopDrive() { CloseSafetyValve(Manifold.SafetyValveInstalled_TopDrive, 54); }

// Inside BOP: valve 55 between the string top 103 and 124.
void InstallIbop() {
  Manifold.IbopInstalled = true;
  Rewiring w;
  w.Unlink(103, 124);
  w.Unlink(124, 103);
  w.Link(55, 103);
  w.Link(55, 124);
  w.Link(103, 55);
  w.Link(124, 55);
  w.Mark();
  Drilling().IRIBopLed = 1;
  OpenIbop();
}

void RemoveIbop() {
  Manifold.IbopInstalled = false;
  Rewiring w;
  w.Unlink(55, 103);
  w.Unlink(55, 124);
  w.Unlink(103, 55);
  w.Unlink(124, 55);
  w.Link(103, 124);
  w.Link(124, 103);
  w.Mark();
  Drilling().IRIBopLed = 0;
  Manifold.IbopOpen = false;
  CloseStep(55);
}

void OpenIbop() {
  if (!Manifold.IbopInstalled.IsTrue()) return;
  Manifold.IbopOpen = true;
  OpenStep(55);
}

void CloseIbop() {
  if (!Manifold.IbopInstalled.IsTrue()) return;
  Manifold.IbopOpen = false;
  CloseStep(55);
}

// Kelly cock: valve 68 between the standpipe line 125 and 126.
void InstallKellyCock() {
  Manifold.KellyCockInstalled = true;
  Rewiring w;
  w.Unlink(125, 126);
  w.Unlink(126, 125);
  w.Link(125, 68);
  w.Link(68, 125);
  w.Link(68, 126);
  w.Link(126, 68);
  w.Mark();
  OpenKellyCock();
}

void RemoveKellyCock() {
  Manifold.KellyCockInstalled = false;
  Rewiring w;
  w.Unlink(125, 68);
  w.Unlink(126, 68);
  w.Unlink(68, 125);
  w.Unlink(68, 126);
  w.Link(125, 126);
  w.Link(126, 125);
  w.Mark();
  Manifold.KellyCockOpen = false;
  CloseStep(68);
  Drilling().CloseKellyCockLed = 0;
  Drilling().OpenKellyCockLed = 0;
}

void OpenKellyCock() {
  if (!Manifold.KellyCockInstalled.IsTrue()) return;
  Drilling().OpenKellyCockLed = 1;
  Drilling().CloseKellyCockLed = 0;
  Manifold.KellyCockOpen = true;
  OpenStep(68);
}

void CloseKellyCock() {
  if (!Manifold.KellyCockInstalled.IsTrue()) return;
  Drilling().CloseKellyCockLed = 1;
  Drilling().OpenKellyCockLed = 0;
  Manifold.KellyCockOpen = false;
  CloseStep(68);
}

// Top-drive inside BOP: valve 70 between 126 and 128.
void InstallTopDriveIbop() {
  Manifold.TopDriveIbopInstalled = true;
  Rewiring w;
  w.Unlink(126, 128);
  w.Unlink(128, 126);
  w.Link(126, 70);
  w.Link(70, 126);
  w.Link(128, 70);
  w.Link(70, 128);
  w.Mark();
  OpenTopDriveIbop();
}

void RemoveTopDriveIbop() {
  Manifold.TopDriveIbopInstalled = false;
  Rewiring w;
  w.Unlink(126, 70);
  w.Unlink(70, 126);
  w.Unlink(128, 70);
  w.Unlink(70, 128);
  w.Link(126, 128);
  w.Link(128, 126);
  w.Mark();
  Manifold.TopDriveIbopOpen = false;
  CloseStep(70);
}

void OpenTopDriveIbop() {
  if (!Manifold.TopDriveIbopInstalled.IsTrue()) return;
  Manifold.TopDriveIbopOpen = true;
  OpenStep(70);
}

void CloseTopDriveIbop() {
  if (!Manifold.TopDriveIbopInstalled.IsTrue()) return;
  Manifold.TopDriveIbopOpen = false;
  CloseStep(70);
}

// Float valve: valve 48 between the string bore 69 and the well bottom 79.
void InstallFloatValve() {
  Manifold.FloatValveInstalled = true;
  Rewiring w;
  w.Unlink(69, 79);
  w.Unlink(79, 69);
  w.Link(48, 69);
  w.Link(48, 79);
  w.Link(69, 48);
  w.Link(79, 48);
  w.Mark();
  OpenFloatValve();
}

void RemoveFloatValve() {
  Manifold.FloatValveInstalled = false;
  Rewiring w;
  w.Unlink(48, 69);
  w.Unlink(48, 79);
  w.Unlink(69, 48);
  w.Unlink(79, 48);
  w.Link(69, 79);
  w.Link(79, 69);
  w.Mark();
  Manifold.FloatValveOpen = false;
  CloseStep(48);
}

void OpenFloatValve() {
  if (!Manifold.FloatValveInstalled.IsTrue()) return;
  Manifold.FloatValveOpen = true;
  OpenStep(48);
}

void CloseFloatValve() {
  if (!Manifold.FloatValveInstalled.IsTrue()) return;
  Manifold.FloatValveOpen = false;
  CloseStep(48);
}

}  // namespace CManifolds
