// Minimal driver; the core work replaces it with the full exchange.
#include "core/Simulator.h"

#include "consoles/PanelSerialisers.h"
#include "core/configuration/ConfigurationSerialisers.h"
#include "core/SimulationVariables.h"
#include "malfunctions/ProblemSerialisers.h"

using JsonDocument::Json;

namespace Simulator {

void ConfigurationToJson(Json& parent) {
  Json c = Json::object();
  CStringConfiguration::StringConfigurationToJson(c);
  CFormation::FormationToJson(c);
  CReservoir::ReservoirToJson(c);
  CShoe::ShoeToJson(c);
  CAccumulator::AccumulatorToJson(c);
  CBopStack::BopStackToJson(c);
  CHoisting::HoistingToJson(c);
  CPower::PowerToJson(c);
  CPumps::PumpsToJson(c);
  CRigSize::RigSizeToJson(c);
  CCasingLinerChoke::CasingLinerChokeToJson(c);
  CPathGeneration::PathGenerationToJson(c);
  MudPropertiesModule::MudPropertiesToJson(c);
  JsonDocument::AddMember(parent, "Configuration", std::move(c));
}

void WarningsToJson(Json& parent) {
  Json w = Json::object();
#define TORVIK_WARNING_JSON(name) JsonDocument::Add(w, #name, data.Warnings.name);
  TORVIK_WARNING_FLAGS(TORVIK_WARNING_JSON)
#undef TORVIK_WARNING_JSON
  JsonDocument::AddMember(parent, "Warnings", std::move(w));
}

void ProblemsToJson(Json& parent) {
  Json p = Json::object();
  CBitProblems::BitProblemsToJson(p);
  CBopProblems::BopProblemsToJson(p);
  CChokeProblems::ChokeProblemsToJson(p);
  CDrillStemProblems::DrillStemProblemsToJson(p);
  CGaugesProblems::GaugesProblemsToJson(p);
  CHoistingProblems::HoistingProblemsToJson(p);
  CKickProblems::KickProblemsToJson(p);
  CLostProblems::LostProblemsToJson(p);
  CMudTreatmentProblems::MudTreatmentProblemsToJson(p);
  COtherProblems::OtherProblemsToJson(p);
  CPumpProblems::PumpProblemsToJson(p);
  CRotaryProblems::RotaryProblemsToJson(p);
  JsonDocument::AddMember(parent, "Problems", std::move(p));
}

void EquipmentsToJson(Json& parent) {
  Json e = Json::object();
  CBopControlPanel::BopControlPanelToJson(e);
  CChokeControlPanel::ChokeControlPanelToJson(e);
  CChokeManifold::ChokeManifoldToJson(e);
  CDataDisplayConsole::DataDisplayConsoleToJson(e);
  CDrillingConsole::DrillingConsoleToJson(e);
  CHook::HookToJson(e);
  CStandPipeManifold::StandPipeManifoldToJson(e);
  CTopDrivePanel::TopDrivePanelToJson(e);
  DrillingWatchModule::DrillingWatchToJson(e);
  CTanks::TankToJson(e);
  JsonDocument::AddMember(parent, "Equipments", std::move(e));
}

void Init_Modules() {}

bool Simulate() { return true; }

}  // namespace Simulator
