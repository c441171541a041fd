// The thirteen configuration serialisers, in document order.
#pragma once

#include "core/JsonDocument.h"

namespace CStringConfiguration { void StringConfigurationToJson(JsonDocument::Json& parent); }
namespace CFormation { void FormationToJson(JsonDocument::Json& parent); }
namespace CReservoir { void ReservoirToJson(JsonDocument::Json& parent); }
namespace CShoe { void ShoeToJson(JsonDocument::Json& parent); }
namespace CAccumulator { void AccumulatorToJson(JsonDocument::Json& parent); }
namespace CBopStack { void BopStackToJson(JsonDocument::Json& parent); }
namespace CHoisting { void HoistingToJson(JsonDocument::Json& parent); }
namespace CPower { void PowerToJson(JsonDocument::Json& parent); }
namespace CPumps { void PumpsToJson(JsonDocument::Json& parent); }
namespace CRigSize { void RigSizeToJson(JsonDocument::Json& parent); }
namespace CCasingLinerChoke { void CasingLinerChokeToJson(JsonDocument::Json& parent); }
namespace CPathGeneration { void PathGenerationToJson(JsonDocument::Json& parent); }
namespace MudPropertiesModule { void MudPropertiesToJson(JsonDocument::Json& parent); }
