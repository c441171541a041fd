// The ten panel serialisers, in document order.
#pragma once

#include "core/JsonDocument.h"

namespace CBopControlPanel { void BopControlPanelToJson(JsonDocument::Json& parent); }
namespace CChokeControlPanel { void ChokeControlPanelToJson(JsonDocument::Json& parent); }
namespace CChokeManifold { void ChokeManifoldToJson(JsonDocument::Json& parent); }
namespace CDataDisplayConsole { void DataDisplayConsoleToJson(JsonDocument::Json& parent); }
namespace CDrillingConsole { void DrillingConsoleToJson(JsonDocument::Json& parent); }
namespace CHook { void HookToJson(JsonDocument::Json& parent); }
namespace CStandPipeManifold { void StandPipeManifoldToJson(JsonDocument::Json& parent); }
namespace CTopDrivePanel { void TopDrivePanelToJson(JsonDocument::Json& parent); }
namespace DrillingWatchModule { void DrillingWatchToJson(JsonDocument::Json& parent); }
namespace CTanks { void TankToJson(JsonDocument::Json& parent); }
