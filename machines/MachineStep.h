// What the rig machines share: the rate-limited command, the throttle-zero
// latch and gate, the generator assignment of the SCR-driven machines with
// the SCR lamps, and the inertia and drive torque of the rotary drives.
#pragma once

#include <cstdint>

namespace MachineStep {

// Moves a command from `previous` toward `target` by at most `rate` per
// second over one step of `dt` seconds. Both comparisons are strict, so a
// difference of exactly one step's worth lands on the target.
float RateLimitedCommand(float target, float previous, float rate, float dt);

// Throttle-zero latch and gate of one step. A throttle at or below zero sets
// the latch; the machine runs powered when its gate conditions hold and the
// latch is set (or `latchNeeded` is false). An unpowered step clears the
// latch, so after any stop the throttle must come back to zero first.
bool ThrottleGate(float throttle, std::int32_t& latch, bool gateHolds, bool latchNeeded = true);

// What a throttle commands: below its scale it commands rest, so no machine
// runs backwards against its switch.
inline float ThrottleTarget(float throttle) { return throttle > 0.0f ? throttle : 0.0f; }

// The machines the generator assignment switch powers through the SCRs.
enum class ScrMachine { Drawworks, RotaryTable, MudPump1, MudPump2 };

// True when switch position `assignment` feeds the machine; positions outside
// 0..11 feed nothing.
bool Assigned(std::int32_t assignment, ScrMachine machine);

// The four SCR lamps (1 lit, 0 dark) of a switch position; dark outside 1..11.
struct ScrLampSet {
  std::int32_t Scr1, Scr2, Scr3, Scr4;
};
ScrLampSet ScrLamps(std::int32_t assignment);

// Polar inertia of the whole string, kg m2: 0.0421401 converts
// sum 0.125 (OD^2 + ID^2) W, with OD and ID in ft and W in lb, from lb ft2.
float StringInertia();

// Drive torque, ft lbf: the load torque (N m) plus the torque that accelerates
// the drive and string inertias (kg m2) from omegaOld to omegaNew (rad/s) in
// dt, capped at `cap`.
float DriveTorque(float driveInertia, float stringInertia, float omegaNew, float omegaOld, float dt,
                  float loadTorque, float cap);

// rpm to rad/s with pi in single precision.
inline constexpr float Pi = 3.14159274f;
inline float RpmToRadPerSecond(float rpm) { return rpm * Pi / 30.0f; }

// String torque at surface, ft lbf, to N m (12 in/ft, then 0.112984 N m per in lbf).
inline float LoadTorqueNm(double stringTorque, double nmPerInLbf) {
  return static_cast<float>(static_cast<float>(stringTorque * 12.0) * nmPerInLbf);
}

}  // namespace MachineStep
