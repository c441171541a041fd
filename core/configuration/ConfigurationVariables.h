// The instructor's set-up of one exercise, thirteen sub-records in order.
#pragma once

#include "core/configuration/CAccumulatorVariables.h"
#include "core/configuration/CBopStackVariables.h"
#include "core/configuration/CCasingLinerChokeVariables.h"
#include "core/configuration/CFormationVariables.h"
#include "core/configuration/CHoistingVariables.h"
#include "core/configuration/CMudPropertiesVariables.h"
#include "core/configuration/CPathGenerationVariables.h"
#include "core/configuration/CPowerVariables.h"
#include "core/configuration/CPumpsVariables.h"
#include "core/configuration/CReservoirVariables.h"
#include "core/configuration/CRigSizeVariables.h"
#include "core/configuration/CShoeVariables.h"
#include "core/configuration/CStringConfigurationVariables.h"

// Holds the sub-records by value, so one object is the complete set-up. The serialisers read it as
// data.Configuration.
struct ConfigurationType {
  CStringConfigurationVariables::StringConfigurationType StringConfiguration;
  // Call it with a 1-based index to reach a layer, and size it through SetCount so that count and
  // storage agree.
  CFormationVariables::FormationType Formations;
  // The well physics reads CReservoirVariables::Reservoir instead, so both need the same values;
  // Shoe below follows the same rule.
  CReservoirVariables::ReservoirType Reservoir;
  CShoeVariables::ShoeType Shoe;
  CAccumulatorVariables::AccumulatorType Accumulator;
  // Starts with the standard stack geometry rather than zeros, for example 30.0 ft for
  // GroundLevel.
  CBopStackVariables::BopStackType BopStack;
  CHoistingVariables::HoistingType Hoisting;
  CPowerVariables::PowerType Power;
  CPumpsVariables::PumpsType Pumps;
  CRigSizeVariables::RigSizeType RigSize;
  CCasingLinerChokeVariables::CasingLinerChokeType CasingLinerChoke;
  CPathGenerationVariables::PathGenerationType Path;
  CMudPropertiesVariables::MudPropertiesType Mud;
};
