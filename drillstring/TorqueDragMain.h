// Operations of the torque-and-drag and geometry modules that have no work
// of their own: the model runs inside the fluid-flow step.
#pragma once

namespace TorqueDragMain {
void TorqueDrag_Step();
void TorqueDrag_Output();
void TorqueDrag_Init();
}  // namespace TorqueDragMain

namespace GeoMain {
void Geo_Step();
void Geo_Stop();
}  // namespace GeoMain
