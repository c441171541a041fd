// Module records of the core beside `data`, reset with it: the front-end
// records, the hook subscriptions, the driver's start-up table and document,
// and the key-value layer (closed, endpoint back to the fixed one).
#include "core/CError.h"
#include "core/CLinkage.h"
#include "core/CLog.h"
#include "core/FrontEndRecords.h"
#include "core/Simulator.h"
#include "support/KeyValueEndpoint.h"
#include "support/StateFixture.h"

namespace {
const bool registered = TestSupport::RegisterReset([] {
  CUnityInputs::UnityInputs = {};
  CUnityOutputs::UnityOutputs = {};
  CSounds::Sounds = {};
  CCommonVariables::Common = {};
  CError::Subscriptions = {};
  CLog1::Subscriptions = {};
  CLog2::Subscriptions = {};
  CLog3::Subscriptions = {};
  CLog4::Subscriptions = {};
  CLog5::Subscriptions = {};
  Simulator::Inits = Simulator::DefaultInits();
  Simulator::jsonvalue = JsonDocument::Json();
  Simulator::redisContent.clear();
  deallocData();
  TestSupport::RestoreEndpoint();
});
}  // namespace
