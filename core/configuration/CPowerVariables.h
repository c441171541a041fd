// Generators and consumer ratings; shown to the front end only.
#pragma once

#include <cstdint>

namespace CPowerVariables {

struct PowerType {
  std::int32_t NumberOfgenerators = 0;
  double GeneratorPowerRating = 0.0;
  double MudPump1 = 0.0;
  double MudPump2 = 0.0;
  double CementPump = 0.0;
  double RotaryTable = 0.0;
  double Drawworks = 0.0;
  double TopDrive = 0.0;
};

}  // namespace CPowerVariables
