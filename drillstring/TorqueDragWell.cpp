// The well as the string sees it: path sections with their curvature and
// vertical depth, casing, liner, open hole and the hole drilled since
// start-up; each step the hole deepens by the drilling rate.
#include <cmath>

#include "consoles/CDataDisplayConsole.h"
#include "core/CError.h"
#include "core/SimulationVariables.h"
#include "drillstring/TorqueDrag.h"
#include "rop/RopMain.h"

using TorqueDrag::Bit;

namespace {

// Rounded to float precision, so 90 degrees becomes 1.57079637 and its cosine comes out near -4e-8
// rather than zero.
constexpr double DegreesToRadians = 0.017453293005625408;  // single precision

template <typename T>
void SetOne(DynamicArrayType<T>& list, std::int32_t& count, const T& value) {
  list.Array.assign(1, value);
  list.allocated = true;
  count = 1;
}

// Vertical extent of one section. The curve formulas reduce to R(sin E - sin S) for a build and
// R(sin S - sin E) for a drop: 1000 ft built from 0 to 30 degrees has R = 1909.9 ft and gains
// 954.9 ft of depth.
double VerticalDepthOf(const TD_WellSection& s) {
  const double S = std::fabs(s.StartAngle);
  const double E = std::fabs(s.EndAngle);
  const double R = s.Radius;
  switch (s.SectionType) {
    case 0:
      return std::cos(s.StartAngle) * s.Length;
    case 1:
      return R * (std::sin(E - S) * std::cos(S) - (1.0 - std::cos(E - S)) * std::sin(S));
    case 2:
      return R * (std::sin(std::fabs(E - S)) * std::cos(S) + (1.0 - std::cos(std::fabs(E - S))) * std::sin(S));
    default:
      return 0.0;
  }
}

}  // namespace

// Turns the n path items into n + 1 sections, chained by angle and measured depth, then sums their
// vertical depths. It must run before TD_WellElementsReadData, which reads TotalDepth and the last
// section.
void TD_WellReadData() {
  auto& td = data.State.TorqueDrag;
  const auto& path = data.Configuration.Path;
  const std::int32_t n = path.ValidItemCount();
  if (n == 0) CError::Error1("Drill string: no well path configured; the hole is a point at the rig floor");

  td.WellSectionCount = n + 1;
  td.WellSections.Allocate(td.WellSectionCount);
  bool unknownType = false;
  bool curveWithoutTurn = false;
  for (std::int32_t k = 1; k <= n; ++k) {
    const auto& item = path.Items(k);
    TD_WellSection& s = td.WellSections(k);
    s.SectionType = item.HoleType;
    s.StartAngle = k == 1 ? 0.0 : DegreesToRadians * path.Items(k - 1).FinalAngle;
    s.EndAngle = DegreesToRadians * item.FinalAngle;
    s.Length = item.TotalLength;
    s.MdAtStart = k == 1 ? 0.0 : path.Items(k - 1).MeasuredDepth;
    s.MdAtEnd = item.MeasuredDepth;
    if (s.SectionType != 0 && s.SectionType != 1 && s.SectionType != 2) {
      // Type 0 keeps the section's length in the depth sums; an unknown type would fall to the
      // zero default of VerticalDepthOf.
      unknownType = true;
      s.SectionType = 0;
    }
    if (s.SectionType != 0) {
      // A curve that does not turn has no finite radius: it is straight hole.
      if (s.EndAngle == s.StartAngle) {
        curveWithoutTurn = true;
        s.SectionType = 0;
      } else {
        // Arc length over the turned angle in radians; the equality test above keeps the divisor
        // from being zero.
        s.Radius = s.Length / std::fabs(s.EndAngle - s.StartAngle);
      }
    }
  }
  if (unknownType) CError::Error1("Drill string: well path item of unknown hole type taken as straight");
  if (curveWithoutTurn) CError::Error1("Drill string: build or drop item without change of angle taken as straight");

  // The last section takes all hole drilled from now on.
  TD_WellSection& bottom = td.WellSections(n + 1);
  bottom.SectionType = 0;
  // New hole continues straight, in the direction and from the depth where the path ends; with no
  // items there is no section to take these from.
  if (n >= 1) {
    bottom.StartAngle = bottom.EndAngle = td.WellSections(n).EndAngle;
    bottom.MdAtStart = bottom.MdAtEnd = td.WellSections(n).MdAtEnd;
  }
  bottom.Length = 0.0;

  double tvd = 0.0;
  for (std::int32_t k = 1; k <= n + 1; ++k) {
    tvd += VerticalDepthOf(td.WellSections(k));
    td.WellSections(k).TvdAtEnd = tvd;
  }
  td.TotalDepth = n >= 1 ? td.WellSections(n).MdAtEnd : 0.0;
  td.TotalVerticalDepth = td.WellSections(n + 1).TvdAtEnd;
}

