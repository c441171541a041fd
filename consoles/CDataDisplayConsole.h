// Display setters: a value produced once by a model is copied into every
// panel field that shows it, so the panels never disagree.
#pragma once

namespace CDataDisplayConsole {

void Set_TotalDepth(double v);
void Set_BitPosition(double v);
void Set_RotaryTorque(double v);
void Set_MudWeightIn(double v);
void Set_MudWeightOut(double v);
void Set_TripTankVolume(double v);
void Set_FillVolume(double v);
void Set_HookLoad(double v);  // klbf; the drilling watch shows lbf
void Set_WeightOnBit(double v);
void Set_ROP(double v);
void Set_CasingPressure(double v);
void Set_StandPipePressure(double v);
void Set_RotaryRPMGauge(double v);
void Set_MP1SPMGauge(double v);
void Set_MP2SPMGauge(double v);

}  // namespace CDataDisplayConsole
