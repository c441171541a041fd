#include "wellcontrol/PipeRamsMain.h"

#include "core/SimulationVariables.h"
#include "wellcontrol/BopFunctions.h"
#include "wellcontrol/BopMain.h"

namespace {

using namespace BOP;

// The two pipe rams differ only in their parts: group, record, lever, lamps
// and volumes (the lower rams take the upper group's bore and piston).
template <std::int32_t Record>
struct PipeRams {
  static void Command() {
    FunctionParts p = Parts(Record);
    if (!CommandFromRest(p)) data.State.BOP.AnnularRegulatorDirect = 0;
    if (p.Group.Closing || p.Group.Opening || p.Record.LeakFlow) MoveStroke(p);
  }

  static void Motion() {
    FunctionParts p = Parts(Record);
    MoveStroke(p);
  }

  static void Step() {
    FunctionParts p = Parts(Record);
    const int side = LeverSide(p.Lever);
    CountHold(p, CommandCondition(p, side), Close);
    if (p.Group.Ready != 0) {
      Command();
      if ((p.Group.Closing || p.Group.Opening || p.Record.LeakFlow) && p.Group.Ready == 0) Motion();
    } else {
      Motion();
    }
  }
};

using UpperRams = PipeRams<UpperRamsRecord>;
using LowerRams = PipeRams<LowerRamsRecord>;

}  // namespace

namespace PipeRams1Main {
void PipeRams1_Init() { BOP::bop_startup(); }
void PipeRams1_Step() { UpperRams::Step(); }
void pipe_rams1() { UpperRams::Command(); }
void pipe_rams1_sub() { UpperRams::Motion(); }
}  // namespace PipeRams1Main

namespace PipeRams2Main {
void PipeRams2_Step() { LowerRams::Step(); }
void pipe_rams2() { LowerRams::Command(); }
void pipe_rams2_sub() { LowerRams::Motion(); }
}  // namespace PipeRams2Main
