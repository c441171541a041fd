// Start-up of the drill-string model: the connection and hook state, the
// component and element lists built from the configured string, and the
// steel properties of every joint.
#include <algorithm>
#include <cmath>

#include "core/CError.h"
#include "core/SimulationVariables.h"
#include "drillstring/TorqueDrag.h"
#include "operations/OperationScenariosModule.h"
#include "operations/SoftwareInputsModule.h"
#include "operations/UnitySignalsModule.h"

namespace TorqueDrag {

// Fields not set here keep their zero defaults, so assigning this element over an existing one
// also wipes its geometry and steel properties.
TD_StringElement StartUpElement() {
  TD_StringElement e;
  e.InnerMudDensity = 10.0 * PpgToLbPerFt3;
  e.OuterMudDensity = 10.0 * PpgToLbPerFt3;
  e.FrictionFactor = 0.16;
  e.SideForceFactor = 1.0;
  return e;
}

// Components are stored bit first, so only entry 1 is tested; the length check keeps an empty list
// from being indexed.
bool StringHasBit() {
  const auto& td = data.State.TorqueDrag;
  return td.Components.Length() >= 1 && td.Components(1).ComponentType == Bit;
}

// Element 1 is the bottom joint, so counting down from the top returns the uppermost match.
// Indexes start at 1, which leaves 0 free to mean none.
std::int32_t HighestDrillPipe() {
  const auto& td = data.State.TorqueDrag;
  for (std::int32_t k = td.ElementCount; k >= 1; --k) {
    if (td.StringElements(k).ComponentType == DrillPipe) return k;
  }
  return 0;
}

}  // namespace TorqueDrag

using namespace TorqueDrag;

void TD_StartUp() {
  auto& td = data.State.TorqueDrag;
  auto& rop = data.State.ROP;
  const auto& path = data.Configuration.Path;
  const auto& hoisting = data.Configuration.Hoisting;

  rop.CurrentFormation = 0;
  rop.ToothWear = 0.0;
  rop.Rop = 0.0;
  rop.BearingWear = 0.0;
  const std::int32_t items = path.ValidItemCount();
  // Measured depth of the last path item, or 0 when no path is configured, which also avoids
  // reading item 0.
  rop.LastSampleDepth = items >= 1 ? path.Items(items).MeasuredDepth : 0.0;
  for (double& s : rop.RopSample) s = 0.0;
  rop.DisplayRop = 0.0;

  td.BopWindowHalfHeight = 0.2210228;
  td.AnnularToolJointFraction = 0.0;
  data.State.Drawworks.HookHeightOutput = 75.0f;
  data.State.Drawworks.InitialHookHeight = 75.0f;
  data.State.Drawworks.HookHeight = 75.0f;
  td.PrevElevatorMode = UnitySignalsModule::Get_OperationCondition() == 1 ? 1 : 0;
  td.PrevHookHeight = 75.0;
  td.HookHeight = data.State.Drawworks.HookHeightOutput;
  // The stick-ups share one start value, which is repeated as a literal in the start-up top height
  // and landed bit depth below; change them together.
  td.StringAboveFloor = 3.48;
  td.NominalStickUp = 3.48;
  td.LandedStickUp = 3.48;
  td.ToolJointHeight = 3.48;
  td.StringSpeed = 0.0;
  td.HookSpeed = 0.0;
  td.HookMode = 0;
  td.StringTopClosed = 0;
  td.KellyHookOffset = 63.28;
  td.KellyLength = 41.84;
  td.ElevatorHookOffset = 17.985;
  td.TdsStemHookOffset = 24.08;
  td.TdsElevatorHookOffset = 26.837;
  td.TdsStemOffset = 0.77;
  td.TdsElevatorJointOffset = 2.454;
  td.SafetyValveLength = 1.54;
  td.IbopLength = 1.54;
  td.KellyId = 0.25;
  // In feet like the bore above: 0.25 ft is 3 in and 0.49167 ft is 5.9 in.
  td.KellyOd = 0.4916666666666667;
  td.NumberOfLines = hoisting.NumberOfLineAbrasiveness;
  td.TravelingBlockWeight = hoisting.TravelingBlockWeightAbrasiveness;
  td.TopDriveWeight = hoisting.TopDriveWeightAbrasiveness;
  td.KellyWeight = hoisting.KellyWeightAbrasiveness;
  td.IbopAddLatch = 0;
  td.KellyAddRequest = 0;
  td.KellyAddLatch = 0;
  td.SafetyValveRemoveLatch = 0;
  td.KellyRemoveRequest = 0;
  td.SafetyValveAddLatch = 1;
  td.IbopRemoveLatch = 1;
  td.KellyRemoveLatch = 1;
  // The string starts in the slips with nothing made up: case 2 on a kelly
  // rig, case 13 on a top-drive rig.
  for (int c = 1; c <= 19; ++c) {
    // Both cases are set without asking which rig is configured, and the condition array starts as
    // an exact copy.
    td.CaseActive(c) = (c == 2 || c == 13) ? 1 : 0;
    td.CaseCondition(c) = td.CaseActive(c);
  }
  td.GaugesProblems_WeightIndicator = 0;
}

