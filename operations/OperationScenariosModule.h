// Accessors of State.OperationScenario and the small height functions the
// rig-floor rules use.
#pragma once

#include <cstdint>

#include "core/JsonDocument.h"

namespace OperationScenariosModule {

// What the kelly is made up to: 5 nothing, 6 string, 7 single.
std::int32_t Get_KellyConnection();
std::int32_t Get_StringUpdate();
std::int32_t Get_ElevatorConnection();

// On change: connect the kelly outlet (6) or disconnect it, then print.
void Set_KellyConnection(std::int32_t value);
// Store on change and print.
void Set_ElevatorConnection(std::int32_t value);
// Store on change, silent; the drill-string model consumes the request.
void Set_StringUpdate(std::int32_t value);

// Tool-joint height above the floor (ft).
double TJH();
// Hook-height offset of the top-drive elevator (ft).
float TL();
// Nearest string connection above the floor (ft).
float NFC();

void ButtonPress_Breakout();
void ButtonPress_Makeup();

// "OperationScenarios" with the three connection codes; not part of the
// state document.
void OperationScenariosToJson(JsonDocument::Json& parent);

}  // namespace OperationScenariosModule
