// Module records of the drilling-rate model, reset with `data`: the copy of
// the bit data file and the fault latches.
#include "rop/BitSpecification.h"
#include "rop/RopMain.h"
#include "support/StateFixture.h"

namespace {
const bool registered = TestSupport::RegisterReset([] {
  BitDatabase::File = {};
  RopMain::FaultLatches = {};
});
}
