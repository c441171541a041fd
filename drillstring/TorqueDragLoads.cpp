// Stages of the loads that the connection cases and the force model fill.
#include "drillstring/TorqueDrag.h"

void TD_StringConnectionModes() {}
void TD_BouyancyFactor(std::int32_t&) {}
void TD_StaticHookLoadCalculation() {}
void TD_WeightOnBitCalculation() {}
void TD_ViscousDragForce() {}
void TD_ForceCalculation() {}
void TD_HookLoadCalculation() {}
