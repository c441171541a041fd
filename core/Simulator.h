// The driver: the state-document exchange and the component start-up.
#pragma once

#include <array>
#include <string>

#include "core/JsonDocument.h"

namespace Simulator {

// The document root built or read last (null outside a pass), and the
// document text written or read last.
extern JsonDocument::Json jsonvalue;
extern std::string redisContent;

// One pass: build the document, store it under `data`, read it back and write
// "test.json". False when any stage of the exchange failed; then no
// "test.json" is left behind.
bool Simulate();

// The halves of a pass, for a root and connection already made. Each is false
// when its part of the exchange failed.
bool Write_Variables();
bool Read_Variables();

// The component inits, in start-up order. Tests may swap entries for
// recorders; DefaultInits() is the shipped table.
using InitRoutine = void (*)();
using InitTable = std::array<InitRoutine, 9>;
extern InitTable Inits;
InitTable DefaultInits();
void Init_Modules();

void ConfigurationToJson(JsonDocument::Json& parent);
void WarningsToJson(JsonDocument::Json& parent);
void ProblemsToJson(JsonDocument::Json& parent);
void EquipmentsToJson(JsonDocument::Json& parent);

// The four root members of the document, in order.
void AddDocumentMembers(JsonDocument::Json& root);
void StateToJson(JsonDocument::Json& parent);
void NotificationsToJson(JsonDocument::Json& parent);

}  // namespace Simulator
