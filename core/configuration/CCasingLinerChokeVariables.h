// Casing, the optional liner (only when LinerLength > 0) and the open hole.
// Depths and lengths in ft, diameters in in.
#pragma once

namespace CCasingLinerChokeVariables {

struct CasingLinerChokeType {
  double CasingDepth = 0.0;
  double CasingId = 0.0;
  double CasingOd = 0.0;
  double CasingWeight = 0.0;
  double CasingCollapsePressure = 0.0;
  double CasingTensileStrength = 0.0;
  double LinerTopDepth = 0.0;
  double LinerLength = 0.0;
  double LinerId = 0.0;
  double LinerOd = 0.0;
  double LinerWeight = 0.0;
  double LinerCollapsePressure = 0.0;
  double LinerTensileStrength = 0.0;
  double OpenHoleId = 0.0;
  double OpenHoleLength = 0.0;
};

}  // namespace CCasingLinerChokeVariables
