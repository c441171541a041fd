// Adding and removing at the top of the string: singles and stands while
// tripping, the IBOP, the safety valve and the kelly on their signal edges.
#include "core/CError.h"
#include "core/SimulationVariables.h"
#include "drillstring/TorqueDrag.h"
#include "operations/OperationScenariosModule.h"
#include "operations/UnitySignalsModule.h"

using namespace TorqueDrag;

namespace {

constexpr double ValveWeightPerLength = 55.0;  // lb/ft of IBOP, safety valve and kelly

TorqueDragStateType& TD() { return data.State.TorqueDrag; }

// The highest drill-pipe joint: what new pipe and valves are made like.
const TD_StringElement* ReferencePipe() {
  // The scan runs from the top index down, so valves or a kelly above the pipe are passed over.
  // Callers get a pointer into the string itself and finish reading it before they add a joint.
  auto& td = TD();
  for (std::int32_t k = td.ElementCount; k >= 1; --k) {
    if (td.StringElements(k).ComponentType == DrillPipe) return &td.StringElements(k);
  }
  return nullptr;
}

// Index 1 is the bottom of the string and the last index its top, so appending puts the joint on
// top. The count is reloaded at once because ReferencePipe and RemoveTopJoint start from it.
void AddOnTop(const TD_StringElement& e) {
  auto& td = TD();
  td.StringElements.Add(e);
  td.ElementCount = td.StringElements.Length();
}

void AddComponent(const TD_DrillStemComponent& c) {
  auto& td = TD();
  td.Components.Add(c);
  td.ComponentCount = td.Components.Length();
}

// Starts from the start-up record, so no load, drag or placement of the reference joint carries
// over; only its dimensions and steel do.
TD_StringElement NewPipeJoint(const TD_StringElement& ref) {
  TD_StringElement e = StartUpElement();
  e.ComponentType = DrillPipe;
  e.Od = ref.Od;
  e.Id = ref.Id;
  e.WeightPerLength = ref.WeightPerLength;
  e.SteelDensity = ref.SteelDensity;
  e.YoungsModulus = ref.YoungsModulus;
  e.LengthPerJoint = e.JointLength = ref.LengthPerJoint;
  e.Area = PiOver4 * (e.Od * e.Od - e.Id * e.Id);
  // The BOP table takes twice this radius as the tool-joint diameter: a 0.4 ft pipe gives 0.26 ft
  // here and 0.52 ft across the tool joint.
  e.RotationRadius = 0.65 * e.Od;
  e.ToolJointLength = TD().ToolJointLength;
  e.JointWeight = e.WeightPerLength * e.LengthPerJoint;
  return e;
}

// `joints` new joints of the top pipe as one component; false without pipe.
bool AddPipe(std::int32_t joints) {
  const TD_StringElement* ref = ReferencePipe();
  if (ref == nullptr) {
    CError::Error1("Drill string: no drill pipe in the string to add pipe like; nothing added");
    return false;
  }
  // The joint is built by value before the first append, so the loop no longer depends on the
  // pointer into the array it changes.
  const TD_StringElement joint = NewPipeJoint(*ref);
  for (std::int32_t k = 0; k < joints; ++k) AddOnTop(joint);
  TD_DrillStemComponent c{.NumberOfJoints = joints,
                          .ComponentType = DrillPipe,
                          .LengthPerJoint = joint.LengthPerJoint,
                          .Od = joint.Od,
                          .Id = joint.Id,
                          .WeightPerLength = joint.WeightPerLength};
  // Three joints of 30 ft at 20 lb/ft, for example, make a component of 90 ft and 1800 lb.
  c.Length = joints * c.LengthPerJoint;
  c.Weight = c.Length * c.WeightPerLength;
  AddComponent(c);
  return true;
}

// An IBOP or safety valve of length `length` on top; false without pipe.
bool AddValve(std::int32_t type, double length) {
  const TD_StringElement* ref = ReferencePipe();
  if (ref == nullptr) {
    CError::Error1("Drill string: no drill pipe in the string to fit a valve to; nothing added");
    return false;
  }
  TD_StringElement e = StartUpElement();
  e.ComponentType = type;
  e.Od = e.RotationRadius = ref->RotationRadius;
  e.Id = ref->Id;
  e.SteelDensity = ref->SteelDensity;
  e.YoungsModulus = ref->YoungsModulus;
  e.Area = PiOver4 * (e.Od * e.Od - e.Id * e.Id);
  e.ToolJointLength = 0.0;
  e.JointLength = e.LengthPerJoint = length;
  e.WeightPerLength = ValveWeightPerLength;
  e.JointWeight = ValveWeightPerLength * length;
  AddOnTop(e);
  // The component record holds fixed figures, 1.54 ft at 55 lb/ft giving 84.7 lb, while the joint
  // above takes its length from the argument.
  AddComponent({.NumberOfJoints = 1,
                .ComponentType = type,
                .LengthPerJoint = 1.54,
                .Od = e.Od,
                .Id = e.Id,
                .WeightPerLength = ValveWeightPerLength,
                .Length = 1.54,
                .Weight = 84.7});
  return true;
}

// Needs no drill pipe as a model, since dimensions come from the state and steel from the model
// constants. KellyLength must already be set, which TD_StringConnectionModes does before it calls
// TD_AddComponents.
void AddKelly() {
  auto& td = TD();
  TD_StringElement e = StartUpElement();
  e.ComponentType = Kelly;
  e.Od = td.KellyOd;
  e.Id = td.KellyId;
  e.Area = PiOver4 * (e.Od * e.Od - e.Id * e.Id);
  e.RotationRadius = 0.65 * e.Od;
  e.ToolJointLength = 0.0;
  e.JointLength = e.LengthPerJoint = td.KellyLength;
  e.WeightPerLength = ValveWeightPerLength;
  e.JointWeight = ValveWeightPerLength * td.KellyLength;
  e.SteelDensity = TorqueDrag::SteelDensity;
  e.YoungsModulus = TorqueDrag::YoungsModulus;
  AddOnTop(e);
  AddComponent({.NumberOfJoints = 1,
                .ComponentType = Kelly,
                .LengthPerJoint = td.KellyLength,
                .Od = td.KellyOd,
                .Id = td.KellyId,
                .WeightPerLength = ValveWeightPerLength,
                .Length = td.KellyLength,
                .Weight = ValveWeightPerLength * td.KellyLength});
}

// The top joint leaves the string, and one joint of the top component, which
// takes the type of what was removed; a component without joints left goes.
// Returns false on an empty string.
bool RemoveTopJoint(std::int32_t type) {
  auto& td = TD();
  if (td.ElementCount < 1) return false;
  td.StringElements.Remove(td.ElementCount);
  td.ElementCount = td.StringElements.Length();
  // The joint has already left, so the result is true even without a component to reduce; callers
  // change the stick-up on that result.
  if (td.ComponentCount < 1) return true;
  TD_DrillStemComponent& c = td.Components(td.ComponentCount);
  const std::int32_t n = c.NumberOfJoints;
  if (n > 1) {
    c.NumberOfJoints = n - 1;
    c.Length = (n - 1) * c.LengthPerJoint;
    c.Weight = c.Length * c.WeightPerLength;
    c.ComponentType = type;
  } else if (n == 1) {
    // The reference c must not be used after this removal.
    td.Components.Remove(td.ComponentCount);
    td.ComponentCount = td.Components.Length();
  }
  return true;
}

// A valve changes the stick-up by its length, unless the string hangs in the
// elevator, where the connection case counts the valves itself.
void ValveStickUp(double change) {
  const bool inElevator =
      OperationScenariosModule::Get_ElevatorConnection() == 9 &&
      (UnitySignalsModule::Get_TdsConnectionModes() == 30 || UnitySignalsModule::Get_TdsElevatorModes() == 34);
  // The change is signed: positive when a valve is fitted, negative when it comes off.
  if (!inElevator) TD().StringAboveFloor += change;
}

// Clearing the request makes it act once; left standing, it would add or remove pipe again on
// every step.
void ConsumeStringUpdate() {
  std::int32_t none = 0;
  OperationScenariosModule::Set_StringUpdate(none);
}

// These are the conditions under which TD_StringConnectionModes sets hook mode 0, the kelly cases.
bool KellyWork() {
  return data.Configuration.Hoisting.DriveTypeAbrasiveness == 1 && UnitySignalsModule::Get_OperationCondition() == 0;
}

}  // namespace

