// The document side of the malfunctions: one problem's object and the twelve
// group serialisers, in document order.
#pragma once

#include <string_view>

#include "core/JsonDocument.h"
#include "malfunctions/CProblemDifinition.h"

namespace CProblemDifinition {
// Adds {"ProblemType", "StatusType", "Value", "DueValue"} under the key name.
void ProblemToJson(JsonDocument::Json& parent, std::string_view name, const Problem& problem);
}

namespace CBitProblems { void BitProblemsToJson(JsonDocument::Json& parent); }
namespace CBopProblems { void BopProblemsToJson(JsonDocument::Json& parent); }
namespace CChokeProblems { void ChokeProblemsToJson(JsonDocument::Json& parent); }
namespace CDrillStemProblems { void DrillStemProblemsToJson(JsonDocument::Json& parent); }
namespace CGaugesProblems { void GaugesProblemsToJson(JsonDocument::Json& parent); }
namespace CHoistingProblems { void HoistingProblemsToJson(JsonDocument::Json& parent); }
namespace CKickProblems { void KickProblemsToJson(JsonDocument::Json& parent); }
namespace CLostProblems { void LostProblemsToJson(JsonDocument::Json& parent); }
namespace CMudTreatmentProblems { void MudTreatmentProblemsToJson(JsonDocument::Json& parent); }
namespace COtherProblems { void OtherProblemsToJson(JsonDocument::Json& parent); }
namespace CPumpProblems { void PumpProblemsToJson(JsonDocument::Json& parent); }
namespace CRotaryProblems { void RotaryProblemsToJson(JsonDocument::Json& parent); }
