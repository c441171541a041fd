// The layers the bit drills through, shallowest first.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"
#include "core/configuration/ConfigurationLists.h"

namespace CFormationVariables {

struct FormationLayer {
  double Top = 0.0;                   // ft, vertical depth of the layer top
  double Thickness = 0.0;             // ft
  double Drillablity = 0.0;
  double Abrasiveness = 0.0;
  double ThresholdWeight = 0.0;
  double PorePressureGradient = 0.0;  // psi/ft
};

struct FormationType {
  std::int32_t Count = 0;
  AllocArray1<FormationLayer> Layers;

  // Layer i, 1-based: data.Configuration.Formations(i).
  FormationLayer& operator()(int i) { return Layers(i); }
  const FormationLayer& operator()(int i) const { return Layers(i); }

  // Layers that may be read (count limited by the storage).
  std::int32_t ValidCount() const { return ConfigurationLists::Length(Count, Layers); }
  // The one way to size the list: count and storage stay equal.
  void SetCount(std::int32_t n) { ConfigurationLists::Resize(Count, Layers, n); }
};

}  // namespace CFormationVariables