// Runs before TD_RemoveComponents in the same step, and the connection cases are worked out only
// afterwards, so they see the updated string.
void TD_AddComponents() {
  auto& td = TD();
  if (OperationScenariosModule::Get_StringUpdate() == 1) {
    AddPipe(1);
    // The request is cleared even when AddPipe finds no pipe, so a failed addition is reported
    // once and not retried.
    ConsumeStringUpdate();
  }
  if (OperationScenariosModule::Get_StringUpdate() == 2) {
    AddPipe(3);
    ConsumeStringUpdate();
  }

  const std::int32_t ibop = UnitySignalsModule::Get_Ibop();
  // The latch holds the previous step's signal state, so a held 29 adds one valve: signals 28, 29,
  // 29 give one addition, at the first 29. AddValve stands last in the condition so that it runs
  // only on that edge, and the stick-up changes only if it succeeds.
  if (ibop == 29 && td.IbopAddLatch == 0 && AddValve(Ibop, td.IbopLength)) ValveStickUp(td.IbopLength);
  td.IbopAddLatch = ibop == 29 ? 1 : 0;

  if (KellyWork() && OperationScenariosModule::Get_KellyConnection() == 6) {
    td.KellyAddRequest = 1;
  } else {
    td.KellyAddRequest = td.KellyAddLatch = 0;
  }
  // The stick-up follows on the change of connection case.
  if (td.KellyAddRequest == 1 && td.KellyAddRequest != td.KellyAddLatch) {
    AddKelly();
    td.KellyAddLatch = 1;
  }

  const std::int32_t valve = UnitySignalsModule::Get_SafetyValve();
  // HookMode is this step's mode, but PrevElevatorMode is still the one stored at the end of the
  // previous step.
  if (td.HookMode != 0 && td.PrevElevatorMode != 0 && valve == 6 && td.SafetyValveAddLatch == 0 &&
      AddValve(SafetyValve, td.SafetyValveLength)) {
    ValveStickUp(td.SafetyValveLength);
  }
  // The latch follows the signal even when the mode conditions block the addition, so a 6 already
  // held when they become true adds nothing until it drops and returns.
  td.SafetyValveAddLatch = valve == 6 ? 1 : 0;
}

