#include "support/LineUps.h"

#include "consoles/PanelValveActions.h"
#include "network/CManifolds.h"

namespace LineUps {

void NormalCirculation() {
  for (int valve : {20, 16, 1, 9, 13, 42}) CManifolds::ChangeValve(valve, true);
  CBopControlPanel::OpenLowerRams();
  CBopControlPanel::OpenMiddleRams();
  CBopControlPanel::OpenUpperRams();
  CBopControlPanel::OpenAnnular();
  CBopControlPanel::CloseKillLine();
  CBopControlPanel::CloseChokeLine();
  CManifolds::InstallKellyCock();
  CManifolds::InstallFloatValve();
  CManifolds::KellyConnected();
}

void ChokeLineCirculation() {
  NormalCirculation();
  CBopControlPanel::CloseAnnular();
  CBopControlPanel::OpenChokeLine();
  for (int valve : {26, 28, 62, 36, 38}) CManifolds::ChangeValve(valve, true);
  CChokeManifold::SetHydraulicChock1(0);
}

void AllValvesOpen() {
  for (int valve = 1; valve <= 70; ++valve) CManifolds::ChangeValve(valve, true);
  CManifolds::InstallKellyCock();
  CManifolds::InstallFloatValve();
  CManifolds::KellyConnected();
}

}  // namespace LineUps
