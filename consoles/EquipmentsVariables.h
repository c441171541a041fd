// The Equipments part of the state record: the ten operator panels, in the
// order the state document writes them.
#pragma once

#include "consoles/CBopControlPanelVariables.h"
#include "consoles/CChokeControlPanelVariables.h"
#include "consoles/CChokeManifoldVariables.h"
#include "consoles/CDataDisplayConsoleVariables.h"
#include "consoles/CDrillingConsoleVariables.h"
#include "consoles/CDrillWatchVariables.h"
#include "consoles/CHookVariables.h"
#include "consoles/CStandPipeManifoldVariables.h"
#include "consoles/CTanksVariables.h"
#include "consoles/CTopDrivePanelVariables.h"

struct EquipmentsType {
  BopControlPanelType BopControl;
  ChokeControlPanelType ChokeControl;
  ChokeManifoldType ChokeManifold;
  DataDisplayConsoleType DataDisplay;
  DrillingConsoleType Drilling;
  HookType Hook;
  StandPipeManifoldType StandPipeManifold;
  TopDrivePanelType TopDrivePanel;
  DrillingWatchType DrillingWatch;
  TankType Tank;
};
