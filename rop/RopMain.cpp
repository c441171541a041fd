// Rate of penetration by the eight-factor drilling model: formation
// drillability times compaction, pore pressure, overbalance, bit weight,
// rotary speed, tooth wear and hydraulics; with the bit torque, the tooth
// wear of the step and the averaged rate on the driller's display.
#include "rop/RopMain.h"

#include <cmath>

#include "consoles/CDataDisplayConsole.h"
#include "core/CError.h"
#include "core/CWarnings.h"
#include "core/SimulationVariables.h"

namespace RopMain {

FaultLatchesType FaultLatches;

void Rop_Step() {}

void Report(Fault fault, bool present) {
  static constexpr const char* messages[] = {
      "Drilling rate: no formation layer at the bit; no drilling",
      "Drilling rate: formation without abrasiveness; no tooth wear",
      "Drilling rate: bit size not set; no drilling, no bit torque, no wear",
      "Drilling rate: bit without nozzle area; no jet impact force",
      "Drilling rate: formation threshold at or above 4 kips/in; no drilling",
      "Drilling rate: hole without vertical depth; no compaction or pressure factors",
      "Drilling rate: bottom-hole pressure not a number; no drilling",
      "Drilling rate: inputs give no finite rate; no drilling, no bit torque, no wear",
      "Bit data file \"Bit_Database.TXT\" missing, short or unreadable; default bit constants in use",
  };
  bool& raised = FaultLatches.raised[static_cast<int>(fault)];
  if (present && !raised) CError::Error1(messages[static_cast<int>(fault)]);
  raised = present;
}

}  // namespace RopMain

using RopMain::Fault;
using RopMain::Report;

namespace {

constexpr double A2 = 1.2799e-4, A3 = 1.7952e-4, A4 = 4.0656e-5, A5 = 0.29021, A6 = 0.094882, A7 = 0.21837,
                 A8 = 0.44915;

// Rotary speed of the bit, rev/min: the drives that turn the string.
double BitRpm() {
  const float table = data.State.RotaryTable.StringRpm;
  const float topDrive = data.State.TopDrive.Rpm;
  switch (data.Configuration.Hoisting.DriveTypeAbrasiveness) {
    case 1:
      return table > 0.0f ? table : 0.0;
    case 0:
      return (topDrive > 0.0f || table > 0.0f) ? static_cast<double>(topDrive + table) : 0.0;
    default:
      return 0.0;
  }
}

// Measured depth of the hole bottom as configured.
double ConfiguredHoleBottom() {
  const auto& path = data.Configuration.Path;
  const std::int32_t n = path.ValidItemCount();
  return n >= 1 ? path.Items(n).MeasuredDepth : 0.0;
}

// The rate shown: as is until the bit has drilled; then, every tenth of a
// foot, the average of the last samples that are not zero and the present rate.
void ShowRate() {
  auto& rop = data.State.ROP;
  const auto& td = data.State.TorqueDrag;
  const double dt = td.TimeStep;
  if (td.TotalDepth == ConfiguredHoleBottom()) {
    rop.DisplayRop = rop.Rop;
    CDataDisplayConsole::Set_ROP(rop.DisplayRop);
    rop.RopSample(4) = rop.Rop;
  } else if (td.TotalDepth - rop.LastSampleDepth + dt * rop.Rop / 3600.0 >= 0.10000000149011612) {
    int zeros = 0;
    double sum = rop.Rop;
    for (double s : rop.RopSample) {
      sum += s;
      if (s == 0.0) ++zeros;
    }
    rop.DisplayRop = sum / (5 - zeros);
    CDataDisplayConsole::Set_ROP(rop.DisplayRop);
    rop.RopSample(1) = rop.RopSample(2);
    rop.RopSample(2) = rop.RopSample(3);
    rop.RopSample(3) = rop.RopSample(4);
    rop.RopSample(4) = rop.Rop;
    rop.LastSampleDepth = dt * rop.Rop / 3600.0 + td.TotalDepth;
  } else {
    CDataDisplayConsole::Set_ROP(rop.DisplayRop);
  }
}

}  // namespace

void JetImpactForce() {
  auto& rop = data.State.ROP;
  const double q = data.State.MudSystem.StringFlowRate;
  const double rho = rop.MudDensity;
  const double area = rop.NozzleCount * rop.NozzleSize * rop.NozzleSize * 0.7853981852531433;  // in2
  Report(Fault::NoNozzles, !(area > 0.0));
  if (!(area > 0.0)) {
    rop.JetImpactForce = 0.0;
    return;
  }
  // 0.9025: the square of a nozzle coefficient of 0.95.
  const double bitPressureDrop = 8.311e-5 * rho * q * q / (0.9025 * area * area);
  rop.JetImpactForce = 0.0173185 * q * std::sqrt(rho * bitPressureDrop);
}

