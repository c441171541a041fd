// Module records of the core and the network, reset with `data`: the network
// as it stands before its start-up, and no path-change handlers.
#include "network/CManifolds.h"
#include "support/StateFixture.h"

namespace {
const bool registered = TestSupport::RegisterReset([] {
  CManifolds::Manifold = CManifolds::ManifoldType{};
  CManifolds::PathChangeHook = CManifolds::PathChangeHandlers{};
});
}
