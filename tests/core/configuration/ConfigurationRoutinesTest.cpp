// The list setters, the student-station mud setters and the pump valves.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/SimulationVariables.h"
#include "core/configuration/CPumps.h"
#include "core/configuration/MudPropertiesModule.h"
#include "network/CManifolds.h"
#include "support/StateFixture.h"

using JsonDocument::Json;

namespace {

using ConfigurationListTest = TestSupport::StateTest;

// The list is resized in place from 2 to 3, then to 1, then to -4. After each step the count, the
// storage size and the surviving elements must agree, since callers index from 1 up to the count.
TEST_F(ConfigurationListTest, SetCountKeepsStorageEqualToCountAndKeepsElements) {
  auto& s = data.Configuration.StringConfiguration;
  s.SetItemCount(2);
  s.StringConfigurationItems(1).ComponentLength = 1.0;
  s.StringConfigurationItems(2).ComponentLength = 2.0;
  s.SetItemCount(3);
  EXPECT_EQ(s.ItemCount, 3);
  EXPECT_EQ(s.StringConfigurationItems.Size(), 3);
  EXPECT_EQ(s.StringConfigurationItems(2).ComponentLength, 2.0);
  EXPECT_EQ(s.StringConfigurationItems(3).ComponentLength, 0.0);

  // A new component's grade is one blank, and is written so.
  Json parent = Json::object();
  CStringConfiguration::StringConfigurationToJson(parent);
  // JSON arrays count from 0 while the list counts from 1, so index 2 here is component 3, the one
  // added by the last resize.
  EXPECT_EQ(parent["StringConfiguration"]["StringConfigurationItems"][2]["Grade"], " ");

  s.SetItemCount(1);
  EXPECT_EQ(s.StringConfigurationItems.Size(), 1);
  EXPECT_EQ(s.StringConfigurationItems(1).ComponentLength, 1.0);

  // A negative count is stored as 0 and releases the storage, so the list ends up unallocated.
  s.SetItemCount(-4);
  EXPECT_EQ(s.ItemCount, 0);
  EXPECT_FALSE(s.StringConfigurationItems.IsAllocated());

  auto& f = data.Configuration.Formations;
  f.SetCount(2);
  // Writing through the list's own call operator and reading through Layers shows that both reach
  // the same element.
  f(2).Top = 5000.0;
  EXPECT_EQ(f.Layers.Size(), 2);
  EXPECT_EQ(f.Layers(2).Top, 5000.0);
  auto& p = data.Configuration.Path;
  p.SetItemCount(1);
  // Path holds two lists with separate sizes: setting the data points to 2 must leave the single
  // item alone.
  p.SetDataPointCount(2);
  EXPECT_EQ(p.Items.Size(), 1);
  EXPECT_EQ(p.DataPoints.Size(), 2);
}

using StudentStationTest = TestSupport::StateTest;

TEST_F(StudentStationTest, SettersStoreOnlyChangesAndTreatNaNAsAChange) {
  auto& m = data.Configuration.Mud;
  // Each row ties a setter to the field it must write and to that field's JSON name, so one loop
  // body covers all four.
  struct Setter {
    void (*set)(double);
    double* field;
    const char* key;
  };
  const Setter setters[] = {
      {MudPropertiesModule::Set_ActiveMudVolume_StudentStation, &m.ActiveMudVolume, "ActiveMudVolume"},
      {MudPropertiesModule::Set_ActiveDensity_StudentStation, &m.ActiveDensity, "ActiveDensity"},
      {MudPropertiesModule::Set_ReserveMudVolume_StudentStation, &m.ReserveMudVolume, "ReserveMudVolume"},
      {MudPropertiesModule::Set_ReserveDensity_StudentStation, &m.ReserveDensity, "ReserveDensity"}};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Setter& s : setters) {
    SCOPED_TRACE(s.key);
    // -0.0 equals the stored 0.0, so nothing is stored and the sign stays.
    s.set(-0.0);
    // An equality check could not tell -0.0 from 0.0, so the sign bit is what shows whether the
    // setter wrote.
    EXPECT_FALSE(std::signbit(*s.field));
    // An active tank of 21000 gal comes back as 500 bbl.
    s.set(21000.0 / 42.0);
    EXPECT_EQ(*s.field, 500.0);
    s.set(nan);
    EXPECT_TRUE(std::isnan(*s.field));

    Json parent = Json::object();
    MudPropertiesModule::MudPropertiesToJson(parent);
    // NaN has no JSON number form, so the serialiser must put null under the key.
    EXPECT_TRUE(parent["Mud"][s.key].is_null());

    s.set(nan);
    EXPECT_TRUE(std::isnan(*s.field));
    // Leaving NaN is the delicate case. A test such as |new - old| > 0 is false when old is NaN
    // and would leave the field stuck, whereas new != old is true and stores 10.0.
    s.set(10.0);
    EXPECT_EQ(*s.field, 10.0);
  }
  // Start values of the tanks are not the setters' business.
  EXPECT_EQ(m.ActiveMudVolumeGal, 0.0);
}

using PumpValveTest = TestSupport::StateTest;

TEST_F(PumpValveTest, EachRoutineSwitchesItsDischargeValveOnce) {
  struct Case {
    void (*open)();
    void (*close)();
    int valve;
  };
  const Case cases[] = {{CPumps::OpenPump1, CPumps::ClosePump1, 16},
                        {CPumps::OpenPump2, CPumps::ClosePump2, 17},
                        {CPumps::OpenCementPump, CPumps::CloseCementPump, 18}};
  auto& net = CManifolds::Manifold;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.valve);
    // Each case needs closed valves and a cleared change flag; otherwise the previous pump's
    // switching would show up in this one.
    TestSupport::ResetAll();
    // Closing a closed valve changes nothing.
    k.close();
    EXPECT_FALSE(net.ValvesChanged.IsTrue());

    k.open();
    // An open valve holds the word -1 and a closed one 0, so the raw word is compared as well as
    // the flag.
    EXPECT_EQ(net.Elements(k.valve).IsOpen.word, -1);
    EXPECT_TRUE(net.ValvesChanged.IsTrue());
    // Looking at the other two discharge valves catches a routine that switches its own valve and
    // a neighbour's.
    for (int other = 16; other <= 18; ++other) {
      if (other != k.valve) {
        EXPECT_EQ(net.Elements(other).IsOpen.word, 0) << other;
      }
    }

    // A second open finds the valve open and leaves the network unchanged.
    net.ValvesChanged = false;
    k.open();
    EXPECT_FALSE(net.ValvesChanged.IsTrue());

    k.close();
    EXPECT_EQ(net.Elements(k.valve).IsOpen.word, 0);
    EXPECT_TRUE(net.ValvesChanged.IsTrue());
  }
}

}  // namespace
