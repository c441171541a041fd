// The drilling-rate model: rate of penetration, bit torque and tooth wear,
// run by the well geometry at the start of every torque-and-drag step, and
// the tooth-wear constants of the bit class from the bit data file.
#pragma once

#include <array>
#include <cstdint>

namespace RopMain {

// No work of its own: the rate runs inside the torque-and-drag step.
void Rop_Step();

// Conditions under which the model cannot work as written; each is reported
// once when it arises and again only after it has cleared.
enum class Fault : int {
  NoLayerAtBit,
  NoAbrasiveness,
  NoBitSize,
  NoNozzles,
  ThresholdAboveLimit,
  NoVerticalDepth,
  BottomHoleNotFinite,
  NotFinite,
  BitFileUnreadable,
  Count
};
struct FaultLatchesType {
  std::array<bool, static_cast<int>(Fault::Count)> raised{};
};
extern FaultLatchesType FaultLatches;

// Reports the fault through CError::Error1 when it arises; clears its latch
// when it is gone.
void Report(Fault fault, bool present);

}  // namespace RopMain

void ROP_MainCalculation();
void JetImpactForce();
void Bit_Specification();
