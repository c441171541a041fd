/*
 * Puts the BOP model on a loaded, lined-up and initialised rig, then works one function at a time
 * by its panel lever while the whole set of BOP components ticks. The end of a stroke is read from
 * the Done flag of the function's group, which is 1 at rest.
 */
#include "support/BopFunctionFixture.h"

#include "core/Simulator.h"
#include "support/BopSupport.h"
#include "support/ReferenceRig.h"

namespace BopSupport {

void BopFunctionTest::SetUp() {
  TestSupport::StateTest::SetUp();
  ReferenceRig::Load();
  PanelLineUp();
  // The string and the pump failure are written after the inits, so nothing the inits set can
  // replace them.
  Simulator::Init_Modules();
  StringBody5In();
  data.State.BOP.BopProblems_AccumulatorPumpFail = 1;
}

double& BopFunctionTest::Lever(std::int32_t record) {
  auto& panel = data.Equipments.BopControl;
  switch (record) {
    case BOP::AnnularRecord: return panel.AnnularValve;
    case BOP::UpperRamsRecord: return panel.UpperRamsValve;
    case BOP::LowerRamsRecord: return panel.LowerRamsValve;
    case BOP::MiddleRamsRecord: return panel.MiddleRamsValve;
    case BOP::ChokeLineRecord: return panel.ChokeLineValve;
    default: return panel.KillLineValve;
  }
}

void BopFunctionTest::Tick(int count) { Ticks(count); }

void BopFunctionTest::Hold(std::int32_t record, int side, int count) {
  Lever(record) = side;
  Tick(count);
}

int BopFunctionTest::TickUntilAtRest(std::int32_t record, int limit) {
  for (int ticks = 1; ticks <= limit; ++ticks) {
    Tick();
    if (Group(record).Done == 1) return ticks;
  }
  return limit + 1;
}

void BopFunctionTest::Stroke(std::int32_t record, int side) {
  Lever(record) = side;
  // Done is still 1 until the lever takes effect, so waiting for rest straight away could return
  // before the stroke began.
  for (int i = 0; i < 200 && Group(record).Done == 1; ++i) Tick();
  Lever(record) = 0.0;
  TickUntilAtRest(record);
}

}  // namespace BopSupport