// Resets the existing elements, so it must run after their allocation and before the joints are
// filled in. The lengths are provisional but consistent, 500 - 3.48 = 496.52; the configuration
// step recomputes them from the joints.
void TD_DrillStemStartUp() {
  auto& td = data.State.TorqueDrag;
  for (TD_StringElement& e : td.StringElements.Array) e = StartUpElement();
  td.SumJointLength = 500.0;
  td.SumNominalLength = 500.0;
  td.StringTopHeight = 3.48;
  td.FreeBitDepth = 496.52;
  td.AxialSpeed = 0.0;
  td.RotationalSpeed = 0.0;
  td.WeightOnBit = 0.0;
  td.BitTorque = 0.0;
  td.StringTorque = 0.0;
  td.StaticHookLoad = 0.0;
  td.StaticStretch = 0.0;
  td.StringWeight = 0.0;
  td.StringTorqueOutput = 0.0;
  td.DisconnectedPipeVolume = 0.0;
  td.ToolJointLength = 1.31364;
}

namespace {

// Room for the joints and components added at run time, so that tripping in
// does not reallocate on every addition.
constexpr std::int32_t SpareComponents = 100;
constexpr std::int32_t SpareElements = 300;

// Clearing first makes resize build every entry afresh, with nothing left from an earlier string.
// Spare raises only the capacity: 5 entries with 100 spare give a length of 5 and room for at
// least 105. A negative count gives an empty list that still counts as allocated.
template <typename T>
void Allocate(DynamicArrayType<T>& list, std::int32_t count, std::int32_t spare) {
  list.Array.clear();
  list.Array.reserve(static_cast<std::size_t>(std::max(count, 0) + spare));
  list.Array.resize(static_cast<std::size_t>(std::max(count, 0)));
  list.allocated = true;
}

// Radius and tool-joint length that an element takes from its component type.
void ApplyTypeTable(TD_StringElement& e, double toolJointLength) {
  switch (e.ComponentType) {
    case 0:
      e.RotationRadius = e.Od;
      e.ToolJointLength = 0.0;
      break;
    case 1:
    case 2:
      e.RotationRadius = 0.5 * e.Od;
      e.ToolJointLength = toolJointLength;
      break;
    case 3:
    case 4:
      // Wider than half the diameter: an outer diameter of 0.5 ft gives 0.325 ft, not 0.25.
      e.RotationRadius = 0.65 * e.Od;
      e.ToolJointLength = toolJointLength;
      break;
    default:
      // Other types keep the zero radius and tool-joint length of the start-up element.
      break;
  }
}

}  // namespace

