/*
 * Puts the simulated front end through its request table: a code written to a signal must turn
 * into its answer once the set delay has passed. Each pair gets a fresh state and a new RigFloor,
 * then Write, Look and Read show when the answer lands. The second test holds one signal back,
 * counts the answers and checks the setters that write straight into the global data.
 */
#include <gtest/gtest.h>

#include "operations/RuleCases.h"
#include "support/FrontEndStandIn.h"
#include "support/StateFixture.h"

using namespace RuleCases;
using TestSupport::FrontEnd::AnswerTo;
using TestSupport::FrontEnd::RigFloor;
using TestSupport::FrontEnd::Signal;

namespace {

using OperationFrontEndStandInTest = TestSupport::StateTest;

TEST_F(OperationFrontEndStandInTest, AnswersEachRequestWithItsPair) {
  struct Pair {
    Signal signal;
    F field;
    std::int32_t request, answer;
  };
  // The answer is the request plus one, except that TdsTong 1 gives 0 and TdsBackupClamp 18 gives
  // 17.
  const Pair pairs[] = {
      {Signal::Tong, F::Tong, 1, 2},          {Signal::Tong, F::Tong, 3, 4},
      {Signal::Slips, F::Slips, 1, 2},        {Signal::Slips, F::Slips, 3, 4},
      {Signal::Swing, F::Swing, 22, 23},      {Signal::Swing, F::Swing, 24, 25},
      {Signal::Swing, F::Swing, 26, 27},      {Signal::Elevator, F::Elevator, 14, 15},
      {Signal::Elevator, F::Elevator, 16, 17}, {Signal::Elevator, F::Elevator, 18, 19},
      {Signal::Elevator, F::Elevator, 20, 21}, {Signal::Elevator, F::Elevator, 22, 23},
      {Signal::Elevator, F::Elevator, 24, 25}, {Signal::TdsSpine, F::TdsSpine, 13, 14},
      {Signal::TdsSpine, F::TdsSpine, 15, 16}, {Signal::TdsTong, F::TdsTong, 1, 0},
      {Signal::TdsTong, F::TdsTong, 2, 3},    {Signal::TdsBackupClamp, F::Clamp, 18, 17},
      {Signal::TdsBackupClamp, F::Clamp, 19, 20}, {Signal::TdsSwing, F::TdsSwing, 6, 7},
      {Signal::TdsSwing, F::TdsSwing, 8, 9},  {Signal::TdsSwing, F::TdsSwing, 10, 11},
  };
  for (const Pair& p : pairs) {
    EXPECT_EQ(AnswerTo(p.signal, p.request), p.answer);
    Fresh(0);
    Write(p.field, p.request);
    RigFloor floor;
    floor.SetDelay(1);
    // With a delay of 1, Tong request 1 still reads 1 after the first look, 2 after the second and
    // 2 after the third.
    floor.Look();
    EXPECT_EQ(Read(p.field), p.request) << "answered before the delay";
    floor.Look();
    EXPECT_EQ(Read(p.field), p.answer);
    floor.Look();
    EXPECT_EQ(Read(p.field), p.answer) << "an answer is no request";
  }
  // Answers and idle codes are left alone.
  EXPECT_EQ(AnswerTo(Signal::Tong, 0), TestSupport::FrontEnd::NoRequest);
  EXPECT_EQ(AnswerTo(Signal::TdsTong, 0), TestSupport::FrontEnd::NoRequest);
  EXPECT_EQ(AnswerTo(Signal::Elevator, 13), TestSupport::FrontEnd::NoRequest);
}

TEST_F(OperationFrontEndStandInTest, WithholdsAndCountsTheRack) {
  Write(F::Tong, 3);
  Write(F::Slips, 1);
  Write(F::CommonStandRack, 12);
  RigFloor floor;
  floor.Withhold(Signal::Tong);
  // Five looks make one answer, the one for Slips: the withheld Tong is not counted, nor is the
  // stand count carried over from CommonStandRack.
  for (int i = 0; i < 5; ++i) floor.Look();
  EXPECT_EQ(Read(F::Tong), 3);
  EXPECT_EQ(Read(F::Slips), 2);
  EXPECT_EQ(Read(F::StandRack), 12);
  EXPECT_EQ(floor.Answers(), 1);
  // A withheld request stays pending, so once released it is answered by the next look.
  floor.Withhold(Signal::Tong, false);
  floor.Look();
  EXPECT_EQ(Read(F::Tong), 4);

  RigFloor::SetSwingTarget(25);
  RigFloor::SetSlipsTarget(2);
  RigFloor::SetHookSnapshot(66.5f);
  EXPECT_EQ(data.State.unitySignals.SwingTarget, 25);
  EXPECT_EQ(data.State.unitySignals.SlipsTarget, 2);
  EXPECT_EQ(data.Equipments.Hook.HookHeight_S, 66.5f);
}

}  // namespace
