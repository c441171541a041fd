// The driver: one pass of the state-document exchange, the groupers of the
// document root, and the component start-up.
#include "core/Simulator.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "consoles/PanelSerialisers.h"
#include "core/CLinkage.h"
#include "core/Printer.h"
#include "core/RedisInterface.h"
#include "core/RedisLink.h"
#include "core/SimulationVariables.h"
#include "core/configuration/ConfigurationSerialisers.h"
#include "hydraulics/transport/FluidFlowMain.h"
#include "machines/DrawworksMain.h"
#include "machines/PumpsMain.h"
#include "machines/RotaryTableMain.h"
#include "machines/TopDriveMain.h"
#include "malfunctions/ProblemSerialisers.h"
#include "mudsystem/MudSystemMain.h"
#include "network/CManifolds.h"
#include "wellcontrol/BopMain.h"
#include "wellcontrol/ChokeControlMain.h"

using JsonDocument::Json;

namespace Simulator {

// Holds two trees in turn during a pass: the one Write_Variables builds, then the one
// Read_Variables parses from the reply. Simulate writes the second, so test.json shows what came
// back from the server.
Json jsonvalue;
std::string redisContent;

namespace {
constexpr const char* kDocumentFile = "test.json";

bool WriteDocumentFile(const Json& tree) {
  std::string reason;
  if (JsonDocument::WriteFile(tree, kDocumentFile, reason)) return true;
  Printer::Raw("Error: write of test.json: " + reason);
  return false;
}

// A failed pass must not leave an older document looking like this pass's.
// A directory of that name is no document and stays.
void RemoveDocumentFile() {
  struct stat st;
  // lstat examines a symbolic link itself, so a link to a directory does not count as a directory
  // and unlink removes just the link.
  if (::lstat(kDocumentFile, &st) == 0 && S_ISDIR(st.st_mode)) return;
  // A file that is already absent is the wanted result, so ENOENT prints nothing.
  if (::unlink(kDocumentFile) != 0 && errno != ENOENT)
    Printer::Raw(std::string("Error: removal of test.json: ") + std::strerror(errno));
}
}  // namespace

// Fills a subtree of its own and attaches it under one name at the end. The ordered tree keeps
// insertion order, so the order of these calls is the order of members in the document.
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
// The # makes the member name from the flag itself: Blowout becomes Add(w, "Blowout",
// data.Warnings.Blowout).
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

// The root must not hold these four names yet, because AddMember relies on the caller to add each
// name once.
void AddDocumentMembers(Json& root) {
  ConfigurationToJson(root);
  WarningsToJson(root);
  ProblemsToJson(root);
  EquipmentsToJson(root);
}

void StateToJson(Json& parent) {
  Json state = Json::object();
  NotificationsToJson(state);
  JsonDocument::AddMember(parent, "State", std::move(state));
}

// Json::object() makes the member an empty object; a default Json would make it null.
void NotificationsToJson(Json& parent) { JsonDocument::AddMember(parent, "Notifications", Json::object()); }

InitTable DefaultInits() {
  // Nine entries fill the table exactly. With fewer, the rest would be null pointers, which
  // Init_Modules skips; a tenth would not compile.
  return {PumpsMain::Pump1_Init,          RotaryTableMain::RotaryTable_Init,
          DrawworksMain::Drawworks_Init,  TopDriveMain::TopDrive_Init,
          BOP::BopStack_Init,             ChokeControlMain::ChokeControl_Init,
          MudSystemMain::MudSystem_Init,  FluidFlowMain::FluidFlow_Init,
          CManifolds::Pathfinding_Init};
}

// Swapped entries change this table alone, so assigning DefaultInits() to it restores the shipped
// one.
InitTable Inits = DefaultInits();

// Path finding runs last: it lays the network out afresh, whatever valves the
// earlier inits moved.
void Init_Modules() {
  for (InitRoutine init : Inits)
    if (init != nullptr) init();
}

bool Write_Variables() {
  // A null root, as a finished pass leaves it, becomes an empty object. An existing object is kept
  // and added to.
  if (!jsonvalue.is_object()) jsonvalue = Json::object();
  AddDocumentMembers(jsonvalue);
  // Raw adds no blank of its own, so the text carries the leading blank of a diagnostic line.
  Printer::Raw(" write starts");
  redisContent = JsonDocument::Dump(jsonvalue);
  // Without a usable connection SetData is not called and the result is false, yet both trace
  // lines are still printed.
  bool stored = RedisLink::ConnectionUsable() && RedisInterface::SetData(redisContent);
  Printer::Raw(" write ends");
  return stored;
}

bool Read_Variables() {
  std::string_view text;
  bool got = RedisInterface::GetData(text);
  // The view points into the link's reply buffer, which the next GET or deallocData frees. The
  // copy outlives both.
  redisContent.assign(text);
  // Dropping the old tree first means that a failed read leaves null, not the tree that was sent.
  jsonvalue = Json();
  if (!got) return false;
  if (!JsonDocument::Parse(redisContent, jsonvalue)) {
    jsonvalue = Json();
    Printer::Raw("Error: parse of the document read back");
    return false;
  }
  return true;
}

bool Simulate() {
  jsonvalue = Json::object();
  // Returns no result: a failed connect shows up in Write_Variables, where ConnectionUsable() is
  // false.
  initConnection();
  bool ok = Write_Variables();
  // Nothing stored means nothing worth reading back.
  if (ok) ok = Read_Variables();
  if (ok) ok = WriteDocumentFile(jsonvalue);
  // Covers a failure at any stage: storing, reading back, parsing or writing the file.
  if (!ok) RemoveDocumentFile();
  // The tree is released after success and failure alike, while redisContent keeps its text for
  // the caller.
  jsonvalue = Json();
  deallocData();
  return ok;
}

}  // namespace Simulator
