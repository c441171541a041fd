/*
 * Defines the one shared gas-kick state object, whose influx starts at zero.
 */
#include "hydraulics/pressure/KickVariablesModule.h"

namespace KickVariablesModule {
KickVariablesType KickVariables;
}
