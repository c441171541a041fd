// The state record: one rig and one well.
#pragma once

#include "core/CoreTypes.h"
#include "core/WarningsVariables.h"
#include "operations/OperationVariables.h"
#include "wellcontrol/BopVariables.h"
#include "wellcontrol/ChokeVariables.h"
#include "machines/DrawworksVariables.h"
#include "mudsystem/MudSystemVariables.h"
#include "machines/PumpsVariables.h"
#include "machines/RotaryTableVariables.h"
#include "machines/TopDriveVariables.h"
#include "hydraulics/pressure/FluidFlowVariables.h"
#include "rop/RopVariables.h"
#include "hydraulics/transport/FlowGeometryVariables.h"
#include "drillstring/TorqueDragVariables.h"
#include "consoles/EquipmentsVariables.h"
#include "core/configuration/ConfigurationVariables.h"
#include "malfunctions/ProblemsVariables.h"

namespace SimulationVariables {

// The working state of every component, stretch by stretch in owner order.
struct StateType {
  // These members are working state: AddDocumentMembers writes the other four groups of DataType,
  // not this one.
  OperationHeadConstantsType OperationHeadConstants;
  OperationScenarioType OperationScenario;
  NotificationsType notifications;
  PermissionsType permissions;
  UnitySignalsType unitySignals;
  SoftwareInputsType softwareInputs;
  BopStateType BOP;
  ChokeStateType Choke;
  DrawworksStateType Drawworks;
  MudSystemStateType MudSystem;
  // Ten mud lines held by value, so copying a StateType copies them too.
  Array1<MudLineType, 10> MUD;
  PumpsStateType Pumps;
  RotaryTableStateType RotaryTable;
  TopDriveStateType TopDrive;
  FluidFlowStateType FluidFlow;
  RopStateType ROP;
  FlowGeometryStateType FlowGeometry;
  TorqueDragStateType TorqueDrag;
};

// The order of groups here is not the order in the document. AddDocumentMembers sets that one:
// Configuration, Warnings, Problems, Equipments.
struct DataType {
  // WarningsToJson reads these flags by name through TORVIK_WARNING_FLAGS, so the flag list and
  // this member's name must stay in step with it.
  WarningsType Warnings;
  StateType State;
  EquipmentsType Equipments;
  // Serialisers such as AccumulatorToJson read their part of this through a const reference, at
  // the moment the document is built.
  ConfigurationType Configuration;
  ProblemsType Problems;
};

// Value-initialised, it is the initial image.
extern DataType data;

}  // namespace SimulationVariables

using SimulationVariables::data;
