// One torque-and-drag step: the hole deepens, the connection case decides
// what hangs on the hook, every joint is placed in the well in three depth
// systems, the muds are read, and the loads follow.
#include <algorithm>
#include <cmath>

#include "core/SimulationVariables.h"
#include "drillstring/TorqueDrag.h"
#include "hydraulics/pressure/MudPropertyCalculators.h"
#include "hydraulics/transport/DownHoleModule.h"
#include "operations/OperationScenariosModule.h"
#include "operations/SoftwareInputsModule.h"
#include "operations/UnitySignalsModule.h"

using namespace TorqueDrag;

void TD_MainCalculations() {
  auto& td = data.State.TorqueDrag;
  td.TimeStep = 0.1f;
  TD_WellGeoConfiguration();
  TD_WellElementsConfiguration();
  TD_StringConnectionModes();
  TD_DrillStemConfiguration();
  TD_ForceReadData();

  const std::int32_t n = td.ElementCount;
  if (StringHasBit() && n >= 2) {
    for (std::int32_t i = 2; i <= n; ++i) {
      TD_MudPropertiesReadData(i);
      TD_BouyancyFactor(i);
      TD_CombinedMotionData(i);
    }
    // The bit sits in the mud around its sub.
    TD_StringElement& bit = td.StringElements(1);
    bit.InnerMudDensity = td.StringElements(2).InnerMudDensity;
    bit.OuterMudDensity = td.StringElements(2).OuterMudDensity;
    bit.FrictionFactor = 0.2;
    std::int32_t one = 1;
    TD_BouyancyFactor(one);
    TD_CombinedMotionData(one);
  } else {
    // Also a lone bit, which looks its own mud up.
    for (std::int32_t i = 1; i <= n; ++i) {
      TD_MudPropertiesReadData(i);
      TD_BouyancyFactor(i);
      TD_CombinedMotionData(i);
    }
  }

  TD_BOPDiamCalculation();
  TD_StaticHookLoadCalculation();
  TD_WeightOnBitCalculation();
  // Axial motion up to 1 m/s is treated as none: no drag, frictionless axial loads.
  if (std::fabs(td.AxialSpeed) > 3.2808) {
    TD_ViscousDragForce();
  } else {
    for (TD_StringElement& e : td.StringElements.Array) e.Drag = 0.0;
    td.MotionMode = 5;
  }
  TD_ForceCalculation();
  TD_HookLoadCalculation();
  td.PrevHookHeight = td.HookHeight;
}

