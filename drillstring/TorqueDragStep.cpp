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

namespace {

// Mud inside and around joint i from the pressure profile, at its lower end
// (for joint 2, one foot above it, inside the bit sub); above the floor the
// joint stands in air.
void ReadMud(TD_StringElement& e, std::int32_t i, bool profile) {
  const std::int32_t depth = TruncateToInt(i == 2 ? e.LowerDepthNominal - 1.0 : e.LowerDepthNominal);
  if (depth <= 0) {
    e.InnerMudDensity = 0.0;
    e.OuterMudDensity = 0.0;
  } else if (profile) {
    double density = 0.0, pressure = 0.0, temperature = 0.0;
    StringPropertyCalculator(depth, density, pressure, temperature);
    e.InnerMudDensity = density * PpgToLbPerFt3;
    AnnulusPropertyCalculator(depth, density, pressure);
    e.OuterMudDensity = PpgToLbPerFt3 * density;
  }
  e.FrictionFactor = 0.2;
}

// Every joint moves alike. Turning: the angle of the contact point's helix;
// without rotation +-pi/2 while moving; 0 at rest.
double MotionAngleNow() {
  const auto& td = data.State.TorqueDrag;
  return std::atan2(td.AxialSpeed, std::fabs(td.RotationalSpeed));
}

}  // namespace

void TD_MainCalculations() {
  auto& td = data.State.TorqueDrag;
  td.TimeStep = 0.1f;
  TD_WellGeoConfiguration();
  TD_WellElementsConfiguration();
  TD_StringConnectionModes();
  TD_DrillStemConfiguration();
  TD_ForceReadData();

  // Per joint: its muds, buoyancy and motion angle.
  const std::int32_t n = td.ElementCount;
  const bool profile = PressureProfilePresent();
  const double angle = MotionAngleNow();
  const std::int32_t first = StringHasBit() && n >= 2 ? 2 : 1;
  for (std::int32_t i = first; i <= n; ++i) {
    TD_StringElement& e = td.StringElements(i);
    ReadMud(e, i, profile);
    e.BuoyancyFactor = BuoyancyFactorOf(e);
    e.MotionAngle = angle;
  }
  if (first == 2) {
    // The bit sits in the mud around its sub.
    TD_StringElement& bit = td.StringElements(1);
    bit.InnerMudDensity = td.StringElements(2).InnerMudDensity;
    bit.OuterMudDensity = td.StringElements(2).OuterMudDensity;
    bit.FrictionFactor = 0.2;
    bit.BuoyancyFactor = BuoyancyFactorOf(bit);
    bit.MotionAngle = angle;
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

// Finds the well section that holds a depth strictly inside it. The
// sections of a well follow each other without overlap, so a depth lies in
// at most one, and going up the string the section never comes later: the
// search goes on from where the joint below was found. Sections out of that
// order are searched whole, the last that holds the depth counting.
class SectionFinder {
 public:
  SectionFinder() : sections_(data.State.TorqueDrag.WellSections) {
    count_ = std::min(data.State.TorqueDrag.WellSectionCount, static_cast<std::int32_t>(sections_.Size()));
    for (std::int32_t k = 1; k <= count_; ++k) {
      const bool inOrder = sections_(k).MdAtStart <= sections_(k).MdAtEnd &&
                           (k == count_ || sections_(k).MdAtEnd <= sections_(k + 1).MdAtStart);
      if (!inOrder) ordered_ = false;
    }
    next_ = count_;
  }

  const TD_WellSection* Find(double d) {
    if (!ordered_) {
      const TD_WellSection* found = nullptr;
      for (std::int32_t k = 1; k <= count_; ++k) {
        if (sections_(k).MdAtStart < d && d < sections_(k).MdAtEnd) found = &sections_(k);
      }
      return found;
    }
    if (!(d <= lastDepth_)) next_ = count_;  // a joint that does not rise: start over
    lastDepth_ = d;
    while (next_ > 1 && !(sections_(next_).MdAtStart < d)) --next_;
    if (next_ < 1) return nullptr;
    const TD_WellSection& s = sections_(next_);
    return (s.MdAtStart < d && d < s.MdAtEnd) ? &s : nullptr;
  }

 private:
  const AllocArray1<TD_WellSection>& sections_;
  std::int32_t count_ = 0;
  std::int32_t next_ = 0;
  bool ordered_ = true;
  double lastDepth_ = 0.0;
};

// Inclination, section type and radius of element e from its upper end; an
// upper end in no section (on a boundary, below the last) keeps them.
void PlaceInWellPath(TD_StringElement& e, SectionFinder& sections) {
  const double d = e.UpperDepth;
  if (d < 0.0) {
    e.SectionType = 0;
    e.UpperInclination = 0.0;
    e.LowerInclination = 0.0;
    return;
  }
  const TD_WellSection* found = sections.Find(d);
  if (found == nullptr) return;
  const TD_WellSection& s = *found;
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

// The casing, liner, open hole and bit hole as open intervals of depth, in
// the order the string looks them up; a zero-length liner or hole is none.
struct HoleInterval {
  double top = 0.0, bottom = 0.0, diameter = 0.0;
};
struct HoleIntervals {
  HoleInterval list[4];
  int count = 0;

  template <typename T>
  void Add(const DynamicArrayType<T>& elements, bool needLength, double T::*diameter) {
    if (elements.Length() < 1) return;
    const T& w = elements(1);
    if (needLength && w.Length == 0.0) return;
    list[count++] = {.top = w.TopDepth, .bottom = w.BottomDepth, .diameter = w.*diameter};
  }
};

HoleIntervals CurrentHole() {
  const auto& td = data.State.TorqueDrag;
  HoleIntervals h;
  h.Add(td.CasingElements, false, &TD_WellElement::Id);
  h.Add(td.LinerElements, true, &TD_WellElement::Id);
  h.Add(td.OpenHoleElements, true, &TD_HoleElement::Diameter);
  h.Add(td.BitHoleElements, true, &TD_HoleElement::Diameter);
  return h;
}

// Diameter of the casing, liner or hole around the element's upper end;
// outside all of them the element keeps what it had.
void PlaceInHole(TD_StringElement& e, const HoleIntervals& hole) {
  const double d = e.UpperDepth;
  for (int k = 0; k < hole.count; ++k) {
    if (hole.list[k].top < d && d < hole.list[k].bottom) {
      e.HoleDiameter = hole.list[k].diameter;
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
  SectionFinder sections;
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
    PlaceInWellPath(e, sections);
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
  ReadMud(data.State.TorqueDrag.StringElements(i), i, PressureProfilePresent());
}

void TD_CombinedMotionData(std::int32_t& i) { data.State.TorqueDrag.StringElements(i).MotionAngle = MotionAngleNow(); }
