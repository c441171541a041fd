/*
 * Calling these torque-and-drag or geometry operations changes nothing, because their bodies are
 * empty.
 */
#include "drillstring/TorqueDragMain.h"

namespace TorqueDragMain {
void TorqueDrag_Step() {}
void TorqueDrag_Output() {}
void TorqueDrag_Init() {}
}  // namespace TorqueDragMain

namespace GeoMain {
void Geo_Step() {}
void Geo_Stop() {}
}  // namespace GeoMain
