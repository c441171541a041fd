/*
 * Exercises the operations that change the network: single valves, flow lines, kelly connection,
 * string fittings, middle rams, fill-up head and mud box. Each one is checked for the valve words,
 * successor lists, flags and lamps it writes, and for whether it sets ValvesChanged, without which
 * Pathfinding_Step would not search again. The fixture lays out the start-up network and clears
 * that mark, and the tests clear it again before each step whose effect on it they check. Fittings
 * are driven through tables of function pointers, so that all seven pass through the same
 * sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "consoles/PanelValveActions.h"
#include "core/SimulationVariables.h"
#include "network/CManifolds.h"
#include "network/NetworkTestHelpers.h"
#include "support/LineUps.h"
#include "support/StateFixture.h"

using namespace NetworkTest;
using CManifolds::Manifold;

namespace {

using ValveOperations = FreshNetworkTest;

TEST_F(ValveOperations, ChangeValveStoresTheWordOnlyWhenItDiffers) {
  // An open valve holds the word -1 and a shut one 0, and true is stored as -1.
  CManifolds::ChangeValve(5, true);
  EXPECT_EQ(Word(5), -1);
  EXPECT_TRUE(Changed());

  Manifold.ValvesChanged = false;
  CManifolds::ChangeValve(5, true);
  EXPECT_FALSE(Changed());

  // Words are compared whole: a front-end 1 is a different word from -1.
  CManifolds::ChangeValve(5, Logical::FromWord(1));
  EXPECT_EQ(Word(5), 1);
  EXPECT_TRUE(Changed());
  EXPECT_EQ(CManifolds::IsValveOpen(5).word, 1);
}

TEST_F(ValveOperations, NumbersOutsideTheNetworkChangeNothing) {
  for (std::int32_t id : {0, -1, 129, 1000}) {
    // An out-of-range number is ignored on writing and reads back as shut, so callers need no
    // range check of their own.
    CManifolds::ChangeValve(id, true);
    EXPECT_FALSE(Changed()) << id;
    EXPECT_EQ(CManifolds::IsValveOpen(id).word, 0) << id;
  }
  EXPECT_EQ(OpenValves(), (Numbers{56, 57, 60}));
}

// Valve 60, the bell-nipple overflow, is open exactly while both flow lines
// (41 trip tank, 42 active tank) are closed.
TEST_F(ValveOperations, FlowLinesDriveTheOverflow) {
  struct Step {
    std::int32_t valve;
    bool open;
    std::int32_t overflow;  // word of valve 60 after the step
    bool changed;
  };
  // Valve 60 starts open. Opening 41 shuts it, and it stays shut when 41 closes in the third step
  // because 42 is still open. Closing 42 reopens it, and closing 42 a second time changes nothing
  // and leaves the mark clear.
  const Step steps[] = {
      {41, true, 0, true},  {42, true, 0, true},   {41, false, 0, true},
      {42, false, -1, true}, {42, false, -1, false}, {42, true, 0, true},
  };
  for (const Step& s : steps) {
    Manifold.ValvesChanged = false;
    CManifolds::ChangeValve(s.valve, s.open);
    EXPECT_EQ(Word(60), s.overflow) << s.valve << (s.open ? " open" : " close");
    EXPECT_EQ(Changed(), s.changed) << s.valve << (s.open ? " open" : " close");
  }
  // A repeated request leaves a hand-set 60 alone.
  CManifolds::ChangeValve(60, true);
  // Valve 42 is already open, so the request ends before it reaches the rule for 60. The rule is
  // applied when a flow line really moves, not on every call.
  CManifolds::ChangeValve(42, true);
  EXPECT_EQ(Word(60), -1);
}

TEST_F(ValveOperations, KellyConnectionRelinksTheKellyOutlet) {
  // The second round shows that connecting again adds no duplicate link, yet still marks the
  // network as changed.
  for (int i = 0; i < 2; ++i) {
    Manifold.ValvesChanged = false;
    CManifolds::KellyConnected();
    EXPECT_TRUE(Changed());
    EXPECT_EQ(Successors(127), (Numbers{56, 103}));
    EXPECT_EQ(Successors(103), (Numbers{124, 127}));
  }
  Manifold.ValvesChanged = false;
  CManifolds::KellyDisconnected();
  EXPECT_TRUE(Changed());
  // Connecting put 103 in place of 78 as the second outlet of 127; disconnecting puts 78 back and
  // takes away the return link from 103.
  EXPECT_EQ(Successors(127), (Numbers{56, 78}));
  EXPECT_EQ(Successors(103), (Numbers{124}));
}

using Wiring = std::map<std::int32_t, Numbers>;

void ExpectWiring(const Wiring& wiring, const std::string& when) {
  // Only the elements named in the map are compared; a changed list elsewhere goes unnoticed here.
  for (const auto& [element, successors] : wiring) EXPECT_EQ(Successors(element), successors) << when << ": " << element;
}

TEST_F(ValveOperations, FittingsRewireTheString) {
  struct Case {
    const char* name;
    void (*install)();
    void (*remove)();
    Wiring fitted;
    Wiring removed;
  };
  // The expected order follows from how links are edited: the old one is removed and the new one
  // is added at the end. Taking the kelly cock off turns 125 from 68, 99 into 99, 126, not 126,
  // 99. The trip and top-drive positions also take valve 56 out of the string, and removing them
  // joins 127 and 128 directly instead of bringing 56 back. In the last row the two calls are
  // swapped, because start-up has already fitted that valve, so its first wiring is the one
  // without it.
  const Case cases[] = {
      {"inside BOP", CManifolds::InstallIbop, CManifolds::RemoveIbop,
       {{103, {55}}, {124, {69, 55}}, {55, {103, 124}}},
       {{103, {124}}, {124, {69, 103}}, {55, {}}}},
      {"top-drive inside BOP", CManifolds::InstallTopDriveIbop, CManifolds::RemoveTopDriveIbop,
       {{126, {68, 70}}, {128, {56, 70}}, {70, {126, 128}}},
       {{126, {68, 128}}, {128, {56, 126}}, {70, {}}}},
      {"kelly cock", CManifolds::InstallKellyCock, CManifolds::RemoveKellyCock,
       {{125, {68, 99}}, {126, {128, 68}}, {68, {125, 126}}},
       {{125, {99, 126}}, {126, {128, 125}}, {68, {}}}},
      {"float valve", CManifolds::InstallFloatValve, CManifolds::RemoveFloatValve,
       {{69, {48, 124}}, {79, {48, 49}}},
       {{69, {124, 79}}, {79, {49, 69}}}},
      {"safety valve, trip position", CManifolds::InstallSafetyValve_TripMode, CManifolds::RemoveSafetyValve_TripMode,
       {{124, {103, 54}}, {54, {124, 69}}, {69, {48, 54}}, {127, {78, 128}}, {128, {126, 127}}, {56, {}}},
       {{124, {103, 69}}, {54, {}}, {69, {48, 124}}, {127, {78, 128}}, {128, {126, 127}}}},
      {"safety valve, top-drive position", CManifolds::InstallSafetyValve_TopDrive,
       CManifolds::RemoveSafetyValve_TopDrive,
       {{124, {103, 54}}, {54, {124, 69}}, {69, {48, 54}}, {127, {78, 128}}, {128, {126, 127}}, {56, {}}},
       {{124, {103, 69}}, {54, {}}, {69, {48, 124}}, {127, {78, 128}}, {128, {126, 127}}}},
      {"safety valve, kelly position (remove first)", CManifolds::RemoveSafetyValve_KellyMode,
       CManifolds::InstallSafetyValve_KellyMode,
       {{128, {126, 127}}, {127, {78, 128}}, {56, {}}},
       {{128, {126, 56}}, {127, {78, 56}}, {56, {128, 127}}}},
  };
  for (const Case& c : cases) {
    // Each case starts from the start-up lists, since a removal can leave the links in another
    // order than it found them.
    CManifolds::Pathfinding_Init();
    c.install();
    ExpectWiring(c.fitted, std::string(c.name) + " fitted");
    c.remove();
    ExpectWiring(c.removed, std::string(c.name) + " removed");
  }
}

TEST_F(ValveOperations, OpenAndCloseActOnlyOnAFittedValve) {
  // A reference into the global state, so the lamp pointers in the table below show what the
  // operations write.
  auto& lamps = data.Equipments.Drilling;
  struct Case {
    const char* name;
    void (*install)();
    void (*open)();
    void (*close)();
    std::int32_t valve;
    // The three safety valve positions share one open flag and one pair of lamps, although they
    // act on two valves, 54 and 56.
    const Logical* openFlag;
    std::int32_t* openLamp;   // null: the fitting has no lamps
    std::int32_t* closeLamp;
    void (*unfit)() = nullptr;  // takes off what start-up fitted
  };
  const Case cases[] = {
      {"kelly cock", CManifolds::InstallKellyCock, CManifolds::OpenKellyCock, CManifolds::CloseKellyCock, 68,
       &Manifold.KellyCockOpen, &lamps.OpenKellyCockLed, &lamps.CloseKellyCockLed},
      {"float valve", CManifolds::InstallFloatValve, CManifolds::OpenFloatValve, CManifolds::CloseFloatValve, 48,
       &Manifold.FloatValveOpen, nullptr, nullptr},
      {"inside BOP", CManifolds::InstallIbop, CManifolds::OpenIbop, CManifolds::CloseIbop, 55, &Manifold.IbopOpen,
       nullptr, nullptr},
      {"top-drive inside BOP", CManifolds::InstallTopDriveIbop, CManifolds::OpenTopDriveIbop,
       CManifolds::CloseTopDriveIbop, 70, &Manifold.TopDriveIbopOpen, nullptr, nullptr},
      {"safety valve, trip position", CManifolds::InstallSafetyValve_TripMode, CManifolds::OpenSafetyValve_TripMode,
       CManifolds::CloseSafetyValve_TripMode, 54, &Manifold.SafetyValveOpen, &lamps.OpenSafetyValveLed,
       &lamps.CloseSafetyValveLed},
      {"safety valve, top-drive position", CManifolds::InstallSafetyValve_TopDrive,
       CManifolds::OpenSafetyValve_TopDrive, CManifolds::CloseSafetyValve_TopDrive, 54, &Manifold.SafetyValveOpen,
       &lamps.OpenSafetyValveLed, &lamps.CloseSafetyValveLed},
      // Start-up fits this one; shut it and take it off the kelly first.
      {"safety valve, kelly position", CManifolds::InstallSafetyValve_KellyMode,
       CManifolds::OpenSafetyValve_KellyMode, CManifolds::CloseSafetyValve_KellyMode, 56, &Manifold.SafetyValveOpen,
       &lamps.OpenSafetyValveLed, &lamps.CloseSafetyValveLed,
       [] {
         // The valve must be shut first: closing works only while it is fitted, and removal leaves
         // its word as it was. In the other order 56 would still read -1 when the loop expects 0.
         CManifolds::CloseSafetyValve_KellyMode();
         CManifolds::RemoveSafetyValve_KellyMode();
       }},
  };
  for (const Case& c : cases) {
    // Init alone is not enough between cases, because it leaves flags such as KellyCockInstalled
    // set from the case before.
    TestSupport::ResetAll();
    CManifolds::Pathfinding_Init();
    if (c.unfit) c.unfit();
    // The unfitting above marks the network too, so the mark is cleared after it.
    Manifold.ValvesChanged = false;
    // The earlier value is kept instead of expecting false. For the trip and top-drive positions
    // the shared flag is already true, because start-up opens the safety valve on the kelly.
    const bool openFlagBefore = c.openFlag->IsTrue();
    const std::int32_t openLampBefore = c.openLamp ? *c.openLamp : 0;
    const std::int32_t closeLampBefore = c.closeLamp ? *c.closeLamp : 0;
    c.open();
    EXPECT_EQ(Word(c.valve), 0) << c.name << " opened while not fitted";
    // The valve was shut already, so its word cannot show whether this call did anything; the
    // mark, the flag and the lamps below can.
    c.close();
    EXPECT_EQ(Word(c.valve), 0) << c.name << " closed while not fitted";
    EXPECT_FALSE(Changed()) << c.name;
    EXPECT_EQ(c.openFlag->IsTrue(), openFlagBefore) << c.name;
    if (c.openLamp) {
      EXPECT_EQ(*c.openLamp, openLampBefore) << c.name;
      EXPECT_EQ(*c.closeLamp, closeLampBefore) << c.name;
    }

    c.install();
    // Fitting also opens the valve, so a newly fitted element does not block the string.
    EXPECT_EQ(Word(c.valve), -1) << c.name << " fitted";
    EXPECT_TRUE(c.openFlag->IsTrue()) << c.name;
    Manifold.ValvesChanged = false;
    c.close();
    EXPECT_EQ(Word(c.valve), 0) << c.name << " closed";
    EXPECT_FALSE(c.openFlag->IsTrue()) << c.name;
    EXPECT_TRUE(Changed()) << c.name;
    if (c.openLamp) {
      // The two lamps are opposites while the valve is fitted: one lit, the other dark.
      EXPECT_EQ(*c.openLamp, 0) << c.name;
      EXPECT_EQ(*c.closeLamp, 1) << c.name;
    }
    Manifold.ValvesChanged = false;
    // Closing a shut valve stores the same word again and must not cause another search.
    c.close();
    EXPECT_FALSE(Changed()) << c.name << " closed twice";
    c.open();
    EXPECT_EQ(Word(c.valve), -1) << c.name << " reopened";
    if (c.openLamp) {
      EXPECT_EQ(*c.openLamp, 1) << c.name;
      EXPECT_EQ(*c.closeLamp, 0) << c.name;
    }
  }
}

// Every fitting on and off again, from a console whose fields all hold
// something else than the fitting writes: its flags, its valve and its lamps
// take the values they must, and no other field of the driller's console
// changes.
TEST_F(ValveOperations, FittingsSetTheirFlagsValvesAndLampsOnAndOff) {
  using DrillingConsole = CDrillingConsoleVariables::DrillingConsoleType;
  using Lamp = std::int32_t DrillingConsole::*;
  // Flags and lamps are given as pointers to members, so that one table entry can address the same
  // field in the live console and in the expected copy.
  struct Case {
    const char* name;
    void (*install)();
    void (*remove)();
    std::int32_t valve;
    Logical CManifolds::ManifoldType::*fitted;
    Logical CManifolds::ManifoldType::*open;
    Lamp fittedLamp;  // null: none
    Lamp openLamp;    // null: no open and close lamps
    Lamp closeLamp;
    // A safety valve that comes off open keeps the word -1 and its open flag, while the other
    // fittings are shut on removal.
    bool removeCloses;  // false: comes off as it was (the safety valves)
  };
  using M = CManifolds::ManifoldType;
  using D = DrillingConsole;
  // The two inside BOPs and the float valve have no open and close lamps, and the last two rows
  // have no lamp at all, so for them the console must stay exactly as it was filled.
  const Case cases[] = {
      {"safety valve, kelly position", CManifolds::InstallSafetyValve_KellyMode,
       CManifolds::RemoveSafetyValve_KellyMode, 56, &M::SafetyValveInstalled_KellyMode, &M::SafetyValveOpen,
       &D::IRSafetyValveLed, &D::OpenSafetyValveLed, &D::CloseSafetyValveLed, false},
      {"safety valve, trip position", CManifolds::InstallSafetyValve_TripMode, CManifolds::RemoveSafetyValve_TripMode,
       54, &M::SafetyValveInstalled_TripMode, &M::SafetyValveOpen, &D::IRSafetyValveLed, &D::OpenSafetyValveLed,
       &D::CloseSafetyValveLed, false},
      {"safety valve, top-drive position", CManifolds::InstallSafetyValve_TopDrive,
       CManifolds::RemoveSafetyValve_TopDrive, 54, &M::SafetyValveInstalled_TopDrive, &M::SafetyValveOpen,
       &D::IRSafetyValveLed, &D::OpenSafetyValveLed, &D::CloseSafetyValveLed, false},
      {"inside BOP", CManifolds::InstallIbop, CManifolds::RemoveIbop, 55, &M::IbopInstalled, &M::IbopOpen,
       &D::IRIBopLed, nullptr, nullptr, true},
      {"kelly cock", CManifolds::InstallKellyCock, CManifolds::RemoveKellyCock, 68, &M::KellyCockInstalled,
       &M::KellyCockOpen, nullptr, &D::OpenKellyCockLed, &D::CloseKellyCockLed, true},
      {"top-drive inside BOP", CManifolds::InstallTopDriveIbop, CManifolds::RemoveTopDriveIbop, 70,
       &M::TopDriveIbopInstalled, &M::TopDriveIbopOpen, nullptr, nullptr, nullptr, true},
      {"float valve", CManifolds::InstallFloatValve, CManifolds::RemoveFloatValve, 48, &M::FloatValveInstalled,
       &M::FloatValveOpen, nullptr, nullptr, nullptr, true},
  };
  DrillingConsole& console = data.Equipments.Drilling;
  auto expectConsole = [&](const DrillingConsole& want, const std::string& when) {
    // Comparing the whole console byte by byte also covers fields that no row names, including any
    // added later.
    EXPECT_EQ(std::memcmp(&console, &want, sizeof console), 0) << when << ": a console field it must not write";
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::ResetAll();
    CManifolds::Pathfinding_Init();
    // The filling has to come after Init, which lights safety valve lamps itself. Otherwise those
    // fields would already hold the values that fitting writes, and a missing write would pass.
    TestSupport::FillNonZero();
    // The expected console is a copy taken before the fitting, in which just the lamps of this row
    // are then changed.
    DrillingConsole want = console;
    if (c.fittedLamp) want.*c.fittedLamp = 1;
    if (c.openLamp) {
      want.*c.openLamp = 1;
      want.*c.closeLamp = 0;
    }
    c.install();
    EXPECT_TRUE((Manifold.*c.fitted).IsTrue());
    EXPECT_TRUE((Manifold.*c.open).IsTrue());
    EXPECT_EQ(Word(c.valve), -1);
    expectConsole(want, "fitted");

    // Lamps lit the other way, so that the removal's resets show.
    if (c.openLamp) console.*c.closeLamp = want.*c.closeLamp = 1;
    if (c.fittedLamp) want.*c.fittedLamp = 0;
    // Removal darkens both lamps, whether or not the valve itself was shut: a fitting that is not
    // there shows neither open nor closed.
    if (c.openLamp) want.*c.openLamp = want.*c.closeLamp = 0;
    c.remove();
    EXPECT_FALSE((Manifold.*c.fitted).IsTrue());
    // For the safety valves removeCloses is false, so the flag must still be true here and the
    // word below must still be -1.
    EXPECT_EQ((Manifold.*c.open).IsTrue(), !c.removeCloses);
    EXPECT_EQ(Word(c.valve), c.removeCloses ? 0 : -1);
    expectConsole(want, "taken off");
  }
}

// The inside BOP and the kelly cock are shut by their removal, in contrast to the safety valve
// that follows.
TEST_F(ValveOperations, FittedLampsAndTheSafetyValveKeepsItsState) {
  auto& lamps = data.Equipments.Drilling;
  CManifolds::InstallIbop();
  EXPECT_EQ(lamps.IRIBopLed, 1);
  EXPECT_TRUE(Manifold.IbopInstalled.IsTrue());
  CManifolds::RemoveIbop();
  EXPECT_EQ(lamps.IRIBopLed, 0);
  EXPECT_EQ(Word(55), 0);
  EXPECT_FALSE(Manifold.IbopOpen.IsTrue());

  CManifolds::InstallKellyCock();
  CManifolds::RemoveKellyCock();
  EXPECT_EQ(Word(68), 0);
  EXPECT_EQ(lamps.OpenKellyCockLed, 0);
  EXPECT_EQ(lamps.CloseKellyCockLed, 0);

  // The safety valve comes off the kelly still open; only its lamps go dark.
  CManifolds::RemoveSafetyValve_KellyMode();
  EXPECT_FALSE(Manifold.SafetyValveInstalled_KellyMode.IsTrue());
  EXPECT_EQ(Word(56), -1);
  EXPECT_TRUE(Manifold.SafetyValveOpen.IsTrue());
  EXPECT_EQ(lamps.IRSafetyValveLed, 0);
  EXPECT_EQ(lamps.OpenSafetyValveLed, 0);
  EXPECT_EQ(lamps.CloseSafetyValveLed, 0);

  // Fitting in the trip position does not clear the kelly position, and the
  // top-drive inside BOP is taken off whenever the kelly valve goes on.
  CManifolds::InstallTopDriveIbop();
  CManifolds::InstallSafetyValve_TripMode();
  CManifolds::InstallSafetyValve_KellyMode();
  EXPECT_TRUE(Manifold.SafetyValveInstalled_TripMode.IsTrue());
  EXPECT_FALSE(Manifold.TopDriveIbopInstalled.IsTrue());
  // Taking the top-drive inside BOP off shuts valve 70, which its fitting had opened.
  EXPECT_EQ(Word(70), 0);
  EXPECT_EQ(lamps.IRSafetyValveLed, 1);
}

// A fitting taken off while closed leaves the string wired straight through;
// the finder must see the new link even though no valve moved.
TEST_F(ValveOperations, RewiringAloneMarksTheNetworkChanged) {
  CManifolds::InstallIbop();
  // With the valve already shut, removal has no word left to change, so the mark can only come
  // from the new links.
  CManifolds::CloseIbop();
  Manifold.ValvesChanged = false;
  CManifolds::RemoveIbop();
  EXPECT_TRUE(Changed());

  Manifold.ValvesChanged = false;
  // This valve keeps its word -1 on removal, so here too the mark comes from the links alone.
  CManifolds::RemoveSafetyValve_KellyMode();
  EXPECT_TRUE(Changed());

  // Nothing to re-wire and the valve already so: no search.
  Manifold.ValvesChanged = false;
  // The links are already as removal would leave them, so the second call finds nothing to do.
  // This differs from connecting the kelly, which marks the network every time.
  CManifolds::RemoveSafetyValve_KellyMode();
  EXPECT_FALSE(Changed()) << "safety valve removed twice";
  Manifold.ValvesChanged = false;
  CManifolds::RemoveIbop();
  EXPECT_FALSE(Changed()) << "inside BOP removed twice";
  CManifolds::InstallKellyCock();
  Manifold.ValvesChanged = false;
  CManifolds::InstallKellyCock();
  EXPECT_FALSE(Changed()) << "kelly cock fitted twice";

  CManifolds::Pathfinding_Init();
  LineUps::NormalCirculation();
  CManifolds::CloseFloatValve();
  // This search clears the mark while the float valve is shut. The search after the removal
  // therefore runs only if the removal itself sets the mark.
  CManifolds::Pathfinding_Step();
  CManifolds::RemoveFloatValve();
  CManifolds::Pathfinding_Step();
  const auto paths = OpenPaths();
  // This is the normal path from 82 to 79 without valve 48: with the float valve gone, 69 leads
  // straight to 79.
  EXPECT_NE(std::find(paths.begin(), paths.end(), Numbers{82, 16, 1, 9, 13, 68, 56, 69, 79}), paths.end());
}

TEST_F(ValveOperations, MiddleRamsCloseTheBoreWithThem) {
  // Both valves start shut, so the sequence gives a change, a repeat, a change and a repeat, and
  // only the first and third rounds may set the mark.
  for (bool state : {true, true, false, false}) {
    // Valve 69 can stand for both here, because nothing in this test moves 50 or 69 on its own.
    const bool wasOpen = Manifold.Elements(69).IsOpen.IsTrue();
    Manifold.ValvesChanged = false;
    CManifolds::ToggleMiddleRams(state);
    EXPECT_EQ(Word(50), state ? -1 : 0);
    EXPECT_EQ(Word(69), state ? -1 : 0);
    EXPECT_EQ(Changed(), wasOpen != state);
  }
}

// The panel may move the bore valve on its own; the rams then still move both
// valves, and a change of either one calls for a new search.
TEST_F(ValveOperations, MiddleRamsMarkTheNetworkWhenEitherValveMoves) {
  CManifolds::ChangeValve(69, true);  // rams shut, bore open
  Manifold.ValvesChanged = false;
  // Valve 69 is open already and only 50 moves, so a mark based on 69 alone would miss the change.
  CManifolds::ToggleMiddleRams(true);
  EXPECT_EQ(Word(50), -1);
  EXPECT_EQ(Word(69), -1);
  EXPECT_TRUE(Changed()) << "valve 50 opened";

  CManifolds::ChangeValve(69, false);  // rams open, bore shut
  Manifold.ValvesChanged = false;
  // The reverse case: 50 is open already and only 69 moves.
  CManifolds::ToggleMiddleRams(true);
  EXPECT_EQ(Word(69), -1);
  EXPECT_TRUE(Changed()) << "valve 69 opened";

  Manifold.ValvesChanged = false;
  CManifolds::ToggleMiddleRams(true);
  EXPECT_FALSE(Changed()) << "both already open";
}

// Normal circulation has eight open paths: among them the annulus through
// the preventers (79 to the bell nipple 80 and back, through 49 to 52) and
// the string bore (through 69). Closing the middle rams shuts both valves;
// opening the bore alone brings back the paths through the string; opening
// the rams must then bring back those through the annulus at the next search.
TEST_F(ValveOperations, OpeningTheMiddleRamsAgainFindsEveryPath) {
  CManifolds::Pathfinding_Init();
  LineUps::NormalCirculation();
  CManifolds::Pathfinding_Step();
  const auto normal = OpenPaths();
  ASSERT_EQ(normal.size(), 8u);

  // With 50 and 69 shut, the two paths between 79 and 80 and the two through the string are lost.
  // The paths from 71 to 82 and 83, from 80 to 71 and from 82 to 75 remain.
  CBopControlPanel::CloseMiddleRams();
  CManifolds::Pathfinding_Step();
  EXPECT_EQ(OpenPaths().size(), 4u);
  // The bore is opened on its own, which brings back the two string paths and makes six.
  CManifolds::ChangeValve(69, true);
  CManifolds::Pathfinding_Step();
  EXPECT_EQ(OpenPaths().size(), 6u);
  // Valve 69 is open by now, so opening the rams moves only 50, and that single change must be
  // enough to bring back the last two paths.
  CBopControlPanel::OpenMiddleRams();
  EXPECT_TRUE(Changed());
  CManifolds::Pathfinding_Step();
  EXPECT_EQ(OpenPaths(), normal);
}

TEST_F(ValveOperations, FillupHeadAndMudBox) {
  // As with the kelly, a second call marks the network again but adds no duplicate links.
  for (int i = 0; i < 2; ++i) {
    Manifold.ValvesChanged = false;
    CManifolds::ToggleFillupHead(true);
    EXPECT_TRUE(Changed());
    ExpectWiring({{14, {97, 57}}, {57, {14, 103}}, {103, {124, 57}}}, "fill-up head fitted");
    // Start-up already leaves 57 open, so the fill-up head needs only the links to let flow
    // through.
    EXPECT_EQ(Word(57), -1);
  }
  CManifolds::ToggleFillupHead(false);
  // The start-up row for 14 is 78, 97. After the head has been on and off, 78 stands last, because
  // it was removed and added again.
  ExpectWiring({{14, {97, 78}}, {57, {}}, {103, {124}}}, "fill-up head off");

  Manifold.ValvesChanged = false;
  // The mud box opens valve 53, which was shut at start-up.
  CManifolds::ToggleMudBox(true);
  EXPECT_EQ(Word(53), -1);
  EXPECT_TRUE(Changed());
}

}  // namespace