namespace {

// Inclination, section type and radius of element e from its upper end.
void PlaceInWellPath(TD_StringElement& e) {
  const auto& td = data.State.TorqueDrag;
  const double d = e.UpperDepth;
  if (d < 0.0) {
    e.SectionType = 0;
    e.UpperInclination = 0.0;
    e.LowerInclination = 0.0;
    return;
  }
  for (const TD_WellSection& s : td.WellSections) {
    if (!(s.MdAtStart < d && d < s.MdAtEnd)) continue;
    e.SectionType = s.SectionType;
    switch (s.SectionType) {
      case 0:
        e.UpperInclination = e.LowerInclination = s.EndAngle;
        break;
      case 1:
        e.SectionRadius = s.Radius;
        e.UpperInclination = s.StartAngle + (e.UpperDepth - s.MdAtStart) / s.Radius;
        e.LowerInclination = s.StartAngle + (e.LowerDepth - s.MdAtStart) / s.Radius;
        break;
      case 2:
        e.SectionRadius = s.Radius;
        e.UpperInclination = s.StartAngle - (e.UpperDepth - s.MdAtStart) / s.Radius;
        e.LowerInclination = s.StartAngle - (e.LowerDepth - s.MdAtStart) / s.Radius;
        break;
      default:
        break;
    }
  }
}

// The casing, liner, open hole and bit hole as open intervals of depth, in
// the order the string looks them up; a zero-length liner or hole is none.
struct HoleInterval {
  bool present = false;
  double top = 0.0, bottom = 0.0, diameter = 0.0;
};
struct HoleIntervals {
  HoleInterval casing, liner, openHole, bitHole;
};

template <typename T>
HoleInterval IntervalOf(const DynamicArrayType<T>& list, bool needLength, double diameter) {
  if (list.Length() < 1) return {};
  const T& w = list(1);
  return {.present = !needLength || w.Length != 0.0, .top = w.TopDepth, .bottom = w.BottomDepth, .diameter = diameter};
}

HoleIntervals CurrentHole() {
  const auto& td = data.State.TorqueDrag;
  HoleIntervals h;
  if (td.CasingElements.Length() >= 1) h.casing = IntervalOf(td.CasingElements, false, td.CasingElements(1).Id);
  if (td.LinerElements.Length() >= 1) h.liner = IntervalOf(td.LinerElements, true, td.LinerElements(1).Id);
  if (td.OpenHoleElements.Length() >= 1) {
    h.openHole = IntervalOf(td.OpenHoleElements, true, td.OpenHoleElements(1).Diameter);
  }
  if (td.BitHoleElements.Length() >= 1)
    h.bitHole = IntervalOf(td.BitHoleElements, true, td.BitHoleElements(1).Diameter);
  return h;
}

bool Holds(const HoleInterval& h, double d) { return h.present && h.top < d && d < h.bottom; }

// Diameter of the casing, liner or hole around the element's upper end;
// outside all of them the element keeps what it had.
void PlaceInHole(TD_StringElement& e, const HoleIntervals& hole) {
  const double d = e.UpperDepth;
  for (const HoleInterval* h : {&hole.casing, &hole.liner, &hole.openHole, &hole.bitHole}) {
    if (Holds(*h, d)) {
      e.HoleDiameter = h->diameter;
      return;
    }
  }
}

void SetSideForceFactor(TD_StringElement& e) {
  if (e.SectionType == 0) {
    e.SideForceFactor = 1.0;
  } else if (e.SectionType == 1 || e.SectionType == 2) {
    // The clearance angle the pipe can lean at; a hole narrower than the pipe
    // (no hole found yet) leaves no clearance.
    const double clearance = std::sqrt(std::max(0.0, e.HoleDiameter * e.HoleDiameter - e.Od * e.Od));
    e.SideForceFactor = 1.0 + 0.17394966937438044 * std::atan2(clearance, e.Od);
  }
}

// The components in the hole, from the bit up: a component counts when its
// lowest joint reaches below the floor; the walk ends with the first one
// that reaches above it. Returns their number; first joints in `firstJoint`.
std::int32_t ComponentsInHole() {
  const auto& td = data.State.TorqueDrag;
  std::int32_t counted = 0;
  std::int32_t first = 1;
  for (std::int32_t k = 1; k <= td.ComponentCount; ++k) {
    const std::int32_t joints = td.Components(k).NumberOfJoints;
    const std::int32_t top = first + joints - 1;
    if (joints <= 0 || top > td.ElementCount) break;
    if (!(td.StringElements(first).LowerDepthLanded > 0.0)) break;
    counted = k;
    if (td.StringElements(top).UpperDepthLanded <= 0.0) break;
    first = top + 1;
  }
  return counted;
}

void BuildDownholeString() {
  auto& td = data.State.TorqueDrag;
  std::int32_t n = ComponentsInHole();
  td.DownholeString.Allocate(n);
  std::int32_t first = 1;
  for (std::int32_t k = 1; k <= n; ++k) {
    const TD_DrillStemComponent& c = td.Components(k);
    const std::int32_t top = first + c.NumberOfJoints - 1;
    TD_DownholeStringRecord& r = td.DownholeString(n - k + 1);
    r.TopDepth = td.StringElements(top).UpperDepthLanded;
    r.BottomDepth = td.StringElements(first).LowerDepthLanded;
    r.Od = c.Od;
    r.Id = c.Id;
    r.Kind = c.ComponentType > 4 ? 3 : c.ComponentType;
    first = top + 1;
  }
  if (n >= 1) td.DownholeString(1).TopDepth = std::max(0.0, td.DownholeString(1).TopDepth);
  DownHoleModule::SetString(n, td.DownholeString);
}

}  // namespace

