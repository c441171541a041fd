// Module records of the core and the network, reset with `data`.
#include "network/CManifolds.h"
#include "support/StateFixture.h"

namespace {
const bool registered = TestSupport::RegisterReset([] { CManifolds::Manifold = CManifolds::ManifoldType{}; });
}
