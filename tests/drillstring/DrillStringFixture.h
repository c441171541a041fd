// The reference rig started up as the simulator starts it: configuration,
// component inits, then the rig-floor defaults. The string stands free of the
// hook (top drive not connected, elevator holding nothing), so the stick-up
// a test writes stays where it is put.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/SimulationVariables.h"
#include "drillstring/TorqueDrag.h"
#include "support/StateFixture.h"

namespace DrillStringTest {

// The rig-floor signals at their start values (the operation defaults).
void ApplyOperationDefaults();

// Loads the reference rig, changes it by `configure` if given, runs the
// inits and applies the defaults.
void StartReferenceRig(const std::function<void()>& configure = nullptr);

// The reference rig on a deviated path: vertical to 5,000 ft, a 30 degree
// build over 1,000 ft, then a 30 degree tangent to 10,000 ft measured.
void StartDeviatedRig();

// One torque-and-drag step with its display lines swallowed.
void Step(int count = 1);

// Element k of the string.
inline TD_StringElement& Element(int k) { return data.State.TorqueDrag.StringElements(k); }

// Messages reported through CError::Error1 since the last call of
// CaptureReports (which subscribes to them).
void CaptureReports();
std::vector<std::string>& Reports();

class Fixture : public TestSupport::StateTest {
 protected:
  void SetUp() override;
};

// Hook height at which the made-up top drive holds the string at `stickUp`
// ft above the floor (stem 24.08 + 0.77 ft below the hook).
inline float TopDriveHookFor(double stickUp) { return static_cast<float>(stickUp + 24.08 + 0.77); }

// The top drive made up to the string, slips out, the hook holding it at
// `stickUp`; two steps, so the second sees the hook at rest.
void HangOnTopDrive(double stickUp);

// Moves the hook by `feetPerStep` for `steps` steps.
void MoveHook(double feetPerStep, int steps);

// The reference rig in a fresh working directory holding the bit data file.
class LoadsFixture : public TestSupport::WorkDirTest {
 protected:
  void SetUp() override;
};

}  // namespace DrillStringTest
