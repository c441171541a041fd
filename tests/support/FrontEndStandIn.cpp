#include "support/FrontEndStandIn.h"

#include <string>

#include "support/KeyValueEndpoint.h"

namespace TestSupport::FrontEnd {

void SetFacts(const SceneFacts& f) {
  auto& in = CUnityInputs::UnityInputs;
  in.ElevatorConnectionPossible = f.ElevatorConnectionPossible;
  in.JointConnectionPossible = f.JointConnectionPossible;
  in.IsKellyBushingSetInTable = f.IsKellyBushingSetInTable;
  in.ElevatorPickup = f.ElevatorPickup;
  in.NearFloorPosition = f.NearFloorPosition;
  in.SingleSetInMouseHole = f.SingleSetInMouseHole;
  in.TdsConnectionPossible = f.TdsConnectionPossible;
  in.TdsStemIn = f.TdsStemIn;
}

CSounds::SoundsType ReadSounds() { return CSounds::Sounds; }

bool ReadDocument(JsonDocument::Json& document) {
  std::string text;
  return RedisGet("data", text) && JsonDocument::Parse(text, document);
}

}  // namespace TestSupport::FrontEnd
