/*
 * Runs one step of the annular by counting its lever hold, then taking the rest path when Ready is
 * set or the motion path when it is 0.
 */
#include "wellcontrol/AnnularMain.h"

#include "core/SimulationVariables.h"
#include "wellcontrol/BopFunctions.h"

namespace AnnularMain {

using namespace BOP;

void annular_sub1() {
  FunctionParts p = Parts(AnnularRecord);
  CommandFromRest(p);
  if (p.Group.Closing || p.Group.Opening || p.Record.LeakFlow) {
    data.State.BOP.AnnularRegulatorDirect = 0;
    MoveStroke(p);
  }
}

void annular_sub2() {
  data.State.BOP.AnnularRegulatorDirect = 0;
  FunctionParts p = Parts(AnnularRecord);
  MoveStroke(p);
}

void Annular_Step() {
  FunctionParts p = Parts(AnnularRecord);
  const int side = LeverSide(p.Lever);
  CountHold(p, CommandCondition(p, side), Close);
  if (p.Group.Ready != 0) {
    annular_sub1();
    // A stroke that started in annular_sub1 and is still under way moves a second time in this
    // step.
    if ((p.Group.Closing || p.Group.Opening || p.Record.LeakFlow) && p.Group.Ready == 0) annular_sub2();
  } else {
    annular_sub2();
  }
}

}  // namespace AnnularMain
