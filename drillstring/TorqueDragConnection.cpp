// Connection cases: what hangs on the hook, the string's stick-up when a
// single, a stand or the kelly joins or leaves it, and the string following
// the hook while the slips are out.
#include <array>
#include <cmath>
#include <span>

#include "core/SimulationVariables.h"
#include "drillstring/TorqueDrag.h"
#include "operations/OperationScenariosModule.h"
#include "operations/SoftwareInputsModule.h"
#include "operations/UnitySignalsModule.h"

using namespace TorqueDrag;

namespace {

// A previous case and the change of stick-up on leaving it:
// kelly x KellyLength + fixed ft + singles x L.
struct Predecessor {
  int from = 0;  // 0 ends the list
  double kelly = 0.0;
  double fixed = 0.0;
  double singles = 0.0;
};
struct CaseRule {
  bool followsHook;
  std::array<Predecessor, 6> previous;  // in the order they are tried
};

// The 30 ft of cases 1 and 3 is the single in the mouse hole.
const CaseRule& Rule(int c) {
  static const CaseRule rules[19] = {
      /* 1 */ {true, {{{2, 1.0}, {3, 1.0, 30.0}}}},
      /* 2 */ {false, {{{1, -1.0}, {3}, {5}}}},
      /* 3 */ {false, {{{1, -1.0, -30.0}, {2}}}},
      /* 4 */ {true, {{{5}, {6, 0.0, 0.0, 3.0}, {7, 0.0, 0.0, 1.0}, {8}}}},
      /* 5 */ {false, {{{4}, {6}, {7}, {8}, {2}}}},
      /* 6 */ {false, {{{4, 0.0, 0.0, -3.0}, {5}, {7}, {8}}}},
      /* 7 */ {false, {{{4, 0.0, 0.0, -1.0}, {5}, {6}, {8}}}},
      /* 8 */ {false, {{{4}, {5}, {6}, {7}}}},
      /* 9 */ {true, {{{10}, {11}, {13}}}},
      /* 10 */ {true, {{{9}}}},
      /* 11 */ {false, {{{9}, {12}, {13}, {16, 0.0, 0.0, 1.0}, {17, 0.0, 0.0, 3.0}}}},
      /* 12 */ {true, {{{11}, {14, 0.0, 0.0, 3.0}, {15, 0.0, 0.0, 1.0}}}},
      /* 13 */ {false, {{{9}, {11}, {12}, {14}, {15}, {16}}}},
      /* 14 */ {false, {{{12, 0.0, 0.0, -3.0}, {13}, {17}}}},
      /* 15 */ {false, {{{12, 0.0, 0.0, -1.0}, {13}, {16}}}},
      /* 16 */ {false, {{{11, 0.0, 0.0, -1.0}, {13}, {15}}}},
      /* 17 */ {false, {{{11, 0.0, 0.0, -3.0}, {14, 0.0, 0.0, 3.0}}}},
      /* 18 */ {false, {{{5}, {7}, {8}}}},
      /* 19 */ {false, {{{5}, {6}, {8}}}},
  };
  return rules[c - 1];
}

// Whether the signals select case c.
bool Selected(int c) {
  const std::int32_t kelly = OperationScenariosModule::Get_KellyConnection();
  const std::int32_t elevator = OperationScenariosModule::Get_ElevatorConnection();
  const std::int32_t tds = UnitySignalsModule::Get_TdsConnectionModes();
  const std::int32_t tdsElevator = UnitySignalsModule::Get_TdsElevatorModes();
  switch (c) {
    case 1:
      return kelly == 6;
    case 2:
      return kelly == 5;
    case 3:
      return kelly == 7;
    case 4:
      return elevator == 9;
    case 5:
      return elevator == 8;
    case 6:
      return elevator == 10;
    case 7:
      return elevator == 11;
    case 8:
      return elevator == 12;
    case 18:
      return elevator == 13;
    case 19:
      return elevator == 14;
    case 9:
      return tds == 32;
    case 10:
      return tds == 31;
    case 11:
      return tds == 30 && tdsElevator == 37;
    case 12:
      return tds == 30 && tdsElevator == 34;
    case 13:
      return tds == 30 && tdsElevator == 33;
    case 14:
      return tds == 30 && tdsElevator == 36;
    case 15:
      return tds == 30 && tdsElevator == 35;
    case 16:
      return tds == 30 && tdsElevator == 38;
    case 17:
      return tds == 30 && tdsElevator == 39;
    default:
      return false;
  }
}

// Cases of each hook mode in the order the signals are tried.
std::span<const int> CasesOf(int hookMode) {
  static constexpr int kelly[] = {1, 2, 3};
  static constexpr int elevator[] = {4, 5, 6, 7, 8, 18, 19};
  static constexpr int topDrive[] = {9, 10, 11, 12, 13, 14, 15, 16, 17};
  switch (hookMode) {
    case 0:
      return kelly;
    case 1:
      return elevator;
    case 2:
      return topDrive;
    default:
      return {};
  }
}

// L, the length of one single (the highest drill-pipe joint), and V, the
// string valves standing on top of it.
void SingleAndValves(double& single, double& valves) {
  const auto& td = data.State.TorqueDrag;
  single = 0.0;
  valves = 0.0;
  for (std::int32_t k = td.ElementCount; k >= 1; --k) {
    const TD_StringElement& e = td.StringElements(k);
    if (e.ComponentType == DrillPipe) {
      single = e.LengthPerJoint;
      return;
    }
    if (e.ComponentType == Ibop || e.ComponentType == SafetyValve) valves += e.LengthPerJoint;
  }
}

// Stick-up of a string hanging from the hook in case c.
double StickUpOnHook(int c, double valves) {
  const auto& td = data.State.TorqueDrag;
  const double hook = td.HookHeight;
  switch (c) {
    case 1:
      return hook - td.KellyHookOffset + td.KellyLength;
    case 4:
      return valves + td.ElevatorJointOffset + hook - td.ElevatorHookOffset;
    case 9:
    case 10:
      return hook - td.TdsStemHookOffset - td.TdsStemOffset;
    case 12:
      return valves + td.TdsElevatorJointOffset - td.TdsElevatorHookOffset + hook;
    default:
      return td.StringAboveFloor;
  }
}

}  // namespace

