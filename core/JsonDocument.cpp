#include "core/JsonDocument.h"

#include <cmath>

namespace JsonDocument {

std::string_view TrimName(std::string_view name) {
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}

void AddMember(Json& parent, std::string_view name, Json value) {
  if (!parent.is_object()) parent = Json::object();
  parent.emplace(std::string(TrimName(name)), std::move(value));
}

Json Real(double value) {
  if (!std::isfinite(value)) return Json(nullptr);
  return Json(value);
}

void Add(Json& parent, std::string_view name, double value) { AddMember(parent, name, Real(value)); }
void Add(Json& parent, std::string_view name, float value) {
  AddMember(parent, name, Real(static_cast<double>(value)));
}
void Add(Json& parent, std::string_view name, std::int32_t value) { AddMember(parent, name, Json(value)); }
void Add(Json& parent, std::string_view name, Logical value) { AddMember(parent, name, Json(value.IsTrue())); }
void Add(Json& parent, std::string_view name, std::string_view value) {
  AddMember(parent, name, Json(std::string(value)));
}

std::string Dump(const Json& tree) { return tree.dump(2, ' ', false, Json::error_handler_t::replace); }

bool Parse(std::string_view text, Json& tree) {
  tree = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  return !tree.is_discarded();
}

}  // namespace JsonDocument
