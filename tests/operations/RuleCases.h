// Rule tables checked line by line: a case lists the conditions of one rule
// (each with a value that meets it and one that misses it), what the rule
// prints and the fields it writes. Check() runs the rule's evaluator on the
// case, then once per condition with only that condition missed, then on the
// other rig type and on a rig that is neither: only the taken case may change
// anything.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <variant>
#include <vector>

#include "core/FrontEndRecords.h"
#include "core/SimulationVariables.h"
#include "network/CManifolds.h"
#include "network/NetworkTestHelpers.h"
#include "operations/OperationTestHelpers.h"

namespace RuleCases {

// The fields the rules read or write, named as the rules name them.
enum class F {
  HH, NFC, StringPressure, SafetyValveHeight, StandRack, ZSS, TJH,
  OC, KC, EC, StringUpdate, TEM, Mode, Swing, Tong, Slips, Elevator, TdsSwing, TdsSpine, TdsTong, Clamp,
  MouseHole, FillupHead, FillupHeadInstalled, Kelly,
  FMH, SwingLed, LatchLed, UnlatchLed, SlipsNotification, TongNotification, IrSafetyValveLed, IrIbopLed,
  OpenKellyCockLed, CloseKellyCockLed, OpenSafetyValveLed, CloseSafetyValveLed, IbopLed, PowerLed,
  TorqueWrenchLed,
  SwingDrillPermission, SwingOffPermission, SwingTiltPermission, IrSafetyValvePermission, IrIbopPermission,
  FillupHeadPermission, InstallFillupHeadPermission,
  P, ECP, JCP, KellyBushing, StemIn, Rpm, CommonStandRack,
  Power, TorqueMode, Link, TorqueWrench, IbopSwitch, PanelTorqueWrenchLed, PanelLinkTiltLed,
};

using Ref = std::variant<std::int32_t*, float*, double*, Logical*>;

inline Ref RefOf(F f) {
  auto& s = data.State;
  auto& u = s.unitySignals;
  auto& n = s.notifications;
  auto& p = s.permissions;
  auto& si = s.softwareInputs;
  auto& in = CUnityInputs::UnityInputs;
  auto& panel = data.Equipments.TopDrivePanel;
  switch (f) {
    case F::HH: return &si.HookHeight;
    case F::NFC: return &si.NearFloorConnection;
    case F::StringPressure: return &si.StringPressure;
    case F::SafetyValveHeight: return &si.SafetyValveHeight;
    case F::StandRack: return &si.StandRack;
    case F::ZSS: return &si.ZeroStringSpeed;
    case F::TJH: return &s.TorqueDrag.ToolJointHeight;
    case F::OC: return &u.OperationCondition;
    case F::KC: return &s.OperationScenario.KellyConnection;
    case F::EC: return &s.OperationScenario.ElevatorConnection;
    case F::StringUpdate: return &s.OperationScenario.StringUpdate;
    case F::TEM: return &u.TdsElevatorModes;
    case F::Mode: return &u.TdsConnectionModes;
    case F::Swing: return &u.Swing;
    case F::Tong: return &u.Tong;
    case F::Slips: return &u.Slips;
    case F::Elevator: return &u.Elevator;
    case F::TdsSwing: return &u.TdsSwing;
    case F::TdsSpine: return &u.TdsSpine;
    case F::TdsTong: return &u.TdsTong;
    case F::Clamp: return &u.TdsBackupClamp;
    case F::MouseHole: return &u.MouseHole;
    case F::FillupHead: return &u.FillupHead;
    case F::FillupHeadInstalled: return &u.FillupHeadInstalled;
    case F::Kelly: return &u.Kelly;
    case F::FMH: return &n.FillMouseHoleLed;
    case F::SwingLed: return &n.SwingLed;
    case F::LatchLed: return &n.LatchLed;
    case F::UnlatchLed: return &n.UnlatchLed;
    case F::SlipsNotification: return &n.SlipsNotification;
    case F::TongNotification: return &n.TongNotification;
    case F::IrSafetyValveLed: return &n.IrSafetyValveLed;
    case F::IrIbopLed: return &n.IrIbopLed;
    case F::OpenKellyCockLed: return &n.OpenKellyCockLed;
    case F::CloseKellyCockLed: return &n.CloseKellyCockLed;
    case F::OpenSafetyValveLed: return &n.OpenSafetyValveLed;
    case F::CloseSafetyValveLed: return &n.CloseSafetyValveLed;
    case F::IbopLed: return &n.IbopLed;
    case F::PowerLed: return &n.PowerLed;
    case F::TorqueWrenchLed: return &n.TorqueWrenchLed;
    case F::SwingDrillPermission: return &p.SwingDrillPermission;
    case F::SwingOffPermission: return &p.SwingOffPermission;
    case F::SwingTiltPermission: return &p.SwingTiltPermission;
    case F::IrSafetyValvePermission: return &p.IrSafetyValvePermission;
    case F::IrIbopPermission: return &p.IrIbopPermission;
    case F::FillupHeadPermission: return &p.FillupHeadPermission;
    case F::InstallFillupHeadPermission: return &p.InstallFillupHeadPermission;
    case F::P: return &in.ElevatorPickup;
    case F::ECP: return &in.ElevatorConnectionPossible;
    case F::JCP: return &in.JointConnectionPossible;
    case F::KellyBushing: return &in.IsKellyBushingSetInTable;
    case F::StemIn: return &in.TdsStemIn;
    case F::Rpm: return &CUnityOutputs::UnityOutputs.RotaryRpm;
    case F::CommonStandRack: return &CCommonVariables::Common.StandRack;
    case F::Power: return &panel.TopDriveTdsPowerState;
    case F::TorqueMode: return &panel.TopDriveDrillTorqueState;
    case F::Link: return &panel.TopDriveLinkTiltState;
    case F::TorqueWrench: return &panel.TopDriveTorqueWrench;
    case F::IbopSwitch: return &panel.TopDriveIbop;
    case F::PanelTorqueWrenchLed: return &panel.TopDriveTorqueWrenchLed;
    case F::PanelLinkTiltLed: return &panel.TopDriveLinkTiltLed;
  }
  return &si.HookHeight;
}

// Logicals are given as their words (-1 true, 0 false).
inline constexpr double T = -1;
inline constexpr double Fa = 0;

inline void Write(F f, double v) {
  std::visit(
      [v](auto* p) {
        using P = std::remove_pointer_t<decltype(p)>;
        if constexpr (std::is_same_v<P, Logical>) {
          *p = Logical::FromWord(static_cast<std::int32_t>(v));
        } else {
          *p = static_cast<P>(v);
        }
      },
      RefOf(f));
}

inline double Read(F f) {
  return std::visit(
      [](auto* p) -> double {
        using P = std::remove_pointer_t<decltype(p)>;
        if constexpr (std::is_same_v<P, Logical>) {
          return p->word;
        } else {
          return static_cast<double>(*p);
        }
      },
      RefOf(f));
}

struct Cond {
  F field;
  double take;
  double miss;
};
struct Effect {
  F field;
  double value;
};

struct Case {
  const char* rule;
  std::vector<Effect> given;  // state the rule does not test
  std::vector<Cond> when;
  std::vector<OperationTest::Line> printed;
  std::vector<Effect> after;
  std::vector<std::int32_t> outlet = {};  // successors of 127 when the rule re-wires the kelly outlet
  bool otherRigAlike = false;  // the other rig type has a rule of its own for the same state
};

// Everything a rule may touch outside the network, word by word.
inline std::vector<std::int32_t> Snapshot() {
  std::vector<std::int32_t> w;
  auto add = [&w](const auto& group) {
    const std::size_t n = sizeof group / 4;
    const std::size_t at = w.size();
    w.resize(at + n);
    std::memcpy(w.data() + at, &group, sizeof group);
  };
  add(data.State.OperationScenario);
  add(data.State.notifications);
  add(data.State.permissions);
  add(data.State.unitySignals);
  add(data.State.softwareInputs);
  w.push_back(CCommonVariables::Common.StandRack);
  const auto& panel = data.Equipments.TopDrivePanel;
  w.push_back(panel.TopDriveTorqueWrenchLed);
  w.push_back(panel.TopDriveLinkTiltLed);
  return w;
}

// Names the first word that differs (the lamp setters' console copies are
// checked with the setters, not here).
inline ::testing::AssertionResult SameState(const std::vector<std::int32_t>& got,
                                            const std::vector<std::int32_t>& expected) {
  for (std::size_t i = 0; i < got.size() && i < expected.size(); ++i)
    if (got[i] != expected[i])
      return ::testing::AssertionFailure() << "state word " << i << " is " << got[i] << ", expected " << expected[i];
  if (got.size() != expected.size()) return ::testing::AssertionFailure() << "snapshot sizes differ";
  return ::testing::AssertionSuccess();
}

// The network as start-up lays it out, change mark cleared, fields zero.
inline void Fresh(std::int32_t driveType) {
  TestSupport::ResetAll();
  CManifolds::Pathfinding_Init();
  CManifolds::Manifold.ValvesChanged = false;
  data.Configuration.Hoisting.DriveTypeAbrasiveness = driveType;
}

struct Machine {
  void (*evaluate)();
  std::int32_t driveType;                          // the rig type its rules act on
  std::vector<OperationTest::Line> alwaysPrinted;  // printed on its own rig type on every call
  std::vector<OperationTest::Line> otherRigPrinted = {};
  std::vector<Effect> base = {};                   // state every case starts from
};

inline std::string Run(const Machine& m) {
  TestSupport::BeginCaptureStdout();
  m.evaluate();
  return TestSupport::EndCaptureStdout();
}

inline std::vector<OperationTest::Line> Concat(std::vector<OperationTest::Line> a,
                                               const std::vector<OperationTest::Line>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline void Prepare(const Machine& m, std::int32_t driveType, const Case& c, int missed) {
  Fresh(driveType);
  for (const Effect& e : m.base) Write(e.field, e.value);
  for (const Effect& e : c.given) Write(e.field, e.value);
  for (std::size_t i = 0; i < c.when.size(); ++i)
    Write(c.when[i].field, static_cast<int>(i) == missed ? c.when[i].miss : c.when[i].take);
}

// Nothing but the given lines: no field, lamp or link changes.
inline void ExpectNothing(const Machine& m, const std::string& label, const std::vector<OperationTest::Line>& lines) {
  const auto before = Snapshot();
  EXPECT_TRUE(OperationTest::LinesAre(Run(m), lines)) << label;
  EXPECT_TRUE(SameState(Snapshot(), before)) << label;
  EXPECT_FALSE(CManifolds::Manifold.ValvesChanged.IsTrue()) << label;
}

inline void Check(const Machine& m, const Case& c) {
  SCOPED_TRACE(c.rule);
  // Taken: the printed lines in order, the listed fields, nothing else.
  Prepare(m, m.driveType, c, -1);
  std::vector<std::int32_t> expected;
  {
    const auto saved = Snapshot();
    for (const Effect& e : c.after) Write(e.field, e.value);
    expected = Snapshot();
    // Put the state back as the case set it.
    Prepare(m, m.driveType, c, -1);
    EXPECT_TRUE(SameState(Snapshot(), saved));
  }
  EXPECT_TRUE(OperationTest::LinesAre(Run(m), Concat(m.alwaysPrinted, c.printed))) << "taken";
  EXPECT_TRUE(SameState(Snapshot(), expected)) << "taken";
  for (const Effect& e : c.after) EXPECT_EQ(Read(e.field), e.value) << "taken, field " << static_cast<int>(e.field);
  if (!c.outlet.empty()) {
    EXPECT_EQ(NetworkTest::Successors(127), c.outlet) << "taken";
    EXPECT_TRUE(CManifolds::Manifold.ValvesChanged.IsTrue()) << "taken";
  } else {
    EXPECT_FALSE(CManifolds::Manifold.ValvesChanged.IsTrue()) << "taken";
  }
  // Missed by one condition each.
  for (std::size_t i = 0; i < c.when.size(); ++i) {
    Prepare(m, m.driveType, c, static_cast<int>(i));
    ExpectNothing(m, "missed condition " + std::to_string(i + 1), m.alwaysPrinted);
  }
  // The other rig type and a rig that is neither.
  if (!c.otherRigAlike) {
    Prepare(m, m.driveType == 0 ? 1 : 0, c, -1);
    ExpectNothing(m, "other rig type", m.otherRigPrinted);
  }
  Prepare(m, 2, c, -1);
  ExpectNothing(m, "drive type 2", {});
}

}  // namespace RuleCases
