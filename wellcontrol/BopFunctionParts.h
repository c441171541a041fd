// What one BOP function is made of: its element group, the group that gives
// its bore, minimum size and piston area, its record, panel lever and lamps,
// network operations and stroke volumes. The solver and the function steps
// reach a function through this one table.
#pragma once

#include <cstdint>

#include "wellcontrol/BopVariables.h"

namespace BOP {

// Record numbers.
inline constexpr std::int32_t AnnularRecord = 1;
inline constexpr std::int32_t UpperRamsRecord = 2;
inline constexpr std::int32_t LowerRamsRecord = 3;
inline constexpr std::int32_t MiddleRamsRecord = 4;
inline constexpr std::int32_t ChokeLineRecord = 5;
inline constexpr std::int32_t KillLineRecord = 6;
inline constexpr std::int32_t FunctionCount = 6;

struct FunctionParts {
  std::int32_t RecordNo;
  BopElementGroup& Group;
  BopElementGroup& Shape;        // Bore, MinSize, PistonArea: the upper group for the lower rams
  BopFunctionRecord& Record;
  const double& Lever;           // panel handle: +1 close, -1 open
  const std::int32_t* FailFlag;  // none for the lines
  std::int32_t& OpenLed;         // panel lamps
  std::int32_t& CloseLed;
  void (*OpenNetwork)();
  void (*CloseNetwork)();
  const double& CloseVolume;     // gal, configuration
  const double& OpenVolume;
  std::int32_t* ClosedOnString;  // none for the lines
};

FunctionParts Parts(std::int32_t record);

// Sum of the six Done flags: functions at rest.
std::int32_t FunctionsAtRest();

// Both panel lamps of a function and its own copies: open, or closed.
void SetLamps(FunctionParts& p, bool open);

}  // namespace BOP
