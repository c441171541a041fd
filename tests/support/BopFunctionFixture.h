// Fixture for the BOP function tests: the reference rig with the panel
// line-up through the module inits, a 5-in pipe body in the stack, the charge
// pumps failed (the bottles alone drive the strokes), and the BOP tick.
#pragma once

#include <cstdint>

#include "core/Constants.h"
#include "core/SimulationVariables.h"
#include "network/CManifolds.h"
#include "support/StateFixture.h"
#include "wellcontrol/BopFunctions.h"

namespace BopSupport {

class BopFunctionTest : public TestSupport::StateTest {
 protected:
  void SetUp() override;

  // The panel handle of a function (record number).
  static double& Lever(std::int32_t record);
  static BopElementGroup& Group(std::int32_t record) { return BOP::Parts(record).Group; }
  static BopFunctionRecord& Record(std::int32_t record) { return data.State.BOP.Functions(record); }
  static bool ValveOpen(int valve) { return CManifolds::IsValveOpen(valve).IsTrue(); }

  static void Tick(int count = 1);
  // Holds the lever at side for count ticks.
  static void Hold(std::int32_t record, int side, int count);
  // Ticks until the function's stroke has ended; the ticks taken
  // (limit + 1 if it has not).
  static int TickUntilAtRest(std::int32_t record, int limit = 3000);
  // A whole stroke by the lever from rest: held until it starts, then
  // released; returns once it has ended.
  static void Stroke(std::int32_t record, int side);
};

}  // namespace BopSupport
