// Reading the operation setters' printed lines in tests: each line is a label
// ending in "=" and a value; values compare as numbers when both parse as
// numbers (3 and 3.0 are the same line), as text otherwise (T, F, Kelly).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/SimulationVariables.h"
#include "core/configuration/CHoistingVariables.h"

namespace OperationTest {

struct Line {
  std::string label;  // up to and including the first "="
  std::string value;
};

inline std::vector<Line> PrintedLines(const std::string& text) {
  std::vector<Line> lines;
  std::istringstream in(text);
  std::string raw;
  while (std::getline(in, raw)) {
    const auto first = raw.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    raw.erase(0, first);
    const auto eq = raw.find('=');
    if (eq == std::string::npos) {
      lines.push_back({raw, ""});
    } else {
      lines.push_back({raw.substr(0, eq + 1), raw.substr(eq + 1)});
    }
  }
  return lines;
}

inline bool AsNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size();
}

inline bool SameValue(const std::string& a, const std::string& b) {
  double x = 0.0, y = 0.0;
  if (AsNumber(a, x) && AsNumber(b, y)) return x == y || (x != x && y != y);
  return a == b;
}

inline std::string Show(const std::vector<Line>& lines) {
  std::string s;
  for (const Line& l : lines) s += "  " + l.label + l.value + "\n";
  return s;
}

// The printed lines are exactly `expected`, in order.
inline ::testing::AssertionResult LinesAre(const std::string& text, const std::vector<Line>& expected) {
  const std::vector<Line> got = PrintedLines(text);
  bool same = got.size() == expected.size();
  for (std::size_t i = 0; same && i < got.size(); ++i)
    same = got[i].label == expected[i].label && SameValue(got[i].value, expected[i].value);
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "printed:\n" << Show(got) << "expected:\n" << Show(expected);
}

inline void KellyRig() {
  data.Configuration.Hoisting.DriveTypeAbrasiveness = CHoistingVariables::Kelly_DriveType;
}
inline void TopDriveRig() {
  data.Configuration.Hoisting.DriveTypeAbrasiveness = CHoistingVariables::TopDrive_DriveType;
}

}  // namespace OperationTest
