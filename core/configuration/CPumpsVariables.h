// Set-up of mud pump 1, mud pump 2 and the cement pump and their relief
// valves. `...Output` is the bore of the pump's discharge line, in.
#pragma once

#include "core/CoreTypes.h"

namespace CPumpsVariables {

struct PumpsType {
  double MudPump1LinerDiameter = 0.0;
  double MudPump1Stroke = 0.0;
  double MudPump1MechanicalEfficiency = 0.0;
  double MudPump1VolumetricEfficiency = 0.0;
  double MudPump1Output = 0.0;
  double MudPump1OutputBblStroke = 0.0;
  double MudPump1Maximum = 0.0;              // strokes/min
  double MudPump1ReliefValvePressure = 0.0;  // psi
  double MudPump2LinerDiameter = 0.0;
  double MudPump2Stroke = 0.0;
  double MudPump2MechanicalEfficiency = 0.0;
  double MudPump2VolumetricEfficiency = 0.0;
  double MudPump2Output = 0.0;
  double MudPump2OutputBblStroke = 0.0;
  double MudPump2Maximum = 0.0;
  double MudPump2ReliefValvePressure = 0.0;
  double CementPumpLinerDiameter = 0.0;
  double CementPumpStroke = 0.0;
  double CementPumpMechanicalEfficiency = 0.0;
  double CementPumpVolumetricEfficiency = 0.0;
  double CementPumpOutput = 0.0;
  double CementPumpOutputBblStroke = 0.0;
  double CementPumpMaximum = 0.0;
  double CementPumpReliefValvePressure = 0.0;
  Logical MudPump1ReliefValveIsSet;
  Logical MudPump2ReliefValveIsSet;
  Logical CementPumpReliefValveIsSet;
  Logical ManualPumpPower;
  Logical Valve1;
  Logical Valve2;
  Logical Valve3;
  Logical Valve4;
  Logical Valve5;
};

}  // namespace CPumpsVariables