// Builds one element each for casing, liner, open hole and bit hole, using the depths
// TD_WellReadData left behind. Diameters arrive in inches and are stored in feet: 8.5 in becomes
// 0.708 ft.
void TD_WellElementsReadData() {
  auto& td = data.State.TorqueDrag;
  const auto& c = data.Configuration.CasingLinerChoke;

  TD_WellElement casing{.Length = c.CasingDepth,
                        .TopDepth = 0.0,
                        .BottomDepth = c.CasingDepth,
                        .Od = c.CasingOd / 12.0,
                        .Id = c.CasingId / 12.0,
                        .Weight = c.CasingWeight,
                        .CollapsePressure = c.CasingCollapsePressure,
                        .TensileStrength = c.CasingTensileStrength};
  TD_WellElement liner;
  if (c.LinerLength > 0.0) {
    liner = {.Length = c.LinerLength,
             .TopDepth = c.LinerTopDepth,
             .BottomDepth = c.LinerTopDepth + c.LinerLength,
             .Od = c.LinerOd / 12.0,
             .Id = c.LinerId / 12.0,
             .Weight = c.LinerWeight,
             .CollapsePressure = c.LinerCollapsePressure,
             .TensileStrength = c.LinerTensileStrength};
    // Below the liner top the string sees the liner.
    if (casing.BottomDepth > c.LinerTopDepth) casing.BottomDepth = c.LinerTopDepth;
  } else {
    // Without a liner this element only marks the casing shoe, so the open hole can still start at
    // liner.BottomDepth.
    liner.TopDepth = liner.BottomDepth = casing.BottomDepth;
  }
  SetOne(td.CasingElements, td.CasingCount, casing);
  SetOne(td.LinerElements, td.LinerCount, liner);

  TD_HoleElement open;
  // Hole between the lowest pipe and the end of the path: with TotalDepth 10000 and the liner down
  // to 9000 it is 1000 ft. At zero or less, both its depths sit at the liner bottom.
  const double x = td.TotalDepth - liner.BottomDepth;
  if (x > 0.0) {
    open = {.Length = x,
            .TopDepth = liner.BottomDepth,
            .BottomDepth = liner.BottomDepth + x,
            .Diameter = c.OpenHoleId / 12.0};
  } else {
    open.TopDepth = open.BottomDepth = liner.BottomDepth;
  }
  SetOne(td.OpenHoleElements, td.OpenHoleCount, open);

  TD_HoleElement bitHole;
  if (td.WellSectionCount >= 1) {
    const TD_WellSection& last = td.WellSections(td.WellSectionCount);
    bitHole = {.Length = last.Length, .TopDepth = last.MdAtStart, .BottomDepth = last.MdAtEnd, .Diameter = 0.0};
  }
  bitHole.Diameter = data.Configuration.StringConfiguration.BitDefenition.BitSize / 12.0;
  SetOne(td.BitHoleElements, td.BitHoleCount, bitHole);
}

// Deepens the hole by one time step. Drilling needs a bit as string element 1 and no maximum-depth
// warning; otherwise the rate is zeroed and shown as zero, and the rest runs with no gain.
void TD_WellGeoConfiguration() {
  auto& td = data.State.TorqueDrag;
  auto& rop = data.State.ROP;
  const bool bitOnBottomElement = td.ElementCount >= 1 && td.StringElements(1).ComponentType == Bit;
  if (!bitOnBottomElement || data.Warnings.MaximumWellDepthExceeded.IsTrue()) {
    rop.Rop = 0.0;
    CDataDisplayConsole::Set_ROP(rop.Rop);
  } else {
    ROP_MainCalculation();
  }

  // Only a real, non-negative rate deepens the hole.
  const double rate = std::isfinite(rop.Rop) && rop.Rop > 0.0 ? rop.Rop : 0.0;
  // The rate is per hour and the step in seconds: 36 ft/h over 0.1 s gives 0.001 ft.
  const double drilled = (rate / 3600.0) * td.TimeStep;
  if (td.WellSectionCount >= 1) {
    TD_WellSection& last = td.WellSections(td.WellSectionCount);
    // The section is straight, so one cosine converts the gain; the same amount goes to
    // TotalVerticalDepth below, which keeps the two in step.
    last.TvdAtEnd += std::cos(last.StartAngle) * drilled;
    last.Length += drilled;
    last.MdAtEnd = last.MdAtStart + last.Length;
    td.TotalDepth = last.MdAtEnd;
    td.TotalVerticalDepth += drilled * std::cos(last.StartAngle);
  }
  CDataDisplayConsole::Set_TotalDepth(td.TotalDepth);
}

// Carries the grown last section over to the bit hole, so it belongs after TD_WellGeoConfiguration
// in a step; the top and diameter stay as loaded.
void TD_WellElementsConfiguration() {
  auto& td = data.State.TorqueDrag;
  if (td.WellSectionCount < 1) return;
  const TD_WellSection& last = td.WellSections(td.WellSectionCount);
  for (TD_HoleElement& e : td.BitHoleElements.Array) {
    e.Length = last.Length;
    e.BottomDepth = last.MdAtEnd;
  }
}
