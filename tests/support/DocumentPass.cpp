/*
 * Runs one simulator pass with its output captured, then parses the file it left, or returns a
 * discarded value if the pass failed.
 */
#include "support/DocumentPass.h"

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
  Json document;
  JsonDocument::Parse(ReadTextFile("test.json"), document);
  return document;
}

}  // namespace TestSupport
