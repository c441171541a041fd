// Settings of the rig-floor operations beside `data`, reset with it.
#include "operations/COperationScenariosMain.h"
#include "support/StateFixture.h"

namespace {
const bool registered = TestSupport::RegisterReset([] { COperationScenariosMain::PollTimeLimit = 60.0; });
}  // namespace
