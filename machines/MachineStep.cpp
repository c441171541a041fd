/*
 * Step arithmetic that the rig machines share. Callers pass in their own previous command and
 * latch and get back the next command, the powered decision, a table lookup or a torque, so apart
 * from the latch nothing is kept here between steps. StringInertia alone reads the simulation
 * state, where it sums over the torque-drag components. A machine typically asks Assigned for its
 * gate, passes that to ThrottleGate, and then ramps with RateLimitedCommand.
 */
#include "machines/MachineStep.h"

#include <algorithm>
#include <array>

#include "core/SimulationVariables.h"

namespace MachineStep {

// With rate 193 and dt 0.1 one step moves at most 19.3, so 0 to 965 takes about 50 steps. dt is a
// divisor and must not be zero.
float RateLimitedCommand(float target, float previous, float rate, float dt) {
  const float slope = (target - previous) / dt;
  if (slope > rate) return previous + dt * rate;
  if (-slope > rate) return previous - dt * rate;
  return target;
}

// The latch is set before the gate is tested and cleared after it, so a zero throttle counts only
// in a step whose gate also holds.
bool ThrottleGate(float throttle, std::int32_t& latch, bool gateHolds, bool latchNeeded) {
  if (throttle <= 0.0f) latch = 1;
  const bool powered = gateHolds && (!latchNeeded || latch == 1);
  if (!powered) latch = 0;
  return powered;
}

namespace {

// Generator assignment: which machines each switch position feeds.
struct AssignmentRow {
  bool Drawworks, RotaryTable, MudPump1, MudPump2;
};
// The row order is the switch numbering. The lamp table is separate: position 8 leaves mud pump 1
// unfed yet lights all four lamps.
constexpr std::array<AssignmentRow, 12> Assignment = {{
    //  DW     RT     MP1    MP2
    {false, false, false, false},  // 0
    {true, true, true, true},      // 1
    {true, true, true, true},      // 2
    {true, true, true, true},      // 3
    {true, true, true, true},      // 4
    {true, true, false, true},     // 5
    {false, false, false, false},  // 6
    {true, false, false, true},    // 7
    {true, true, false, true},     // 8
    {true, true, true, false},     // 9
    {true, true, true, false},     // 10
    {true, true, false, true},     // 11
}};

// SCR lamps of each switch position.
constexpr std::array<ScrLampSet, 12> Lamps = {{
    {0, 0, 0, 0},  // 0
    {1, 1, 1, 1},  // 1
    {1, 1, 1, 1},  // 2
    {1, 1, 1, 1},  // 3
    {1, 1, 1, 1},  // 4
    {1, 1, 0, 1},  // 5
    {0, 0, 0, 0},  // 6
    {1, 1, 1, 0},  // 7
    {1, 1, 1, 1},  // 8
    {1, 1, 1, 1},  // 9
    {1, 1, 1, 1},  // 10
    {1, 1, 1, 1},  // 11
}};

// Must precede the casts to size_t, which would turn a negative position into a huge index.
bool InTable(std::int32_t assignment) { return assignment >= 0 && assignment < 12; }

}  // namespace

bool Assigned(std::int32_t assignment, ScrMachine machine) {
  if (!InTable(assignment)) return false;
  const AssignmentRow& row = Assignment[static_cast<std::size_t>(assignment)];
  switch (machine) {
    case ScrMachine::Drawworks: return row.Drawworks;
    case ScrMachine::RotaryTable: return row.RotaryTable;
    case ScrMachine::MudPump1: return row.MudPump1;
    case ScrMachine::MudPump2: return row.MudPump2;
  }
  return false;
}

ScrLampSet ScrLamps(std::int32_t assignment) {
  if (!InTable(assignment)) return {0, 0, 0, 0};
  return Lamps[static_cast<std::size_t>(assignment)];
}

float StringInertia() {
  const auto& td = data.State.TorqueDrag;
  const int n = std::min(td.ComponentCount, td.Components.Length());
  double sum = 0.0;
  // Components count from 1; an empty string gives zero inertia.
  for (int i = 1; i <= n; ++i) {
    const TD_DrillStemComponent& c = td.Components(i);
    // Hollow cylinder about its axis, m/2 (Ro^2 + Ri^2); written with diameters the factor becomes
    // 1/8.
    sum += 0.125 * (c.Od * c.Od + c.Id * c.Id) * c.Weight;
  }
  return static_cast<float>(0.0421401 * sum);
}

float DriveTorque(float driveInertia, float stringInertia, float omegaNew, float omegaOld, float dt,
                  float loadTorque, float cap) {
  // The cap bounds only the upper side, so a strong deceleration can return a large negative
  // torque.
  const float torque = ((driveInertia + stringInertia) * (omegaNew - omegaOld) / dt + loadTorque) * 0.73756215f;
  return std::min(torque, cap);
}

}  // namespace MachineStep
