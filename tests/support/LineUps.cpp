/*
 * Sets up flow paths by opening valves through CManifolds and working the BOP stack through
 * CBopControlPanel. The valve lists here only open, so a valve that an earlier line-up opened
 * stays open. ChokeLineCirculation, StringTopOpen and TwoPumpsInParallel build on
 * NormalCirculation and then change part of its result.
 */
#include "support/LineUps.h"

#include "consoles/PanelValveActions.h"
#include "network/CManifolds.h"

namespace LineUps {

void OpenStack() {
  CBopControlPanel::OpenLowerRams();
  CBopControlPanel::OpenMiddleRams();
  CBopControlPanel::OpenUpperRams();
  CBopControlPanel::OpenAnnular();
}

void NormalCirculation() {
  for (int valve : {20, 16, 1, 9, 13, 42}) CManifolds::ChangeValve(valve, true);
  OpenStack();
  CBopControlPanel::CloseKillLine();
  CBopControlPanel::CloseChokeLine();
  CManifolds::InstallKellyCock();
  CManifolds::InstallFloatValve();
  CManifolds::KellyConnected();
}

void ChokeLineCirculation() {
  NormalCirculation();
  // Must follow NormalCirculation, whose OpenStack opens the annular and which also closes the
  // choke line; in the reverse order both steps would be undone.
  CBopControlPanel::CloseAnnular();
  CBopControlPanel::OpenChokeLine();
  for (int valve : {26, 28, 62, 36, 38}) CManifolds::ChangeValve(valve, true);
  CChokeManifold::SetHydraulicChock1(0);
}

void TripTankCirculation() {
  OpenStack();
  for (int valve : {41, 40}) CManifolds::ChangeValve(valve, true);
  CTanks::Set_ManualPumpPower(true);
}

void StringTopOpen() {
  NormalCirculation();
  // Comes last because NormalCirculation ends by connecting the kelly.
  CManifolds::KellyDisconnected();
}

void DeadHead() {
  for (int valve : {20, 16}) CManifolds::ChangeValve(valve, true);
}

void FillUpLineDump() {
  for (int valve : {20, 16, 1, 9, 11, 14}) CManifolds::ChangeValve(valve, true);
}

void TwoPumpsInParallel() {
  NormalCirculation();
  for (int valve : {17, 4, 8, 7, 6}) CManifolds::ChangeValve(valve, true);
}

void PumpDownChokeLine() {
  // OpenStack is not used because it would also open the annular, which keeps the state the caller
  // left it in.
  CBopControlPanel::OpenLowerRams();
  CBopControlPanel::OpenMiddleRams();
  CBopControlPanel::OpenUpperRams();
  for (int valve : {20, 16, 1, 6, 2, 26}) CManifolds::ChangeValve(valve, true);
  CBopControlPanel::OpenChokeLine();
  CManifolds::ChangeValve(28, true);
  CChokeManifold::SetHydraulicChock1(0);
  for (int valve : {62, 36, 38}) CManifolds::ChangeValve(valve, true);
}

void AllValvesOpen() {
  for (int valve = 1; valve <= 70; ++valve) CManifolds::ChangeValve(valve, true);
  CManifolds::InstallKellyCock();
  CManifolds::InstallFloatValve();
  CManifolds::KellyConnected();
}

}  // namespace LineUps
