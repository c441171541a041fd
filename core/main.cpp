/*
 * Flushes denormals before the simulation starts, then turns its result into the exit code.
 */
#include "core/FloatingPoint.h"
#include "core/Simulator.h"

int main() {
  FloatingPoint::FlushDenormals();
  return Simulator::Simulate() ? 0 : 1;
}
