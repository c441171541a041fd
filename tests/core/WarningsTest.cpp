// Warning flags: raised and cleared by their lowest bit; the pop-off clearers
// of mud pumps 1 and 2 close their pop-off valves on a true-to-false change.
#include <gtest/gtest.h>

#include "core/CWarnings.h"
#include "core/Simulator.h"
#include "core/SimulationVariables.h"
#include "network/CManifolds.h"
#include "support/StateFixture.h"

namespace {

using WarningsTest = TestSupport::StateTest;

// Ties a flag to its two routines. The pointer to member lets one loop reach any flag as
// data.Warnings.*f.flag.
struct FlagRoutines {
  const char* name;
  Logical WarningsType::*flag;
  void (*activate)();
  void (*deactivate)();
};

// The flag list macro expands the row macro once per flag; Blowout becomes its name as text,
// &WarningsType::Blowout, Activate_Blowout and Deactivate_Blowout. A flag added to that list is
// thus tested without touching this file, provided both routines exist.
std::vector<FlagRoutines> AllFlags() {
  return {
#define TORVIK_FLAG_ROW(n) {#n, &WarningsType::n, CWarnings::Activate_##n, CWarnings::Deactivate_##n},
      TORVIK_WARNING_FLAGS(TORVIK_FLAG_ROW)
#undef TORVIK_FLAG_ROW
  };
}

// Start word -> word after activation, word after deactivation.
struct WordCase {
  std::int32_t start, afterActivate, afterDeactivate;
};
// Odd and even words other than -1 and 0 tell a skipped write from a real one: activation writes
// -1 only over a false word, deactivation writes 0 only over a true one.
constexpr WordCase kWordCases[] = {
    {0, -1, 0},   // false
    {-1, -1, 0},  // true
    {1, 1, 0},    // odd: true, left as it is by the activation
    {2, -1, 2},   // even: false, left as it is by the deactivation
};

TEST_F(WarningsTest, EveryFlagByLowestBit) {
  for (const FlagRoutines& f : AllFlags()) {
    for (const WordCase& c : kWordCases) {
      SCOPED_TRACE(std::string(f.name) + " start " + std::to_string(c.start));
      data.Warnings.*f.flag = Logical::FromWord(c.start);
      f.activate();
      EXPECT_EQ((data.Warnings.*f.flag).word, c.afterActivate);
      // The start word is put back because the activation may have changed it; otherwise the case
      // starting at 2 would be deactivated from -1 and end at 0.
      data.Warnings.*f.flag = Logical::FromWord(c.start);
      f.deactivate();
      EXPECT_EQ((data.Warnings.*f.flag).word, c.afterDeactivate);
    }
  }
}

TEST_F(WarningsTest, EachRoutineTouchesOnlyItsFlag) {
  for (const FlagRoutines& f : AllFlags()) {
    SCOPED_TRACE(f.name);
    data.Warnings = WarningsType{};
    f.activate();
    // Comparing the pointers to member picks out the one flag that may be true.
    for (const FlagRoutines& other : AllFlags())
      EXPECT_EQ((data.Warnings.*other.flag).IsTrue(), other.flag == f.flag) << other.name;
  }
}

TEST_F(WarningsTest, PopOffClearersCloseTheirValveOnlyOnTrueToFalse) {
  struct Row {
    const char* name;
    Logical WarningsType::*flag;
    void (*deactivate)();
    // With 0 no id in the loops below matches, so all three valves are expected to stay open and
    // the network unmarked.
    int valve;  // 0: no valve
  };
  const Row rows[] = {
      {"pump 1", &WarningsType::Pump1PopOffValveBlown, CWarnings::Deactivate_Pump1PopOffValveBlown, 65},
      {"pump 2", &WarningsType::Pump2PopOffValveBlown, CWarnings::Deactivate_Pump2PopOffValveBlown, 66},
      {"cement pump", &WarningsType::Pump3PopOffValveBlown, CWarnings::Deactivate_Pump3PopOffValveBlown, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Reopened for each row, since the row before may have closed one.
    for (int v : {65, 66, 67}) CManifolds::Manifold.Elements(v).IsOpen = true;

    // Already false: no valve moves and the network is not marked changed.
    CManifolds::Manifold.ValvesChanged = false;
    // Only the change from true to false may act, so a repeated clear must not close a valve that
    // was reopened in the meantime.
    data.Warnings.*r.flag = false;
    r.deactivate();
    for (int v : {65, 66, 67}) EXPECT_EQ(CManifolds::Manifold.Elements(v).IsOpen.word, -1) << v;
    EXPECT_FALSE(CManifolds::Manifold.ValvesChanged.IsTrue());

    // True to false: exactly its own valve closes.
    data.Warnings.*r.flag = true;
    r.deactivate();
    EXPECT_EQ((data.Warnings.*r.flag).word, 0);
    for (int v : {65, 66, 67}) EXPECT_EQ(CManifolds::Manifold.Elements(v).IsOpen.word, v == r.valve ? 0 : -1) << v;
    // ValvesChanged was still false after the first call, so a true value here comes from the
    // second call alone.
    EXPECT_EQ(CManifolds::Manifold.ValvesChanged.IsTrue(), r.valve != 0);
  }
}

TEST_F(WarningsTest, DocumentShowsRaisedFlag) {
  CWarnings::Activate_Blowout();
  // A second activation finds the flag already true and leaves the word at -1.
  CWarnings::Activate_Blowout();
  EXPECT_EQ(data.Warnings.Blowout.word, -1);
  data.Warnings.CrownCollision = Logical::FromWord(2);  // even word: false
  data.Warnings.FloorCollision = Logical::FromWord(1);
  JsonDocument::Json root = JsonDocument::Json::object();
  Simulator::WarningsToJson(root);
  // The order counts: the keys are gathered in document order and compared as a list, so a
  // reordered, missing or extra flag fails.
  const std::vector<std::string> names = {
      "PumpWithKellyDisconnected", "PumpWithTopdriveDisconnected", "Pump1PopOffValveBlown", "Pump1Failure",
      "Pump2PopOffValveBlown", "Pump2Failure", "Pump3PopOffValveBlown", "Pump3Failure", "DrawworksGearsAbuse",
      "RotaryGearsAbuse", "HoistLineBreak", "PartedDrillString", "ActiveTankOverflow", "ActiveTankUnderVolume",
      "TripTankOverflow", "DrillPipeTwistOff", "DrillPipeParted", "TripWithSlipsSet", "Blowout",
      "UndergroundBlowout", "MaximumWellDepthExceeded", "CrownCollision", "FloorCollision",
      "TopdriveRotaryTableConfilict"};
  std::vector<std::string> keys;
  for (auto it = root["Warnings"].begin(); it != root["Warnings"].end(); ++it) {
    keys.push_back(it.key());
    // Asserted before the value is read, because get<bool> throws on any other type. It also rules
    // out flags written as integer words.
    ASSERT_TRUE(it.value().is_boolean()) << it.key();
    EXPECT_EQ(it.value().get<bool>(), it.key() == "Blowout" || it.key() == "FloorCollision") << it.key();
  }
  EXPECT_EQ(keys, names);
}

}  // namespace