void TD_DrillStemConfiguration() {
  auto& td = data.State.TorqueDrag;
  auto& el = td.StringElements;
  const std::int32_t n = td.ElementCount;

  td.SumJointLength = 0.0;
  td.SumNominalLength = 0.0;
  for (std::int32_t k = 1; k <= n; ++k) {
    td.SumJointLength += el(k).JointLength;
    td.SumNominalLength += el(k).LengthPerJoint;
  }
  td.FreeBitDepth = td.SumJointLength - td.StringAboveFloor;
  if (n < 1) {
    float nearFloor = static_cast<float>(td.NearFloorConnectionHeight);
    SoftwareInputsModule::Set_NearFloorConnection(nearFloor);
    td.DownholeString.Allocate(0);
    DownHoleModule::SetString(0, td.DownholeString);
    return;
  }

  // Landed system: on bottom the stick-up keeps the bit at the hole bottom
  // however far the string is slacked off, and follows the bottom down.
  TD_StringElement& bit = el(1);
  if (td.FreeBitDepth >= td.TotalDepth) {
    td.LandedStickUp = td.LandedStickUp - td.TotalDepth + bit.LowerDepthLanded;
    bit.LowerDepthLanded = td.TotalDepth;
  } else {
    td.LandedStickUp = td.StringAboveFloor;
    bit.LowerDepthLanded = td.SumNominalLength - td.StringAboveFloor;
  }
  // Nominal system: the bit never closer than 0.1 ft to the bottom.
  const double clearance = td.TotalDepth - 0.1;
  td.NominalStickUp =
      bit.LowerDepthLanded >= clearance ? td.LandedStickUp + (bit.LowerDepthLanded - clearance) : td.LandedStickUp;
  bit.UpperDepthLanded = bit.LowerDepthLanded - bit.LengthPerJoint;
  bit.LowerDepthNominal = td.SumNominalLength - td.NominalStickUp;
  bit.UpperDepthNominal = bit.LowerDepthNominal - bit.LengthPerJoint;
  bit.LowerDepth = td.SumJointLength - td.LandedStickUp;
  bit.UpperDepth = bit.LowerDepth - bit.JointLength;
  // Each joint hangs from the one below it in every system; then its
  // inclination and hole follow from its upper end.
  const HoleIntervals hole = CurrentHole();
  for (std::int32_t k = 1; k <= n; ++k) {
    TD_StringElement& e = el(k);
    if (k > 1) {
      const TD_StringElement& below = el(k - 1);
      e.LowerDepthLanded = below.UpperDepthLanded;
      e.UpperDepthLanded = e.LowerDepthLanded - e.LengthPerJoint;
      e.LowerDepthNominal = below.UpperDepthNominal;
      e.UpperDepthNominal = e.LowerDepthNominal - e.LengthPerJoint;
      e.LowerDepth = below.UpperDepth;
      e.UpperDepth = e.LowerDepth - e.JointLength;
    }
    PlaceInWellPath(e);
    PlaceInHole(e, hole);
    SetSideForceFactor(e);
  }

  const double top = el(n).UpperDepth;
  td.StringTopHeight = top < 0.0 ? std::fabs(top) : 0.0;

  // Height of the lowest connection at or above the floor.
  for (std::int32_t k = n; k >= 1 && el(k).UpperDepth <= 0.0; --k) {
    td.NearFloorConnectionHeight = std::fabs(el(k).UpperDepth);
  }
  float nearFloor = static_cast<float>(td.NearFloorConnectionHeight);
  SoftwareInputsModule::Set_NearFloorConnection(nearFloor);

  BuildDownholeString();

  const std::int32_t inHole = td.DownholeString.Size();
  data.Equipments.DrillingWatch.BitPosition =
      (bit.LowerDepth < 0.0 || inHole < 1) ? bit.LowerDepth : td.DownholeString(inHole).BottomDepth;

  // With the kelly made up in kelly work, the top element is the kelly.
  const bool kellyOnTop =
      UnitySignalsModule::Get_OperationCondition() == 0 && OperationScenariosModule::Get_KellyConnection() == 6;
  td.ToolJointHeight = std::fabs(el(kellyOnTop ? std::max(n - 1, 1) : n).UpperDepth);
}

void TD_ForceReadData() {
  auto& td = data.State.TorqueDrag;
  td.AxialSpeed = td.StringSpeed;
  if (td.ElementCount > 0) {
    constexpr double TwoPi = 6.2831854820251465;
    const double radius = td.StringElements(td.ElementCount).RotationRadius;
    const auto& rotary = data.State.RotaryTable;
    switch (data.Configuration.Hoisting.DriveTypeAbrasiveness) {
      case 1:
        td.RotationalSpeed = TwoPi * rotary.StringRpm * radius / 60.0;
        break;
      case 0: {
        const float rpm = rotary.StringRpm + data.State.TopDrive.Rpm;
        td.RotationalSpeed = TwoPi * rpm * radius / 60.0;
        break;
      }
      default:
        break;
    }
  }
  td.BitTorque = data.State.ROP.BitTorque;
  if (td.AxialSpeed > 0.0) {
    td.MotionMode = td.RotationalSpeed != 0.0 ? 2 : 1;
  } else if (td.AxialSpeed < 0.0) {
    td.MotionMode = td.RotationalSpeed != 0.0 ? 4 : 3;
  } else if (td.AxialSpeed == 0.0) {
    td.MotionMode = 5;
  } else {
    td.MotionMode = 0;
  }
}

void TD_MudPropertiesReadData(std::int32_t& i) {
  auto& td = data.State.TorqueDrag;
  TD_StringElement& e = td.StringElements(i);
  // Element 2 looks up one foot above its lower end, inside the bit sub.
  const std::int32_t depth = TruncateToInt(i == 2 ? e.LowerDepthNominal - 1.0 : e.LowerDepthNominal);
  if (depth <= 0) {
    // Above the floor the joint stands in air.
    e.InnerMudDensity = 0.0;
    e.OuterMudDensity = 0.0;
  } else if (PressureProfilePresent()) {
    double density = 0.0, pressure = 0.0, temperature = 0.0;
    StringPropertyCalculator(depth, density, pressure, temperature);
    e.InnerMudDensity = density * PpgToLbPerFt3;
    AnnulusPropertyCalculator(depth, density, pressure);
    e.OuterMudDensity = PpgToLbPerFt3 * density;
  }
  e.FrictionFactor = 0.2;
}

void TD_CombinedMotionData(std::int32_t& i) {
  auto& td = data.State.TorqueDrag;
  // Every joint moves alike: the angle is worked out once per change of the
  // speeds. Turning string: the angle of the contact point's helix; without
  // rotation +-pi/2 while moving; 0 at rest.
  static double axial = 0.0, rotational = 0.0, angle = 0.0;
  const double a = td.AxialSpeed, r = std::fabs(td.RotationalSpeed);
  if (!(a == axial && r == rotational)) {
    axial = a;
    rotational = r;
    angle = std::atan2(a, r);
  }
  td.StringElements(i).MotionAngle = angle;
}
