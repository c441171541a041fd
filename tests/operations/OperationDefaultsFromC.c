/* The embedding component calls the operation defaults through the C header. */
#include "core/CLinkage.h"

void OperationDefaultsFromC_Run(void) { SetDefaults_WN(); }
