#include "support/DocumentPass.h"

#include <fstream>
#include <sstream>

#include "core/JsonDocument.h"
#include "core/Simulator.h"
#include "support/StateFixture.h"

namespace TestSupport {

nlohmann::ordered_json DocumentOfPass() {
  using JsonDocument::Json;
  BeginCaptureStdout();
  const bool ok = Simulator::Simulate();
  EndCaptureStdout();
  if (!ok) return Json(Json::value_t::discarded);
  std::ifstream in("test.json", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  Json document;
  JsonDocument::Parse(text.str(), document);
  return document;
}

}  // namespace TestSupport
