// Placeholder serialisers until the panel modules exist.
#include "consoles/PanelSerialisers.h"

using JsonDocument::Json;

namespace CBopControlPanel {
// Adds an explicit empty object, so a reader finds the key with {} under it rather than no member
// at all.
void BopControlPanelToJson(Json& p) { JsonDocument::AddMember(p, "BopControl", Json::object()); }
}
namespace CChokeControlPanel {
void ChokeControlPanelToJson(Json& p) { JsonDocument::AddMember(p, "ChokeControl", Json::object()); }
}
namespace CChokeManifold {
void ChokeManifoldToJson(Json& p) { JsonDocument::AddMember(p, "ChokeManifold", Json::object()); }
}
namespace CDataDisplayConsole {
void DataDisplayConsoleToJson(Json& p) { JsonDocument::AddMember(p, "DataDisplay", Json::object()); }
}
namespace CDrillingConsole {
// Has the same name and signature as the serialiser that writes the full record, so a program can
// link only one of the two for a given panel.
void DrillingConsoleToJson(Json& p) { JsonDocument::AddMember(p, "Drilling", Json::object()); }
}
namespace CHook {
void HookToJson(Json& p) { JsonDocument::AddMember(p, "Hook", Json::object()); }
}
namespace CStandPipeManifold {
void StandPipeManifoldToJson(Json& p) { JsonDocument::AddMember(p, "StandPipeManifold", Json::object()); }
}
namespace CTopDrivePanel {
void TopDrivePanelToJson(Json& p) { JsonDocument::AddMember(p, "TopDrivePanel", Json::object()); }
}
namespace DrillingWatchModule {
void DrillingWatchToJson(Json& p) { JsonDocument::AddMember(p, "DrillingWatch", Json::object()); }
}
namespace CTanks {
// Keeps the shape of the tank panel, an array holding one object: the inner braces give [{}],
// where a plain Json::array() would give [].
void TankToJson(Json& p) { JsonDocument::AddMember(p, "Tank", Json::array({Json::object()})); }
}
