// Module CPumps: the pump-configuration serialiser and the pumps' discharge
// valves in the valve network (16 mud pump 1, 17 mud pump 2, 18 cement pump).
#pragma once

#include "core/configuration/ConfigurationSerialisers.h"

namespace CPumps {

void OpenPump1();
void ClosePump1();
void OpenPump2();
void ClosePump2();
void OpenCementPump();
void CloseCementPump();

}  // namespace CPumps
