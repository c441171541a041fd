// State stretch: drill-string components and elements, the well as the string
// sees it, the string's placement, connection state, forces, hook load,
// weight on bit and the BOP string table.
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
  std::int32_t SectionType = 0;  // 0 straight, 1 build, 2 drop (section at the upper end)
  std::int32_t ComponentType = 0;
  double JointLength = 0.0;  // ft, joint-length depth system
  double UpperDepth = 0.0;   // ft, joint-length depth system
  double LowerDepth = 0.0;
  double Od = 0.0;  // ft
  double Id = 0.0;
  double Area = 0.0;              // ft2 of steel
  double JointWeight = 0.0;       // lb in air
  double WeightPerLength = 0.0;   // lb/ft in air
  double UpperInclination = 0.0;  // rad
  double LowerInclination = 0.0;
  double SectionRadius = 0.0;      // ft, of the curved section holding the upper end
  double RotationRadius = 0.0;     // ft
  double HoleDiameter = 0.0;       // ft
  double ToolJointLength = 0.0;    // ft, each end
  double LengthPerJoint = 0.0;     // ft, nominal
  double UpperDepthNominal = 0.0;  // ft, bit kept 0.1 ft off bottom
  double LowerDepthNominal = 0.0;
  double UpperDepthLanded = 0.0;  // ft, bit clamped at the hole bottom
  double LowerDepthLanded = 0.0;
  double SteelDensity = 0.0;   // lb/ft3
  double YoungsModulus = 0.0;  // lb/ft2
  double BottomForce = 0.0;    // lb, tension positive
  double TopForce = 0.0;
  double Torque = 0.0;           // ft.lbf
  double Drag = 0.0;             // lb
  double MotionAngle = 0.0;      // rad, axial against rotational speed
  double InnerMudDensity = 0.0;  // lb/ft3
  double OuterMudDensity = 0.0;
  double FrictionFactor = 0.0;
  double SideForceFactor = 0.0;
  double BuoyancyFactor = 0.0;
  double StaticForce = 0.0;  // lb, frictionless buoyed load at the upper end
  double Stretch = 0.0;      // ft
  double CumulativeStretch = 0.0;
};

// A string component in the hole, top first, for the downhole display.
struct TD_DownholeStringRecord {
  double Spare = 0.0;        // not read by the display
  double TopDepth = 0.0;     // ft
  double BottomDepth = 0.0;  // ft
  double Od = 0.0;           // ft
  double Id = 0.0;           // ft
  std::int32_t Kind = 0;     // component type, run-time types shown as drill pipe (3)
};

// A string element inside the BOP stack, for the downhole display.
struct TD_BopStringRecord {
  std::int32_t ComponentType = 0;
  float UpperDepth = 0.0f;
  float LowerDepth = 0.0f;
};

// One section of the well path, from the surface down.
struct TD_WellSection {
  std::int32_t SectionType = 0;  // 0 straight, 1 build, 2 drop
  double StartAngle = 0.0;       // rad, inclination at the top
  double EndAngle = 0.0;         // rad, at the bottom
  double Length = 0.0;           // ft measured
  double TvdAtEnd = 0.0;         // ft
  double MdAtStart = 0.0;        // ft
  double MdAtEnd = 0.0;          // ft
  double Radius = 0.0;           // ft, curved sections only
};

// Casing or liner.
struct TD_WellElement {
  double Length = 0.0;  // ft; a liner of length 0 is no liner
  double TopDepth = 0.0;
  double BottomDepth = 0.0;
  double Od = 0.0;  // ft
  double Id = 0.0;  // ft
  double Weight = 0.0;
  double CollapsePressure = 0.0;
  double TensileStrength = 0.0;
};

// Open hole or the hole drilled since start-up.
struct TD_HoleElement {
  double Length = 0.0;  // ft; 0 is no hole
  double TopDepth = 0.0;
  double BottomDepth = 0.0;
  double Diameter = 0.0;  // ft
};

struct TorqueDragStateType {
  // Malfunction effect flag, 1 while active: the displayed hook load reads 0.
  std::int32_t GaugesProblems_WeightIndicator = 0;

