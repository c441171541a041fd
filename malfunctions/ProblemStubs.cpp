// Placeholder serialisers until the malfunction modules exist.
#include "malfunctions/ProblemSerialisers.h"

using JsonDocument::Json;

namespace CBitProblems {
// Puts an empty object under the group's key, so the member exists with no problems in it. A
// module that defines the same function must replace this one, as two definitions would not link.
void BitProblemsToJson(Json& p) { JsonDocument::AddMember(p, "BitProblems", Json::object()); }
}
namespace CBopProblems {
void BopProblemsToJson(Json& p) { JsonDocument::AddMember(p, "BopProblems", Json::object()); }
}
namespace CChokeProblems {
void ChokeProblemsToJson(Json& p) { JsonDocument::AddMember(p, "ChokeProblems", Json::object()); }
}
namespace CDrillStemProblems {
// The key has the plural DrillStems, as the field in ProblemsType does, unlike the function's
// name.
void DrillStemProblemsToJson(Json& p) { JsonDocument::AddMember(p, "DrillStemsProblems", Json::object()); }
}
namespace CGaugesProblems {
void GaugesProblemsToJson(Json& p) { JsonDocument::AddMember(p, "GaugesProblems", Json::object()); }
}
namespace CHoistingProblems {
void HoistingProblemsToJson(Json& p) { JsonDocument::AddMember(p, "HoistingProblems", Json::object()); }
}
namespace CKickProblems {
void KickProblemsToJson(Json& p) { JsonDocument::AddMember(p, "KickProblems", Json::object()); }
}
namespace CLostProblems {
// This group's key is Configuration, not LostProblems, so a reader of the document has to look
// there.
void LostProblemsToJson(Json& p) { JsonDocument::AddMember(p, "Configuration", Json::object()); }
}
namespace CMudTreatmentProblems {
void MudTreatmentProblemsToJson(Json& p) { JsonDocument::AddMember(p, "MudTreatmentProblems", Json::object()); }
}
namespace COtherProblems {
void OtherProblemsToJson(Json& p) { JsonDocument::AddMember(p, "OtherProblems", Json::object()); }
}
namespace CPumpProblems {
void PumpProblemsToJson(Json& p) { JsonDocument::AddMember(p, "PumpProblems", Json::object()); }
}
namespace CRotaryProblems {
// Neither MotorFail nor OverideTorqueLimit is written, whatever their state.
void RotaryProblemsToJson(Json& p) { JsonDocument::AddMember(p, "RotaryProblems", Json::object()); }
}
