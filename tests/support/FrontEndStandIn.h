// Stand-in for the front-end: sets the scene facts it knows, reads the sound
// states and the state document it is given under the key `data`.
#pragma once

#include "core/FrontEndRecords.h"
#include "core/JsonDocument.h"

namespace TestSupport {

struct SceneFacts {
  bool ElevatorConnectionPossible = false;
  bool JointConnectionPossible = false;
  bool IsKellyBushingSetInTable = false;
  bool ElevatorPickup = false;
  bool NearFloorPosition = false;
  bool SingleSetInMouseHole = false;
  bool TdsConnectionPossible = false;
  bool TdsStemIn = false;
};

namespace FrontEnd {

// Writes the eight facts as the front-end does (true as -1).
void SetFacts(const SceneFacts& facts);
CSounds::SoundsType ReadSounds();
// Reads and parses the document under `data`; false when absent or not JSON.
bool ReadDocument(JsonDocument::Json& document);

}  // namespace FrontEnd
}  // namespace TestSupport
