// State stretch: drill-string components and elements, their placement,
// forces, hook load, weight on bit and the BOP string table.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"
#include "core/DynamicArrays.h"

// One configured (or run-time added) string component; bit first.
struct TD_DrillStemComponent {
  std::int32_t NumberOfJoints = 0;
  std::int32_t ComponentType = 0;
  double LengthPerJoint = 0.0;   // ft
  double Od = 0.0;               // ft
  double Id = 0.0;               // ft
  double WeightPerLength = 0.0;  // lb/ft in air
  double Length = 0.0;           // ft
  double Weight = 0.0;           // lb
};

// One joint of the string; element 1 is the bottom (the bit).
struct TD_StringElement {
  std::int32_t SectionType = 0;  // 0 straight, 1 build, 2 drop
  std::int32_t ComponentType = 0;
  double JointLength = 0.0;
  double UpperDepth = 0.0;
  double LowerDepth = 0.0;
  double Od = 0.0;
  double Id = 0.0;
  double Area = 0.0;
  double JointWeight = 0.0;
  double WeightPerLength = 0.0;
  double UpperInclination = 0.0;
  double LowerInclination = 0.0;
  double SectionRadius = 0.0;
  double RotationRadius = 0.0;
  double HoleDiameter = 0.0;
  double ToolJointLength = 0.0;
  double LengthPerJoint = 0.0;
  double UpperDepthNominal = 0.0;
  double LowerDepthNominal = 0.0;
  double UpperDepthLanded = 0.0;
  double LowerDepthLanded = 0.0;
  double SteelDensity = 0.0;
  double YoungsModulus = 0.0;
  double BottomForce = 0.0;
  double TopForce = 0.0;
  double Torque = 0.0;
  double Drag = 0.0;
  double MotionAngle = 0.0;
  double InnerMudDensity = 0.0;
  double OuterMudDensity = 0.0;
  double FrictionFactor = 0.0;
  double SideForceFactor = 0.0;
  double BuoyancyFactor = 0.0;
  double StaticForce = 0.0;
  double Stretch = 0.0;
  double CumulativeStretch = 0.0;
};

// A string element inside the BOP stack, for the downhole display.
struct TD_BopStringRecord {
  std::int32_t ComponentType = 0;
  float UpperDepth = 0.0f;
  float LowerDepth = 0.0f;
};

struct TorqueDragStateType {
  // Malfunction effect flag, 1 while active: the displayed hook load reads 0.
  std::int32_t GaugesProblems_WeightIndicator = 0;

  // String records.
  DynamicArrayType<TD_DrillStemComponent> Components;
  std::int32_t ComponentCount = 0;
  DynamicArrayType<TD_StringElement> StringElements;
  std::int32_t ElementCount = 0;
  double SumJointLength = 0.0;
  double SumNominalLength = 0.0;
  double StringTopHeight = 0.0;
  double FreeBitDepth = 0.0;
  double AxialSpeed = 0.0;
  double RotationalSpeed = 0.0;
  double ToolJointHeight = 0.0;
  double WeightOnBit = 0.0;
  double BitTorque = 0.0;
  double StringTorque = 0.0;
  double StaticHookLoad = 0.0;
  double StaticStretch = 0.0;
  double StringWeight = 0.0;
  double StringTorqueOutput = 0.0;
  double ToolJointLength = 0.0;
  // Read and written by the well hydraulics.
  std::int32_t PrevStringSectionCount = 0;
  double DisconnectedPipeVolume = 0.0;
  double PrevLastSectionVolume = 0.0;  // ft3
  double PrevLastSectionLength = 0.0;  // ft

  // Well geometry as the string sees it.
  double TotalDepth = 0.0;  // ft

  // BOP string table: stack elements 1 annular, 2 upper rams, 3 middle rams,
  // 4 lower rams, 5 above the annular, 6 kill-line outlet.
  Array1<double, 6> BopElementHeight;  // ft below the floor
  Array1<double, 4> BopElementGap;     // in
  Array1<double, 6> BopElementPipeOd;  // ft, 0 when nothing faces the element
  Array1<std::int32_t, 6> BopElementIndex;
  Array1<std::int32_t, 6> BopCanSeal;
  double BopWindowHalfHeight = 0.0;  // ft
  double AnnularToolJointFraction = 0.0;
  double AnnularPipeOd = 0.0;
  double UpperRamsPipeOd = 0.0;
  double MiddleRamsPipeOd = 0.0;
  double LowerRamsPipeOd = 0.0;
  Array1<TD_BopStringRecord, 4> BopStringList;
};
