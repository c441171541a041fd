#include <gtest/gtest.h>

#include <cstdint>

#include "core/FrontEndRecords.h"
#include "support/StateFixture.h"

extern "C" double CLinkageFromC_StoreAndReadFlowRate(double value);
extern "C" std::int32_t CLinkageFromC_Signal1(void);

using CLinkageFromC = TestSupport::StateTest;

// The header compiles as C and the C side reaches the same storage.
TEST_F(CLinkageFromC, CallsReachTheFrontEndRecords) {
  EXPECT_EQ(CLinkageFromC_StoreAndReadFlowRate(42.5), 42.5);
  EXPECT_EQ(CUnityOutputs::UnityOutputs.FlowRate, 42.5);
  EXPECT_EQ(CLinkageFromC_Signal1(), 0);
}
