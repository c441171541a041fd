// State stretch: rate of penetration, bit wear and bit data.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

struct RopStateType {
  std::int32_t CurrentFormation = 0;  // layer at the bit, 0 before the first look-up
  double Depth = 0.0;                 // ft, vertical depth of the hole bottom
  double BitSize = 0.0;               // in
  std::int32_t NozzleCount = 0;
  double NozzleSize = 0.0;                  // in
  double MudDensity = 0.0;                  // ppg at the bit
  double PorePressureEquivalent = 0.0;      // ppg
  double EquivalentMudDensity = 0.0;        // ppg of the bottom-hole pressure
  double ThresholdWeightPerDiameter = 0.0;  // kips/in
  double WeightOnBitKips = 0.0;
  double Rpm = 0.0;
  Array1<double, 8> Factor;       // f1 .. f8
  Array1<double, 7> Coefficient;  // a2 .. a8
  double JetImpactForce = 0.0;    // lbf
  double Rop = 0.0;               // ft/h, in steps of 0.1 ft/h
  double BitTorque = 0.0;         // ft.lbf
  double ToothWear = 0.0;         // 0 for a new bit
  double BearingWear = 0.0;
  // Tooth-wear constants of the bit class.
  double ToothWearH1 = 0.0;
  double ToothWearH2 = 0.0;
  double ToothWearH3 = 0.0;
  double MaxWeightPerDiameter = 0.0;  // kips/in
  double WearTimeStep = 0.0;          // s
  double AbrasivenessSeconds = 0.0;
  Array1<double, 4> RopSample;   // ft/h, oldest first
  double LastSampleDepth = 0.0;  // ft, hole depth of the next display sample
  double DisplayRop = 0.0;       // ft/h
  std::int32_t BitCode = 0;
  std::int32_t BitClassRead = 0;  // class of the last bit-file record read
};
