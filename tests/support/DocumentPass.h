// One real pass of the driver against the test command's Redis server, and
// the document it left in "test.json".
#pragma once

#include <nlohmann/json.hpp>

namespace TestSupport {

// Runs Simulator::Simulate with its standard output captured and returns the
// parsed "test.json" of the working directory; a discarded value when the
// pass failed or left no readable document.
nlohmann::ordered_json DocumentOfPass();

}  // namespace TestSupport
