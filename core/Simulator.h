// The driver: the state-document exchange and the component start-up.
#pragma once

#include "core/JsonDocument.h"

namespace Simulator {

// One pass: build the document, store it under `data`, read it back and write
// "test.json". False when any stage of the exchange failed.
bool Simulate();

void Init_Modules();

void ConfigurationToJson(JsonDocument::Json& parent);
void WarningsToJson(JsonDocument::Json& parent);
void ProblemsToJson(JsonDocument::Json& parent);
void EquipmentsToJson(JsonDocument::Json& parent);

}  // namespace Simulator
