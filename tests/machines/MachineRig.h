// The machines' view of the reference rig: the drill string in its start
// position (335 joints standing in the slips, 3.48 ft above the floor, the
// bit 0.48 ft off bottom), filled into the drill-string fields the machines
// read, as the drill-string start-up leaves them.
#pragma once

#include <cmath>

#include "core/SimulationVariables.h"
#include "machines/DrawworksMain.h"
#include "machines/PumpsMain.h"
#include "machines/RotaryTableMain.h"
#include "machines/TopDriveMain.h"
#include "network/CManifolds.h"
#include "support/ReferenceRig.h"

namespace MachineRig {

inline constexpr double StickUp = 3.48;          // ft of string above the floor
inline constexpr double HoleBottom = 10000.0;    // ft
inline constexpr double StringLength = 10003.0;  // ft
inline constexpr double ToolJoint = 1.31364;     // ft, every jointed component
inline constexpr double WindowHalfHeight = 0.2210228;  // ft around each BOP element

// Rotation radius of a component type's elements: the bit its full OD,
// plain components half, drill pipe and upset pipe 0.65 of it.
inline double RotationRadius(int type, double od) {
  if (type == 0) return od;
  if (type == 1 || type == 2) return 0.5 * od;
  return 0.65 * od;
}

// Components and elements from data.Configuration.StringConfiguration
// (load the reference rig first), bit at the bottom.
inline void LoadStartPosition() {
  auto& td = data.State.TorqueDrag;
  const auto& cfg = data.Configuration.StringConfiguration;
  const int items = cfg.ValidItemCount();
  td.Components.Empty();
  td.StringElements.Empty();
  td.ComponentCount = items;
  td.ToolJointLength = ToolJoint;
  double lower = StringLength - StickUp;  // bottom of the bit
  for (int i = 1; i <= items; ++i) {
    const auto& item = cfg.StringConfigurationItems(i);
    TD_DrillStemComponent c;
    c.NumberOfJoints = static_cast<std::int32_t>(std::trunc(item.NumberOfJoint));
    c.ComponentType = item.ComponentType;
    c.LengthPerJoint = item.LengthPerJoint;
    c.Od = item.NominalOd / 12.0;
    c.Id = item.NominalId / 12.0;
    c.WeightPerLength = item.WeightPerLength;
    c.Length = item.ComponentLength;
    c.Weight = item.WeightPerLength * item.ComponentLength;
    td.Components.Add(c);
    for (int j = 0; j < c.NumberOfJoints; ++j) {
      TD_StringElement e;
      e.ComponentType = c.ComponentType;
      e.Od = c.Od;
      e.Id = c.Id;
      e.JointLength = e.LengthPerJoint = c.LengthPerJoint;
      e.LowerDepth = lower;
      e.UpperDepth = lower - c.LengthPerJoint;
      e.RotationRadius = RotationRadius(c.ComponentType, c.Od);
      e.ToolJointLength = c.ComponentType == 0 ? 0.0 : ToolJoint;
      td.StringElements.Add(e);
      lower = e.UpperDepth;
    }
  }
  td.ElementCount = td.StringElements.Length();
  td.FreeBitDepth = StringLength - StickUp;
  td.TotalDepth = HoleBottom;
  td.StaticStretch = 0.0;
  td.ToolJointHeight = StickUp;

  // BOP string table: every element of the stack faces the top joint, rams open.
  const auto& bop = data.Configuration.BopStack;
  const double heights[6] = {bop.AnnularPreventerHeight, bop.UpperRamHeight, bop.BlindRamHeight,
                             bop.LowerRamHeight,         bop.AboveAnnularHeight, bop.KillHeight};
  for (int i = 1; i <= 6; ++i) {
    td.BopElementHeight(i) = heights[i - 1];
    td.BopElementIndex(i) = td.ElementCount;
  }
  for (int i = 1; i <= 4; ++i) td.BopElementGap(i) = 13.625;  // in, the open bore
  td.BopWindowHalfHeight = WindowHalfHeight;
}

// The reference rig with its string in the start position, the rig-floor
// signals at their defaults (links off, top drive free, nothing in the
// elevator, slips asked to set, kelly swing asked to the well centre), the
// valve network laid out, the four machines started and the generator
// assignment at 1 (everything fed). Call on the initial image.
inline void Load() {
  ReferenceRig::Load();
  LoadStartPosition();
  auto& s = data.State.unitySignals;
  s.OperationCondition = OperationConditionEnum::KellyOperation;
  s.Slips = SlipsEnum::SetRequested;
  s.Swing = SwingEnum::ToWellCenterRequested;
  s.TdsSwing = TdsSwingEnum::Off;
  s.TdsConnectionModes = TdsConnectionModesEnum::Free;
  s.TdsElevatorModes = TdsElevatorModesEnum::Nothing;
  data.State.OperationScenario.KellyConnection = KellyConnectionEnum::Nothing;
  data.State.OperationScenario.ElevatorConnection = ElevatorConnectionEnum::Nothing;
  CManifolds::Pathfinding_Init();
  PumpsMain::Pump1_Init();
  RotaryTableMain::RotaryTable_Init();
  DrawworksMain::Drawworks_Init();
  TopDriveMain::TopDrive_Init();
  data.Equipments.Drilling.AssignmentSwitch = 1;
}

}  // namespace MachineRig
