// The reference rig started up as the simulator starts it: configuration,
// component inits, then the rig-floor defaults. The string stands free of the
// hook (top drive not connected, elevator holding nothing), so the stick-up
// a test writes stays where it is put.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/SimulationVariables.h"
#include "drillstring/TorqueDrag.h"
#include "support/StateFixture.h"

namespace DrillStringTest {

// The rig-floor signals at their start values.
void ApplyOperationDefaults();

// Loads the reference rig, runs the inits and applies the defaults.
void StartReferenceRig();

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

}  // namespace DrillStringTest
