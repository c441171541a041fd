// The state document's tree and the one rule per field kind: every serialiser
// adds its members through these helpers, so a 4-byte real is widened, a
// logical is a boolean, a non-finite real is null and names lose trailing
// blanks the same way everywhere.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/CoreTypes.h"

namespace JsonDocument {

using Json = nlohmann::ordered_json;

// Member name without trailing blanks.
std::string_view TrimName(std::string_view name);

// Appends one member (the caller adds each name once). The parent is an
// object, or null to start one; the checked build aborts on anything else.
void AddMember(Json& parent, std::string_view name, Json value);

void Add(Json& parent, std::string_view name, double value);
void Add(Json& parent, std::string_view name, float value);
void Add(Json& parent, std::string_view name, std::int32_t value);
void Add(Json& parent, std::string_view name, Logical value);
void Add(Json& parent, std::string_view name, std::string_view value);
template <std::size_t N>
void Add(Json& parent, std::string_view name, const FixedString<N>& value) {
  Add(parent, name, value.View());
}
// A plain bool would be ambiguous between a logical and an integer.
void Add(Json& parent, std::string_view name, bool value) = delete;

// A real as a JSON number, or null when it is not finite.
Json Real(double value);

// Text form of the tree; invalid UTF-8 is replaced, never thrown.
std::string Dump(const Json& tree);

// Writes the text form of the tree to the file at `path` as a whole: into a
// temporary file beside it, renamed over it, so a reader sees the old file
// or the new one and never a part. False with the system's reason when that
// fails; no temporary file is left behind.
bool WriteFile(const Json& tree, const std::string& path, std::string& reason);

// Parses text without exceptions; false when the text is not JSON, holds a
// NUL, or nests deeper than 64 levels. Duplicate names: the later value
// replaces the earlier in place.
bool Parse(std::string_view text, Json& tree);

}  // namespace JsonDocument
