/*
 * Defines the one mud-element index that its users share, zero at start.
 */
#include "hydraulics/transport/MudSystemVariablesModule.h"

namespace MudSystemVariables {
std::int32_t IMud = 0;
}
