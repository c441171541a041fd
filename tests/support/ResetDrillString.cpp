// Module records of the drill-string model's neighbours, reset with `data`:
// the downhole display record.
#include "hydraulics/transport/DownHoleModule.h"
#include "support/StateFixture.h"

namespace {
const bool registered = TestSupport::RegisterReset([] { CDownHoleVariables::DownHole = {}; });
}