void TD_StringConnectionModes() {
  auto& td = data.State.TorqueDrag;
  const auto& hoisting = data.Configuration.Hoisting;

  if (hoisting.DriveTypeAbrasiveness == 1) {
    const std::int32_t condition = UnitySignalsModule::Get_OperationCondition();
    if (condition == 0 || condition == 1) td.HookMode = condition;
  } else if (hoisting.DriveTypeAbrasiveness == 0) {
    td.HookMode = 2;
  }

  td.HookHeight = data.State.Drawworks.HookHeightOutput;
  td.HookSpeed = (td.HookHeight - td.PrevHookHeight) / td.TimeStep;
  td.ElevatorHookOffset = 17.985;
  td.KellyHookOffset = 63.28;
  td.KellyLength = 41.84;
  td.TdsStemHookOffset = 24.08;
  td.TdsElevatorHookOffset = 26.837;
  td.TdsStemOffset = 0.77;
  td.TdsElevatorJointOffset = 2.454;
  td.ElevatorJointOffset = data.State.OperationHeadConstants.JointOffset;
  td.NumberOfLines = hoisting.NumberOfLineAbrasiveness;
  td.TravelingBlockWeight = hoisting.TravelingBlockWeightAbrasiveness;
  td.TopDriveWeight = hoisting.TopDriveWeightAbrasiveness;
  td.KellyWeight = hoisting.KellyWeightAbrasiveness;

  TD_AddComponents();
  TD_RemoveComponents();

  double single = 0.0, valves = 0.0;
  SingleAndValves(single, valves);

  int selected = 0;
  for (int c : CasesOf(td.HookMode)) {
    td.CaseCondition(c) = Selected(c) ? 1 : 0;
    if (selected == 0 && td.CaseCondition(c) == 1) selected = c;
  }
  // A signal outside the table keeps the case, stick-up and speed.
  if (selected != 0) {
    const int c = selected;
    td.ConnectionCase = c;
    if (td.CaseCondition(c) != td.CaseActive(c)) {
      for (const Predecessor& p : Rule(c).previous) {
        if (p.from == 0) break;
        if (td.CaseActive(p.from) != 1) continue;
        td.CaseActive(c) = td.CaseCondition(c);
        td.CaseActive(p.from) = 0;
        td.StringAboveFloor += p.kelly * td.KellyLength + p.fixed + p.singles * single;
        break;
      }
    }
    if (Rule(c).followsHook && UnitySignalsModule::Get_Slips() != 2) {
      td.StringAboveFloor = StickUpOnHook(c, valves);
      td.StringSpeed = td.HookSpeed;
    } else {
      td.StringSpeed = 0.0;
    }
  }

  const int c = td.ConnectionCase;
  td.StringTopClosed = (c == 1 || c == 9 || c == 10 || data.Equipments.Drilling.CloseSafetyValve.IsTrue()) ? 1 : 0;
  Logical still = std::fabs(td.StringSpeed) <= 0.05;
  SoftwareInputsModule::Set_ZeroStringSpeed(still);
}