void TD_RemoveComponents() {
  auto& td = TD();
  if (KellyWork() && OperationScenariosModule::Get_KellyConnection() != 6) {
    td.KellyRemoveRequest = 1;
  } else {
    td.KellyRemoveRequest = td.KellyRemoveLatch = 0;
  }
  // The kelly comes off before any pipe request is handled, because RemoveTopJoint takes whatever
  // joint is on top.
  if (td.KellyRemoveRequest == 1 && td.KellyRemoveRequest != td.KellyRemoveLatch) {
    RemoveTopJoint(Kelly);
    td.KellyRemoveLatch = 1;
  }

  if (OperationScenariosModule::Get_StringUpdate() == 3) {
    RemoveTopJoint(DrillPipe);
    ConsumeStringUpdate();
  }
  // A stand is three singles, whichever components they belong to.
  if (OperationScenariosModule::Get_StringUpdate() == 4) {
    // With a top component of one joint above one of five, the first call drops the upper
    // component and the next two leave three joints in the lower. On a string shorter than a stand
    // the surplus calls do nothing.
    for (int k = 0; k < 3; ++k) RemoveTopJoint(DrillPipe);
    ConsumeStringUpdate();
  }

  const std::int32_t ibop = UnitySignalsModule::Get_Ibop();
  // The stick-up shrinks only if a joint really left; on an empty string it stays.
  if (ibop == 28 && td.IbopRemoveLatch == 0 && RemoveTopJoint(Ibop)) ValveStickUp(-td.IbopLength);
  td.IbopRemoveLatch = ibop == 28 ? 1 : 0;

  const std::int32_t valve = UnitySignalsModule::Get_SafetyValve();
  if (td.HookMode != 0 && td.PrevElevatorMode != 0 && valve == 5 && td.SafetyValveRemoveLatch == 0 &&
      RemoveTopJoint(SafetyValve)) {
    ValveStickUp(-td.SafetyValveLength);
  }
  td.SafetyValveRemoveLatch = valve == 5 ? 1 : 0;

  // Must remain the last step, since both safety-valve conditions need the mode of the step
  // before.
  td.PrevElevatorMode = td.HookMode == 1 ? 1 : 0;
}
