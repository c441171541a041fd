/*
 * Steps the choke-line and kill-line valves through the shared BOP function helpers. Each step
 * counts the lever hold first, then either continues a running stroke or, from rest, takes a
 * completed hold and starts one. The Ready flag decides between the two, and the motion parts hand
 * the stroke to MoveStroke.
 */
#include "wellcontrol/LineValvesMain.h"

#include "core/Constants.h"
#include "core/SimulationVariables.h"
#include "wellcontrol/BopFunctions.h"
#include "wellcontrol/BopMain.h"

namespace {

using namespace BOP;
using CEquipmentsConstants::LedOn;

// A line valve takes a completed hold from rest unless its lamp copy
// already shows that side; a line counts its lever only while the bottles
// can move it.
void LineCommand(FunctionParts& p) {
  for (int side : {Open, Close}) {
    std::int32_t& held = side == Open ? p.Record.HeldFirst : p.Record.HeldSecond;
    if (held == 0) continue;
    // Cleared before the lamp test, so a hold toward the side already shown is used up and cannot
    // start a stroke later.
    held = 0;
    if ((side == Open ? p.Group.OpenLamp : p.Group.CloseLamp) != LedOn) StartFromRest(p, side);
  }
}

void CountLineHold(FunctionParts& p) {
  const int side = LeverSide(p.Lever);
  CountHold(p, CommandCondition(p, side) && PressureAvailable(), Open);
}

}  // namespace

namespace ChokeLineMain {

void choke_line() {
  FunctionParts p = Parts(ChokeLineRecord);
  LineCommand(p);
}

void choke_line_sub() {
  FunctionParts p = Parts(ChokeLineRecord);
  MoveStroke(p);
}

void ChokeLine_Step() {
  FunctionParts p = Parts(ChokeLineRecord);
  CountLineHold(p);
  if (p.Group.Ready == 0) {
    choke_line_sub();
    return;
  }
  choke_line();
  if (p.Group.Closing || p.Group.Opening) {
    data.State.BOP.AnnularRegulatorDirect = 0;
    // Closing and Opening stay set after a stroke has ended, so Ready must also be 0 to tell a
    // fresh start, which then moves within the same step.
    if (p.Group.Ready == 0) choke_line_sub();
  }
}

}  // namespace ChokeLineMain

namespace KillLineMain {

void kill_line() {
  FunctionParts p = Parts(KillLineRecord);
  LineCommand(p);
  if (p.Group.Closing || p.Group.Opening) kill_line_sub();
}

void kill_line_sub() {
  data.State.BOP.AnnularRegulatorDirect = 0;
  FunctionParts p = Parts(KillLineRecord);
  MoveStroke(p);
}

void KillLine_Step() {
  FunctionParts p = Parts(KillLineRecord);
  CountLineHold(p);
  if (p.Group.Ready == 0) {
    kill_line_sub();
    return;
  }
  kill_line();
  if ((p.Group.Closing || p.Group.Opening) && p.Group.Ready == 0) kill_line_sub();
}

}  // namespace KillLineMain
