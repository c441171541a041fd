/* A C component includes the C-linkage header and calls through it. */
#include "core/CLinkage.h"

double CLinkageFromC_StoreAndReadFlowRate(double value) {
  Set_FlowRate_WN(&value);
  return GetFlowRate_WN();
}

int32_t CLinkageFromC_Signal1(void) { return GetSignal1(); }
