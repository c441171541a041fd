// Module MudSystemVariables: the element index shared by the walks over the
// mud-element lists and their remove routines.
#pragma once

#include <cstdint>

namespace MudSystemVariables {

extern std::int32_t IMud;

}  // namespace MudSystemVariables
