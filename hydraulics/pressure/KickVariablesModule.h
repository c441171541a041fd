// Module KickVariablesModule: state of the gas-kick model.
#pragma once

namespace KickVariablesModule {

struct KickVariablesType {
  float InfluxFlowRate = 0.0f;  // gpm of formation fluid into the bottom gas element
};
extern KickVariablesType KickVariables;

}  // namespace KickVariablesModule
