/*
 * Writes the inputs of the BOP model by hand and steps it at three levels: the accumulator unit
 * alone, the stroke of one function, or a full tick. The string setters fill the torque-drag state
 * directly, so no drill-string step is needed. In the stroke driver StartStroke comes first, then
 * Solve or StrokeToEnd with the same record.
 */
#include "support/BopSupport.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "core/SimulationVariables.h"
#include "support/ReferenceRig.h"
#include "wellcontrol/AnnularMain.h"
#include "wellcontrol/BlindRamsMain.h"
#include "wellcontrol/BopFunctions.h"
#include "wellcontrol/BopMain.h"
#include "wellcontrol/ChokeControlMain.h"
#include "wellcontrol/LineValvesMain.h"
#include "wellcontrol/PipeRamsMain.h"

namespace BopSupport {

void PanelLineUp() {
  auto& panel = data.Equipments.BopControl;
  panel.AirMasterValve = 1.0;
  panel.ByePassValve = 1.0;
  panel.AnnularRegulatorSetControl = 1500.0;
}

namespace {
void FaceStack(double annular, double upper, double middle, double lower) {
  auto& s = data.State.TorqueDrag;
  s.AnnularPipeOd = annular;
  s.UpperRamsPipeOd = upper;
  s.MiddleRamsPipeOd = middle;
  s.LowerRamsPipeOd = lower;
  s.AnnularToolJointFraction = 0.0;
}
void AllCanSeal() {
  for (int k = 1; k <= 6; ++k) data.State.TorqueDrag.BopCanSeal(k) = 1;
}
}  // namespace

void StringBody5In() {
  // Diameters facing the stack are in feet: 5 / 12 = 0.4167 ft.
  const double body = 5.0 / 12.0;
  FaceStack(body, body, body, body);
  AllCanSeal();
}

void StringToolJointAtUpperRams() {
  StringBody5In();
  data.State.TorqueDrag.UpperRamsPipeOd = 6.5 / 12.0;
  // Flag 2 belongs to the upper rams. It is cleared last because StringBody5In has just set all
  // six to 1.
  data.State.TorqueDrag.BopCanSeal(2) = 0;
}

void StringEmpty() {
  FaceStack(0.0, 0.0, 0.0, 0.0);
  AllCanSeal();
}

void StartReferenceUnit() {
  ReferenceRig::Load();
  PanelLineUp();
  BOP::BopStack_Init();
}

void StepUnit(int steps) {
  QuietStdout quiet;
  for (int i = 0; i < steps; ++i) BOP::BopStack_Step();
}

void StartStroke(std::int32_t record, int side) {
  BOP::FunctionParts p = BOP::Parts(record);
  p.Group.Ready = 1;  // a command from rest
  BOP::StartFromRest(p, side);
}

void Solve(std::int32_t record) {
  BOP::FunctionParts p = BOP::Parts(record);
  BOP::MoveStroke(p);
}

// Done is tested after each solve, so a stroke that ends in the first one gives 1; with the
// default limit an unfinished stroke gives 5001.
int StrokeToEnd(std::int32_t record, int limit) {
  BOP::FunctionParts p = BOP::Parts(record);
  for (int calls = 1; calls <= limit; ++calls) {
    BOP::MoveStroke(p);
    if (p.Group.Done == 1) return calls;
  }
  return limit + 1;
}

void FunctionSteps() {
  AnnularMain::Annular_Step();
  PipeRams1Main::PipeRams1_Step();
  PipeRams2Main::PipeRams2_Step();
  BlindRamsMain::BlindRams_Step();
  ChokeLineMain::ChokeLine_Step();
  KillLineMain::KillLine_Step();
}

void Tick() {
  BOP::BopStack_Step();
  FunctionSteps();
  ChokeControlMain::ChokeControl_Step();
}

void Ticks(int count) {
  QuietStdout quiet;
  for (int i = 0; i < count; ++i) Tick();
}

QuietStdout::QuietStdout() {
  // Text already in the buffer is meant for the real output, so it is flushed before descriptor 1
  // is turned to /dev/null. The duplicate in saved_ is the way back.
  std::fflush(stdout);
  saved_ = ::dup(1);
  const int null = ::open("/dev/null", O_WRONLY);
  ::dup2(null, 1);
  ::close(null);
}

QuietStdout::~QuietStdout() {
  // Flushed while descriptor 1 still leads to /dev/null; after the restore, the leftover text
  // would show up on the real output.
  std::fflush(stdout);
  ::dup2(saved_, 1);
  ::close(saved_);
}

}  // namespace BopSupport
