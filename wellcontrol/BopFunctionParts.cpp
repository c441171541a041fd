/*
 * Gathers the live state, panel, configuration and network operations of one BOP function under
 * its record number, so that shared lever and stroke code can work on whichever function it is
 * given. The bundle holds references into the global data, so what is written through one bundle
 * is seen by the next.
 */
#include "wellcontrol/BopFunctionParts.h"

#include "consoles/PanelValveActions.h"
#include "core/Constants.h"
#include "core/SimulationVariables.h"

namespace BOP {

// The initialisers follow the field order of FunctionParts, and swapping two neighbours of the
// same type, such as the two volumes, would still compile.
FunctionParts Parts(std::int32_t record) {
  BopStateType& b = data.State.BOP;
  BopControlPanelType& panel = data.Equipments.BopControl;
  const CBopStackVariables::BopStackType& stack = data.Configuration.BopStack;
  BopFunctionRecord& r = b.Functions(record);
  using namespace CBopControlPanel;
  switch (record) {
    case AnnularRecord:
      return {record, b.Annular, b.Annular, r, panel.AnnularValve, &b.BopProblems_AnnularFail,
              panel.AnnularOpenLED, panel.AnnularCloseLED, OpenAnnular, CloseAnnular,
              stack.AnnularPreventerClose, stack.AnnularPreventerOpen, &b.AnnularClosedOnString};
    case UpperRamsRecord:
      return {record, b.UpperRams, b.UpperRams, r, panel.UpperRamsValve, &b.BopProblems_UpperRamFail,
              panel.UpperRamsOpenLED, panel.UpperRamsCloseLED, OpenUpperRams, CloseUpperRams,
              stack.UpperRamClose, stack.UpperRamOpen, &b.UpperRamsClosedOnString};
    case LowerRamsRecord:
      // With the upper group as Shape, sizing a lower-ram stroke writes the upper rams'
      // PistonArea.
      return {record, b.LowerRams, b.UpperRams, r, panel.LowerRamsValve, &b.BopProblems_LowerRamFail,
              panel.LowerRamsOpenLED, panel.LowerRamsCloseLED, OpenLowerRams, CloseLowerRams,
              stack.LowerRamClose, stack.LowerRamOpen, &b.LowerRamsClosedOnString};
    case MiddleRamsRecord:
      return {record, b.MiddleRams, b.MiddleRams, r, panel.MiddleRamsValve, &b.BopProblems_MiddleRamFail,
              panel.MiddleRamsOpenLED, panel.MiddleRamsCloseLED, OpenMiddleRams, CloseMiddleRams,
              stack.BlindRamClose, stack.BlindRamOpen, &b.MiddleRamsClosedOnString};
    // The null fail flag makes CommandCondition skip its failure test.
    case ChokeLineRecord:
      return {record, b.ChokeLine, b.ChokeLine, r, panel.ChokeLineValve, nullptr,
              panel.ChokeLineOpenLED, panel.ChokeLineCloseLED, OpenChokeLine, CloseChokeLine,
              stack.ChokeClose, stack.ChokeOpen, nullptr};
    default:
      return {record, b.KillLine, b.KillLine, r, panel.KillLineValve, nullptr,
              panel.KillLineOpenLED, panel.KillLineCloseLED, OpenKillLine, CloseKillLine,
              stack.KillClose, stack.KillOpen, nullptr};
  }
}

// The sum works only while Done is 0 or 1: one stroke under way gives 5, and BopStack_Step then
// holds off charging.
std::int32_t FunctionsAtRest() {
  const BopStateType& b = data.State.BOP;
  return b.Annular.Done + b.UpperRams.Done + b.LowerRams.Done + b.MiddleRams.Done + b.ChokeLine.Done +
         b.KillLine.Done;
}

void SetLamps(FunctionParts& p, bool open) {
  using CEquipmentsConstants::LedOff;
  using CEquipmentsConstants::LedOn;
  // The group's copy is more than display: TakeHoldAtRest refuses a command for the side it
  // already shows.
  p.OpenLed = p.Group.OpenLamp = open ? LedOn : LedOff;
  p.CloseLed = p.Group.CloseLamp = open ? LedOff : LedOn;
}

}  // namespace BOP
