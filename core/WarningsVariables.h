// The 24 warning flags, in the order of the document's "Warnings" member.
#pragma once

#include "core/CoreTypes.h"

// One list yields both the fields of WarningsType and the members WarningsToJson writes, so
// adding, renaming or moving a flag here changes record and document together. Nothing separates
// the entries, so the macro passed as X must bring its own semicolon.
#define TORVIK_WARNING_FLAGS(X)      \
  X(PumpWithKellyDisconnected)       \
  X(PumpWithTopdriveDisconnected)    \
  X(Pump1PopOffValveBlown)           \
  X(Pump1Failure)                    \
  X(Pump2PopOffValveBlown)           \
  X(Pump2Failure)                    \
  X(Pump3PopOffValveBlown)           \
  X(Pump3Failure)                    \
  X(DrawworksGearsAbuse)             \
  X(RotaryGearsAbuse)                \
  X(HoistLineBreak)                  \
  X(PartedDrillString)               \
  X(ActiveTankOverflow)              \
  X(ActiveTankUnderVolume)           \
  X(TripTankOverflow)                \
  X(DrillPipeTwistOff)               \
  X(DrillPipeParted)                 \
  X(TripWithSlipsSet)                \
  X(Blowout)                         \
  X(UndergroundBlowout)              \
  X(MaximumWellDepthExceeded)        \
  X(CrownCollision)                  \
  X(FloorCollision)                  \
  X(TopdriveRotaryTableConfilict)

struct WarningsType {
// X(Blowout) becomes the field "Logical Blowout;". The helper is undefined after use to keep it
// out of including files.
#define TORVIK_WARNING_FIELD(name) Logical name;
  TORVIK_WARNING_FLAGS(TORVIK_WARNING_FIELD)
#undef TORVIK_WARNING_FIELD
};