  // String records.
  DynamicArrayType<TD_DrillStemComponent> Components;
  std::int32_t ComponentCount = 0;
  DynamicArrayType<TD_StringElement> StringElements;
  std::int32_t ElementCount = 0;
  double SumJointLength = 0.0;      // ft
  double SumNominalLength = 0.0;    // ft
  double StringTopHeight = 0.0;     // ft above the floor
  double FreeBitDepth = 0.0;        // ft
  double AxialSpeed = 0.0;          // ft/s, up positive
  double RotationalSpeed = 0.0;     // ft/s at the top element's rotation radius
  double ToolJointHeight = 0.0;     // ft above the floor
  double WeightOnBit = 0.0;         // lb
  double BitTorque = 0.0;           // ft.lbf
  double StringTorque = 0.0;        // ft.lbf, running sum of the element torques
  double StaticHookLoad = 0.0;      // lb
  double StaticStretch = 0.0;       // ft
  double StringWeight = 0.0;        // lb
  double StringTorqueOutput = 0.0;  // ft.lbf, to the rotary table and top drive
  double ToolJointLength = 0.0;     // ft
  // Read and written by the well hydraulics.
  std::int32_t PrevStringSectionCount = 0;
  double DisconnectedPipeVolume = 0.0;
  double PrevLastSectionVolume = 0.0;  // ft3
  double PrevLastSectionLength = 0.0;  // ft

  // Step and placement.
  float TimeStep = 0.0f;                   // s
  std::int32_t MotionMode = 0;             // 1 up, 2 up rotating, 3 down, 4 down rotating, 5 still, 0 undefined
  double NominalStickUp = 0.0;             // ft
  double LandedStickUp = 0.0;              // ft
  double NearFloorConnectionHeight = 0.0;  // ft, lowest connection at or above the floor
  AllocArray1<TD_DownholeStringRecord> DownholeString;

  // Well geometry as the string sees it.
  AllocArray1<TD_WellSection> WellSections;
  std::int32_t WellSectionCount = 0;
  DynamicArrayType<TD_WellElement> CasingElements;
  std::int32_t CasingCount = 0;
  DynamicArrayType<TD_WellElement> LinerElements;
  std::int32_t LinerCount = 0;
  DynamicArrayType<TD_HoleElement> OpenHoleElements;
  std::int32_t OpenHoleCount = 0;
  DynamicArrayType<TD_HoleElement> BitHoleElements;
  std::int32_t BitHoleCount = 0;
  double TotalDepth = 0.0;          // ft measured
  double TotalVerticalDepth = 0.0;  // ft

  // What hangs on the hook and how the string moves.
  std::int32_t HookMode = 0;  // 0 kelly work, 1 elevator on a kelly rig, 2 top-drive rig
  std::int32_t ConnectionCase = 0;
  Array1<std::int32_t, 19> CaseActive;
  Array1<std::int32_t, 19> CaseCondition;
  double HookHeight = 0.0;        // ft
  double PrevHookHeight = 0.0;    // ft
  double HookSpeed = 0.0;         // ft/s, up positive
  double StringAboveFloor = 0.0;  // ft
  double StringSpeed = 0.0;       // ft/s, up positive
  std::int32_t StringTopClosed = 0;
  double KellyHookOffset = 0.0;
  double KellyLength = 0.0;
  double ElevatorHookOffset = 0.0;
  double ElevatorJointOffset = 0.0;
  double TdsStemHookOffset = 0.0;
  double TdsStemOffset = 0.0;
  double TdsElevatorHookOffset = 0.0;
  double TdsElevatorJointOffset = 0.0;
  std::int32_t NumberOfLines = 0;
  double TravelingBlockWeight = 0.0;  // lb
  double TopDriveWeight = 0.0;        // lb
  double KellyWeight = 0.0;           // lb

  // Adding and removing components.
  double SafetyValveLength = 0.0;  // ft
  double IbopLength = 0.0;         // ft
  double KellyId = 0.0;            // ft
  double KellyOd = 0.0;            // ft
  std::int32_t IbopAddLatch = 0;
  std::int32_t IbopRemoveLatch = 0;
  std::int32_t SafetyValveAddLatch = 0;
  std::int32_t SafetyValveRemoveLatch = 0;
  std::int32_t KellyAddRequest = 0;
  std::int32_t KellyAddLatch = 0;
  std::int32_t KellyRemoveRequest = 0;
  std::int32_t KellyRemoveLatch = 0;
  std::int32_t PrevElevatorMode = 0;

  // Hook load.
  double HookLoad = 0.0;  // lb

  // BOP string table: stack elements 1 annular, 2 upper rams, 3 middle rams,
  // 4 lower rams, 5 above the annular, 6 kill-line outlet.
  Array1<double, 6> BopElementHeight;       // ft below the floor
  Array1<double, 4> BopElementGap;          // in
  Array1<double, 6> BopElementPipeOd;       // ft, 0 when nothing faces the element
  Array1<std::int32_t, 6> BopElementIndex;  // 0 when nothing faces the element
  Array1<std::int32_t, 6> BopCanSeal;
  double BopWindowHalfHeight = 0.0;  // ft
  double AnnularToolJointFraction = 0.0;
  double AnnularPipeOd = 0.0;
  double UpperRamsPipeOd = 0.0;
  double MiddleRamsPipeOd = 0.0;
  double LowerRamsPipeOd = 0.0;
  Array1<TD_BopStringRecord, 4> BopStringList;
};
