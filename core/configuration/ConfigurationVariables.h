// Placeholder configuration records; the configuration modules replace them.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

struct StringConfigurationType {};
struct FormationType {};
struct ReservoirType {};
struct ShoeType {};
struct AccumulatorType {};
struct BopStackType {};
struct HoistingType {};
struct PowerType {};
struct PumpsType {};
struct RigSizeType {};
struct CasingLinerChokeType {};
struct PathGenerationType {};
struct MudPropertiesType {};

struct ConfigurationType {
  StringConfigurationType StringConfiguration;
  FormationType Formations;
  ReservoirType Reservoir;
  ShoeType Shoe;
  AccumulatorType Accumulator;
  BopStackType BopStack;
  HoistingType Hoisting;
  PowerType Power;
  PumpsType Pumps;
  RigSizeType RigSize;
  CasingLinerChokeType CasingLinerChoke;
  PathGenerationType Path;
  MudPropertiesType Mud;
};
