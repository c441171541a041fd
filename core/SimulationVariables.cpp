/*
 * Holds the one global record that the document's serialisers read.
 */
#include "core/SimulationVariables.h"

namespace SimulationVariables {
DataType data;
}