// Works in two passes: the first copies the components and counts their joints, which sizes the
// element list; the second spreads each component's data over its joints.
void TD_DrillStemReadData() {
  auto& td = data.State.TorqueDrag;
  const auto& config = data.Configuration.StringConfiguration;

  td.ComponentCount = config.ValidItemCount();
  // An empty configuration is reported but does not stop start-up: the lists are allocated empty
  // and the loops below do nothing.
  if (td.ComponentCount <= 0) {
    td.ComponentCount = 0;
    CError::Error1("Drill string: no string components configured; the string is empty");
  }
  td.ElementCount = 0;
  Allocate(td.Components, td.ComponentCount, SpareComponents);
  for (std::int32_t i = 1; i <= td.ComponentCount; ++i) {
    const auto& item = config.StringConfigurationItems(i);
    TD_DrillStemComponent& c = td.Components(i);
    c.NumberOfJoints = TruncateToInt(item.NumberOfJoint);
    c.ComponentType = item.ComponentType;
    c.LengthPerJoint = item.LengthPerJoint;
    c.Od = item.NominalOd / 12.0;
    c.Id = item.NominalId / 12.0;
    c.WeightPerLength = item.WeightPerLength;
    c.Length = item.ComponentLength;
    c.Weight = item.WeightPerLength * item.ComponentLength;
    // Truncated after each addition, so counts of 2.5 and 3.5 give 2, then 5. The second pass
    // repeats this arithmetic, which keeps its joint ranges in step with the total.
    td.ElementCount = TruncateToInt(td.ElementCount + item.NumberOfJoint);
  }
  if (td.ElementCount < 0) td.ElementCount = 0;

  // The bit is not counted as a section: four components including a bit give 3.
  td.PrevStringSectionCount = td.ComponentCount - (StringHasBit() ? 1 : 0);
  if (td.ComponentCount >= 1) {
    const TD_DrillStemComponent& last = td.Components(td.ComponentCount);
    // Bore volume of the topmost component: an inner diameter of 0.5 ft over 100 ft holds about
    // 19.6 ft3.
    td.PrevLastSectionVolume = PiOver4 * last.Id * last.Id * last.Length;
    td.PrevLastSectionLength = last.Length;
  } else {
    td.PrevLastSectionVolume = 0.0;
    td.PrevLastSectionLength = 0.0;
  }

  Allocate(td.StringElements, td.ElementCount, SpareElements);
  // Also sets the tool-joint length that the fill loop hands to ApplyTypeTable.
  TD_DrillStemStartUp();

  // Component i covers the joints after the previous components' joints.
  std::int32_t last = 0;
  double sumLengthPerJoint = 0.0;
  for (std::int32_t i = 1; i <= td.ComponentCount; ++i) {
    const auto& item = config.StringConfigurationItems(i);
    const TD_DrillStemComponent& c = td.Components(i);
    const std::int32_t first = last + 1;
    // Components of 1, 6 and 90 joints take elements 1, 2 to 7 and 8 to 97.
    last = TruncateToInt(last + item.NumberOfJoint);
    // The bounds keep the index inside the list; a component without joints has last below first
    // and is skipped.
    for (std::int32_t k = std::max(first, 1); k <= std::min(last, td.ElementCount); ++k) {
      TD_StringElement& e = td.StringElements(k);
      e.ComponentType = c.ComponentType;
      e.Od = c.Od;
      e.Id = c.Id;
      e.Area = PiOver4 * (e.Od * e.Od - e.Id * e.Id);
      ApplyTypeTable(e, td.ToolJointLength);
      e.JointLength = c.LengthPerJoint;
      e.LengthPerJoint = c.LengthPerJoint;
      e.WeightPerLength = c.WeightPerLength;
      e.JointWeight = c.WeightPerLength * c.LengthPerJoint;
      sumLengthPerJoint += e.LengthPerJoint;
    }
  }

  // The landed bit depth of the step before the first: the string as it
  // stands at start-up, so a string that starts on bottom lands at once.
  if (td.ElementCount >= 1) td.StringElements(1).LowerDepthLanded = sumLengthPerJoint - 3.48;

  // Takes the height set by TD_StartUp, which therefore has to run first. Equal present and
  // previous heights mean no hook travel before the first step.
  td.HookHeight = data.State.Drawworks.InitialHookHeight;
  td.PrevHookHeight = data.State.Drawworks.InitialHookHeight;
}

// Must follow TD_DrillStemReadData, which sets the element count and resets both properties to
// zero. Every joint gets the same steel, whatever its component type.
void TD_PipePropertiesReadData() {
  auto& td = data.State.TorqueDrag;
  for (std::int32_t i = 1; i <= td.ElementCount; ++i) {
    td.StringElements(i).SteelDensity = SteelDensity;
    td.StringElements(i).YoungsModulus = YoungsModulus;
  }
}