void ROP_MainCalculation() {
  auto& rop = data.State.ROP;
  const auto& td = data.State.TorqueDrag;
  const auto& layers = data.Configuration.Formations;
  const auto& bit = data.Configuration.StringConfiguration.BitDefenition;
  const double depth = td.TotalVerticalDepth;
  rop.Depth = depth;

  // Drilling stops for good at the bottom of the last layer.
  const std::int32_t n = layers.ValidCount();
  if (n > 0 && depth >= layers(n).Top + layers(n).Thickness) {
    rop.Rop = 0.0;
    CDataDisplayConsole::Set_ROP(0.0);
    CWarnings::Activate_MaximumWellDepthExceeded();
    return;
  }
  // The layer at the bit; with the drilling brake hidden the bit stays in it.
  const bool layerHeld = rop.CurrentFormation != 0 && data.Equipments.Drilling.HideDrillingBrake.Word() == 1;
  if (!layerHeld) {
    for (std::int32_t k = 1; k <= n; ++k) {
      if (depth >= layers(k).Top) rop.CurrentFormation = k;
    }
  }

  Bit_Specification();
  rop.NozzleCount = bit.BitNozzleNo;
  rop.NozzleSize = bit.BitNozzleSize;
  rop.MudDensity = data.State.MudSystem.MudDensityAtBit;
  rop.BitSize = bit.BitSize;

  const std::int32_t f = rop.CurrentFormation;
  const bool layerAtBit = f >= 1 && f <= n;
  Report(Fault::NoLayerAtBit, !layerAtBit);
  if (!layerAtBit) {
    rop.Rop = 0.0;
    rop.BitTorque = 0.0;
    CDataDisplayConsole::Set_ROP(0.0);
    return;
  }
  const auto& layer = layers(f);

  // Inputs.
  const double d = rop.BitSize;
  const bool depthKnown = depth > 0.0;
  const double gp = layer.PorePressureGradient / 0.052;
  rop.PorePressureEquivalent = gp;
  rop.EquivalentMudDensity = depthKnown ? data.State.FluidFlow.PressureGauges(3) / (0.052000001072883606 * depth) : 0.0;
  const bool bottomHoleKnown = std::isfinite(rop.EquivalentMudDensity);
  if (!bottomHoleKnown) rop.EquivalentMudDensity = 0.0;
  const double rhoC = rop.EquivalentMudDensity;
  const double threshold = layer.ThresholdWeight / 5.0 - (layer.ThresholdWeight - 10.0) * 0.06;
  rop.ThresholdWeightPerDiameter = threshold;
  const double coefficients[7] = {A2, A3, A4, A5, A6, A7, A8};
  for (int k = 1; k <= 7; ++k) rop.Coefficient(k) = coefficients[k - 1];
  rop.WearTimeStep = 0.1;
  rop.AbrasivenessSeconds = layer.Abrasiveness * 3600.0;
  Report(Fault::NoVerticalDepth, !depthKnown);
  Report(Fault::BottomHoleNotFinite, depthKnown && !bottomHoleKnown);
  Report(Fault::NoBitSize, !(d > 0.0));
  Report(Fault::ThresholdAboveLimit, threshold >= 4.0);
  Report(Fault::NoAbrasiveness, !(layer.Abrasiveness > 0.0));

  // Factors.
  const double w = td.WeightOnBit > 0.0 ? td.WeightOnBit / 1000.0 : 0.0;  // kips
  rop.WeightOnBitKips = w;
  const double wd = d > 0.0 ? w / d : 0.0;  // kips per inch of bit diameter
  const double rpm = BitRpm();
  rop.Rpm = rpm;
  auto& factor = rop.Factor;
  factor(1) = layer.Drillablity;
  factor(2) = std::exp(0.00029476097 * (10000.0 - depth));
  factor(3) = depthKnown ? std::exp(std::pow(depth, 0.69) * 0.00041343456 * (gp - 9.0)) : 1.0;
  const double overbalance = 9.3630768e-5 * depth * (gp - rhoC);
  factor(4) = depthKnown && overbalance >= 0.0 ? std::exp(overbalance) : 1.0;
  factor(5) = (threshold >= 4.0 || threshold > wd) ? 0.0 : std::pow((wd - threshold) / (4.0 - threshold), A5);
  factor(6) = std::pow(rpm / 100.0, A6);
  factor(7) = std::exp(-A7 * rop.ToothWear);
  JetImpactForce();
  factor(8) = std::pow(rop.JetImpactForce / 1000.0, A8);

  double product = 10.0;
  for (double x : factor) product *= x;
  double rate = std::trunc(product) / 10.0;  // in steps of 0.1 ft/h
  const bool drilling = d > 0.0 && bottomHoleKnown;
  if (!drilling) rate = 0.0;

  // Bit torque and the tooth wear of this step.
  double torque = 0.0;
  if (d > 0.0 && rpm > 0.0) {
    torque = ((std::sqrt(rate / (rpm * d)) * 19.17 + 3.79) / (2.1e-4 * depth + 1.0)) * d * w;
  }
  double wear = rop.ToothWear;
  if (d > 0.0 && layer.Abrasiveness > 0.0) {
    const double wdMax = rop.MaxWeightPerDiameter;
    if (wdMax > wd) {
      const double h2 = rop.ToothWearH2;
      wear += (wdMax - 4.0) / (wdMax - wd) * std::pow(rpm / 100.0, rop.ToothWearH1) *
              (rop.ToothWearH3 * rop.WearTimeStep / rop.AbrasivenessSeconds) * (1.0 + 0.5 * h2) /
              (1.0 + h2 * rop.ToothWear);
    } else {
      wear = 1.0;  // the teeth fail at once
    }
  }
  const bool finite = std::isfinite(rate) && std::isfinite(torque) && std::isfinite(wear);
  Report(Fault::NotFinite, !finite);
  if (finite) {
    rop.Rop = rate;
    rop.BitTorque = torque;
    rop.ToothWear = wear;
  } else {
    rop.Rop = 0.0;
    rop.BitTorque = 0.0;
  }
  ShowRate();
}
