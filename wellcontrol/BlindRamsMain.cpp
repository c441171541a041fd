/*
 * Runs one step of the middle rams by counting the lever hold, then moving a stroke or looking for
 * a command from rest, which goes on into motion at once if a stroke starts.
 */
#include "wellcontrol/BlindRamsMain.h"

#include "core/SimulationVariables.h"
#include "wellcontrol/BopFunctions.h"

namespace BlindRamsMain {

using namespace BOP;

void shear_rams() {
  FunctionParts p = Parts(MiddleRamsRecord);
  CommandFromRest(p);
}

void shear_rams_sub() {
  FunctionParts p = Parts(MiddleRamsRecord);
  MoveStroke(p);
}

void BlindRams_Step() {
  FunctionParts p = Parts(MiddleRamsRecord);
  const int side = LeverSide(p.Lever);
  CountHold(p, CommandCondition(p, side), Close);
  bool moved = false;
  if (p.Group.Ready == 0) {
    shear_rams_sub();
    moved = true;
  } else {
    shear_rams();
    if (p.Group.Closing || p.Group.Opening || p.Record.LeakFlow) {
      data.State.BOP.AnnularRegulatorDirect = 0;
      if (p.Group.Ready == 0) {
        shear_rams_sub();
        moved = true;
      }
    }
  }
  // MoveStroke leaves the middle rams' leak draw out, so it is made here.
  if (moved && p.Group.Ready == 1 && p.Record.LeakFlow) SolveStroke(p);
}

}  // namespace BlindRamsMain
