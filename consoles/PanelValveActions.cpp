/*
 * Translates panel actions into valve changes in the network, using fixed valve numbers. The BOP
 * buttons pass straight through and store nothing in the panel record. The choke and pump setters
 * first store the operator's setting in the record, then bring the valve into line with it.
 */
#include "consoles/PanelValveActions.h"

#include "core/Printer.h"
#include "core/SimulationVariables.h"
#include "network/CManifolds.h"

namespace CBopControlPanel {

void OpenAnnular() { CManifolds::ChangeValve(52, true); }
void CloseAnnular() { CManifolds::ChangeValve(52, false); }
void OpenUpperRams() { CManifolds::ChangeValve(51, true); }
void CloseUpperRams() { CManifolds::ChangeValve(51, false); }
// The middle rams involve two valves, 50 and the string bore 69, so they go through
// ToggleMiddleRams instead of a single ChangeValve.
void OpenMiddleRams() { CManifolds::ToggleMiddleRams(true); }
void CloseMiddleRams() { CManifolds::ToggleMiddleRams(false); }
void OpenLowerRams() { CManifolds::ChangeValve(49, true); }
void CloseLowerRams() { CManifolds::ChangeValve(49, false); }
void OpenKillLine() { CManifolds::ChangeValve(46, true); }
void CloseKillLine() { CManifolds::ChangeValve(46, false); }
void OpenChokeLine() { CManifolds::ChangeValve(47, true); }
void CloseChokeLine() { CManifolds::ChangeValve(47, false); }

}  // namespace CBopControlPanel

namespace CChokeManifold {
namespace {

void SetHydraulicChoke(std::int32_t& setting, const Logical& onProblem, std::int32_t valve,
                       std::int32_t closing) {
  setting = closing;
  if (onProblem.IsTrue()) {
    CManifolds::ChangeValve(valve, true);
    return;
  }
  const bool open = CManifolds::Manifold.Elements(valve).IsOpen.IsTrue();
  // Only exactly 100 shuts the line, and the valve is touched only when its state must change: for
  // valve 33, going from 40 to 60 calls nothing, 60 to 100 closes it and 100 to 99 reopens it.
  if (closing == 100) {
    if (open) CManifolds::ChangeValve(valve, false);
  } else if (!open) {
    CManifolds::ChangeValve(valve, true);
  }
}

}  // namespace

void SetHydraulicChock1(std::int32_t closing) {
  auto& panel = data.Equipments.ChokeManifold;
  SetHydraulicChoke(panel.HydraulicChock1, panel.HyChock1OnProblem, 33, closing);
}

void SetHydraulicChock2(std::int32_t closing) {
  auto& panel = data.Equipments.ChokeManifold;
  SetHydraulicChoke(panel.HydraulicChock2, panel.HyChock2OnProblem, 34, closing);
}

}  // namespace CChokeManifold

namespace CTanks {

void Set_ManualPumpPower(Logical power) {
  data.Equipments.Tank.ManualPumpPower = power;
  CManifolds::ChangeValve(43, power);
  Printer::LabelValue("ManualPumpPower=", data.Equipments.Tank.ManualPumpPower);
}

}  // namespace CTanks
