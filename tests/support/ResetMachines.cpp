// Module variables of the rig machines, reset with `data`.
#include "machines/DrawworksMain.h"
#include "support/StateFixture.h"

namespace {
const bool registered = TestSupport::RegisterReset([] { DrawworksMain::LineCountReported = false; });
}
