// The casing shoe and its fracture strength. The well physics reads the
// module record `Shoe`, which whoever fills the configuration fills with the
// same values as data.Configuration.Shoe.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

namespace CShoeVariables {

struct ShoeType {
  std::int32_t FormationNo = 0;
  double ShoeDepth = 0.0;            // ft
  double LeakOff = 0.0;              // psi/ft
  double Breakdown = 0.0;
  double FracturePropagation = 0.0;
  Logical InactiveFracture;
};

extern ShoeType Shoe;

}  // namespace CShoeVariables
