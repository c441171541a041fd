// Module records of the configuration, reset with `data`.
#include "core/configuration/CReservoirVariables.h"
#include "core/configuration/CShoeVariables.h"
#include "support/StateFixture.h"

namespace {
const bool registered = TestSupport::RegisterReset([] {
  CReservoirVariables::Reservoir = CReservoirVariables::ReservoirType{};
  CShoeVariables::Shoe = CShoeVariables::ShoeType{};
});
}
