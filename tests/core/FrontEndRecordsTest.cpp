// Front-end records: accessors and their C-linkage twins share storage,
// logical words pass unchanged, null addresses are ignored.
#include <cstdint>
#include <gtest/gtest.h>

#include <xmmintrin.h>

#include "core/CLinkage.h"
#include "core/CScaleRange.h"
#include "core/FrontEndRecords.h"
#include "support/FrontEndStandIn.h"
#include "support/StateFixture.h"

namespace {

using FrontEndRecordsTest = TestSupport::StateTest;
namespace O = CUnityOutputs;

// Samples both routes to the outputs, the namespace accessors and the _WN functions, and one
// getter each from CCommon and CUnityInputs.
TEST_F(FrontEndRecordsTest, StartAtZero) {
  EXPECT_EQ(O::GetRotaryRpm(), 0.0);
  EXPECT_EQ(GetFlowRate_WN(), 0.0);
  EXPECT_EQ(Get_FlowFromKelly_WN(), 0.0f);
  EXPECT_FALSE(O::Get_FlowPipeDisconnect().IsTrue());
  EXPECT_EQ(GetKellyHoseVibrationRate_WN(), 0.0);
  EXPECT_EQ(CCommon::GetStandRack(), 0);
  EXPECT_FALSE(CUnityInputs::Get_TdsStemIn().IsTrue());
}

TEST_F(FrontEndRecordsTest, RealOutputsShareStorageBothWays) {
  struct Row {
    const char* name;
    // The two setters differ in how they take the value: directly here, by address in the _WN
    // twin, which is why only the twin has a null case.
    void (*set)(double);
    double (*get)();
    void (*setWN)(const double*);
    double (*getWN)();
  };
  const Row rows[] = {
      {"BlowoutFromStringPercent", O::Set_BlowoutFromStringPercent, O::GetBlowoutFromStringPercent,
       Set_BlowoutFromStringPercent_WN, GetBlowoutFromStringPercent_WN},
      {"Pedal", O::Set_Pedal, O::GetPedal, Set_Pedal_WN, GetPedal_WN},
      {"FlowRate", O::Set_FlowRate, O::GetFlowRate, Set_FlowRate_WN, GetFlowRate_WN},
      {"RotaryRpm", O::Set_RotaryRpm, O::GetRotaryRpm, Set_RotaryRpm_WN, GetRotaryRpm_WN},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Writes by one route and reads by the other, then the reverse. The second value differs from
    // the first, so a _WN setter that did nothing would leave 12.5 and be noticed.
    r.set(12.5);
    EXPECT_EQ(r.getWN(), 12.5);
    const double v = -3.25;
    r.setWN(&v);
    EXPECT_EQ(r.get(), -3.25);
    // A null address must leave the stored value alone, not reset it to zero.
    r.setWN(nullptr);
    EXPECT_EQ(r.get(), -3.25);
  }
  for (const Row& r : rows) EXPECT_EQ(r.get(), -3.25) << r.name << " overwritten by another setter";
}

TEST_F(FrontEndRecordsTest, SinglePrecisionOutputsShareStorage) {
  O::Set_FlowFromKelly(100.0f);
  EXPECT_EQ(Get_FlowFromKelly_WN(), 100.0f);
  // 0.1f is compared exactly, which holds because the value stays in single precision from setter
  // to getter.
  const float v = 0.1f;
  Set_FlowFromFillupHead_WN(&v);
  EXPECT_EQ(O::Get_FlowFromFillupHead(), 0.1f);
  Set_FlowFromKelly_WN(nullptr);
  EXPECT_EQ(O::Get_FlowFromKelly(), 100.0f);
}

TEST_F(FrontEndRecordsTest, LogicalOutputsKeepTheWord) {
  struct Row {
    const char* name;
    void (*set)(Logical);
    Logical (*get)();
    // The _WN twins carry the logical as a plain 32-bit word, so the test can send words that a
    // bool could never produce.
    void (*setWN)(const std::int32_t*);
    std::int32_t (*getWN)();
  };
  const Row rows[] = {
      {"BlowoutFromString", O::Set_BlowoutFromString, O::Get_BlowoutFromString, Set_BlowoutFromString_WN,
       Get_BlowoutFromString_WN},
      {"BlowoutFromAnnular", O::Set_BlowoutFromAnnular, O::Get_BlowoutFromAnnular, Set_BlowoutFromAnnular_WN,
       Get_BlowoutFromAnnular_WN},
      {"FlowFromReturnLine", O::Set_FlowFromReturnLine, O::Get_FlowFromReturnLine, Set_FlowFromReturnLine_WN,
       Get_FlowFromReturnLine_WN},
      {"FlowKellyDisconnect", O::Set_FlowKellyDisconnect, O::Get_FlowKellyDisconnect, Set_FlowKellyDisconnect_WN,
       Get_FlowKellyDisconnect_WN},
      {"FlowPipeDisconnect", O::Set_FlowPipeDisconnect, O::Get_FlowPipeDisconnect, Set_FlowPipeDisconnect_WN,
       Get_FlowPipeDisconnect_WN},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The bool converts to a Logical whose word is -1, not 1.
    r.set(true);
    EXPECT_EQ(r.getWN(), -1);
    // The word 1 must come back as 1 and not be normalised to -1, although both stand for true.
    const std::int32_t odd = 1;
    r.setWN(&odd);
    EXPECT_EQ(r.get().word, 1);
    EXPECT_TRUE(r.get().IsTrue());
    // 2 is nonzero and yet not true, so code that tests the word against zero would get a
    // different answer from IsTrue.
    const std::int32_t even = 2;
    r.setWN(&even);
    EXPECT_FALSE(r.get().IsTrue());
    // Null leaves the word at 2 from the step before.
    r.setWN(nullptr);
    EXPECT_EQ(r.getWN(), 2);
  }
}

TEST_F(FrontEndRecordsTest, ScaleRangeAndKellyHoseVibration) {
  struct Row {
    float value, expect;
  };
  // The arguments after the value are the target range, then the source range: 60 is halfway
  // through 0 to 120 and so becomes 5 in 0 to 10. Input outside the source range is extrapolated,
  // not clamped: -12 gives -1.
  for (Row r : {Row{60, 5}, Row{0, 0}, Row{120, 10}, Row{-12, -1}})
    EXPECT_EQ(CScaleRange::ScaleRange(r.value, 0, 10, 0, 120), r.expect) << r.value;
  // A target range that does not start at 0 shows that its lower end is added: half of the span of
  // 100, plus 100, is 150.
  EXPECT_EQ(CScaleRange::ScaleRange(5, 100, 200, 0, 10), 150.0f);
  // The result is left in the record, where both getters must find the same 5.0.
  O::Calc_KellyHoseVibrationRate(30.0, 90.0);
  EXPECT_EQ(O::GetKellyHoseVibrationRate(), 5.0);
  EXPECT_EQ(GetKellyHoseVibrationRate_WN(), 5.0);
}

TEST_F(FrontEndRecordsTest, SoundsStoreTheWordPassed) {
  CSounds::SetSoundMP1(Logical(true));
  CSounds::SetSoundMP2(true);  // a bool still stores -1, never 1
  // A plain integer is stored as it is, so 100 arrives as 100 and is not reduced to a logical
  // word.
  CSounds::SetSoundGasThroughChoke(100);
  CSounds::SetSoundElectricPump(Logical::FromWord(1));
  CSounds::SetSoundDwBrake(Logical(false));
  const CSounds::SoundsType s = TestSupport::FrontEnd::ReadSounds();
  EXPECT_EQ(s.MP1, -1);
  EXPECT_EQ(s.MP2, -1);
  EXPECT_EQ(s.GasThroughChoke, 100);
  EXPECT_EQ(s.ElectricPump, 1);
  EXPECT_EQ(s.DwBrake, 0);
  EXPECT_EQ(s.MP3, 0);
}

TEST_F(FrontEndRecordsTest, SceneFactsReachTheirGetters) {
  struct Row {
    const char* name;
    // A pointer to member lets each row name its own flag, both to set it and to recognise its own
    // row in the inner loop.
    bool TestSupport::SceneFacts::*fact;
    Logical (*get)();
  };
  namespace I = CUnityInputs;
  using F = TestSupport::SceneFacts;
  const Row rows[] = {
      {"ElevatorConnectionPossible", &F::ElevatorConnectionPossible, I::Get_ElevatorConnectionPossible},
      {"JointConnectionPossible", &F::JointConnectionPossible, I::Get_JointConnectionPossible},
      {"IsKellyBushingSetInTable", &F::IsKellyBushingSetInTable, I::Get_IsKellyBushingSetInTable},
      {"ElevatorPickup", &F::ElevatorPickup, I::Get_ElevatorPickup},
      {"NearFloorPosition", &F::NearFloorPosition, I::Get_NearFloorPosition},
      {"SingleSetInMouseHole", &F::SingleSetInMouseHole, I::Get_SingleSetInMouseHole},
      {"TdsConnectionPossible", &F::TdsConnectionPossible, I::Get_TdsConnectionPossible},
      {"TdsStemIn", &F::TdsStemIn, I::Get_TdsStemIn},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // A new object for each row clears the flag of the row before, so exactly one fact is true at
    // a time.
    TestSupport::SceneFacts facts;
    facts.*r.fact = true;
    TestSupport::FrontEnd::SetFacts(facts);
    // Checks all eight getters for each fact: the matching one must give -1 and the others 0. A
    // getter wired to the wrong fact therefore fails in two rounds.
    for (const Row& other : rows) EXPECT_EQ(other.get().word, other.fact == r.fact ? -1 : 0) << other.name;
  }
  // Setting through the accessor keeps the word 1, whereas a fact set from a bool above arrives as
  // -1.
  I::Set_NearFloorPosition(Logical::FromWord(1));
  EXPECT_EQ(I::Get_NearFloorPosition().word, 1);
}

TEST_F(FrontEndRecordsTest, StandRackAndSignals) {
  CCommon::SetStandRack(4);
  // Repeating the call must leave 4, because the setter replaces the value and does not add to it.
  CCommon::SetStandRack(4);
  EXPECT_EQ(CCommon::GetStandRack(), 4);
  std::int32_t (*signals[])() = {GetSignal1, GetSignal2, GetSignal3, GetSignal4, GetSignal5,
                                 GetSignal6, GetSignal7, GetSignal8, GetSignal9, GetSignal10};
  for (auto s : signals) EXPECT_EQ(s(), 0);
}

// The test program starts like the shipped one: denormals flushed and ignored.
TEST(FloatingPointTest, FlushToZeroAndDenormalsAreZeroAreSet) {
  // 0x8000 is the flush-to-zero bit of the SSE control register and 0x0040 the denormals-are-zero
  // bit; comparing with the full mask requires both.
  EXPECT_EQ(_mm_getcsr() & 0x8040u, 0x8040u);
  // volatile keeps the multiplication at run time, since a product folded by the compiler would
  // not depend on the register. 1e-38f is already below the smallest normal float, about 1.18e-38.
  volatile float tiny = 1e-38f;
  // Without the two modes the product, about 1e-41, would still be a nonzero denormal.
  EXPECT_EQ(tiny * 1e-3f, 0.0f);
}

}  // namespace
