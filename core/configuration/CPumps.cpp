/*
 * Does two separate jobs for the three pumps. One turns their set-up in the shared configuration
 * into a "Pumps" JSON object. The other opens and closes each pump's discharge valve by passing a
 * fixed valve number to the manifold module. The valve calls neither read nor change the
 * configuration, so the JSON does not show whether a discharge valve is open.
 */
#include "core/configuration/CPumps.h"

#include "core/SimulationVariables.h"
#include "network/CManifolds.h"

using JsonDocument::Add;
using JsonDocument::Json;

namespace CPumps {

namespace {
// Positions in the valve network, so a number here must change together with the network's own
// numbering.
constexpr std::int32_t MudPump1Valve = 16;
constexpr std::int32_t MudPump2Valve = 17;
constexpr std::int32_t CementPumpValve = 18;
}  // namespace

// Reads the set-up record only; the field order groups the pumps' figures first and the switches
// last.
void PumpsToJson(Json& parent) {
  const auto& p = data.Configuration.Pumps;
  Json o = Json::object();
  Add(o, "MudPump1LinerDiameter", p.MudPump1LinerDiameter);
  Add(o, "MudPump1Stroke", p.MudPump1Stroke);
  Add(o, "MudPump1MechanicalEfficiency", p.MudPump1MechanicalEfficiency);
  Add(o, "MudPump1VolumetricEfficiency", p.MudPump1VolumetricEfficiency);
  // This is the bore of the discharge line in inches, not a flow rate.
  Add(o, "MudPump1Output", p.MudPump1Output);
  Add(o, "MudPump1OutputBblStroke", p.MudPump1OutputBblStroke);
  Add(o, "MudPump1Maximum", p.MudPump1Maximum);
  Add(o, "MudPump1ReliefValvePressure", p.MudPump1ReliefValvePressure);
  Add(o, "MudPump2LinerDiameter", p.MudPump2LinerDiameter);
  Add(o, "MudPump2Stroke", p.MudPump2Stroke);
  Add(o, "MudPump2MechanicalEfficiency", p.MudPump2MechanicalEfficiency);
  Add(o, "MudPump2VolumetricEfficiency", p.MudPump2VolumetricEfficiency);
  Add(o, "MudPump2Output", p.MudPump2Output);
  Add(o, "MudPump2OutputBblStroke", p.MudPump2OutputBblStroke);
  Add(o, "MudPump2Maximum", p.MudPump2Maximum);
  Add(o, "MudPump2ReliefValvePressure", p.MudPump2ReliefValvePressure);
  Add(o, "CementPumpLinerDiameter", p.CementPumpLinerDiameter);
  Add(o, "CementPumpStroke", p.CementPumpStroke);
  Add(o, "CementPumpMechanicalEfficiency", p.CementPumpMechanicalEfficiency);
  Add(o, "CementPumpVolumetricEfficiency", p.CementPumpVolumetricEfficiency);
  Add(o, "CementPumpOutput", p.CementPumpOutput);
  Add(o, "CementPumpOutputBblStroke", p.CementPumpOutputBblStroke);
  Add(o, "CementPumpMaximum", p.CementPumpMaximum);
  Add(o, "CementPumpReliefValvePressure", p.CementPumpReliefValvePressure);
  Add(o, "MudPump1ReliefValveIsSet", p.MudPump1ReliefValveIsSet);
  Add(o, "MudPump2ReliefValveIsSet", p.MudPump2ReliefValveIsSet);
  Add(o, "CementPumpReliefValveIsSet", p.CementPumpReliefValveIsSet);
  Add(o, "ManualPumpPower", p.ManualPumpPower);
  Add(o, "Valve1", p.Valve1);
  Add(o, "Valve2", p.Valve2);
  Add(o, "Valve3", p.Valve3);
  Add(o, "Valve4", p.Valve4);
  Add(o, "Valve5", p.Valve5);
  JsonDocument::AddMember(parent, "Pumps", std::move(o));
}

// Open lets the pump's flow pass into the discharge manifold.
void OpenPump1() { CManifolds::ChangeValve(MudPump1Valve, true); }
// Uses the same valve number as OpenPump1 with false for shut; the two must stay on one constant,
// or closing would act on another line.
void ClosePump1() { CManifolds::ChangeValve(MudPump1Valve, false); }
void OpenPump2() { CManifolds::ChangeValve(MudPump2Valve, true); }
void ClosePump2() { CManifolds::ChangeValve(MudPump2Valve, false); }
void OpenCementPump() { CManifolds::ChangeValve(CementPumpValve, true); }
// Shuts valve 18 only, so the mud pumps' valves 16 and 17 stay as they were.
void CloseCementPump() { CManifolds::ChangeValve(CementPumpValve, false); }

}  // namespace CPumps
