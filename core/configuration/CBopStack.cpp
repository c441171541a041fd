/*
 * Copies the BOP stack settings from the global record into one object and attaches it to the
 * parent as "BopStack". Members go in alphabetically, and the tree keeps that order.
 */
#include "core/SimulationVariables.h"
#include "core/configuration/ConfigurationSerialisers.h"

using JsonDocument::Add;
using JsonDocument::Json;

namespace CBopStack {

void BopStackToJson(Json& parent) {
  const auto& b = data.Configuration.BopStack;
  Json o = Json::object();
  // Names are written out by hand, so renaming a field leaves the document's member name as it
  // was.
  Add(o, "AboveAnnularHeight", b.AboveAnnularHeight);
  Add(o, "AnnularPreventerClose", b.AnnularPreventerClose);
  Add(o, "AnnularPreventerHeight", b.AnnularPreventerHeight);
  Add(o, "AnnularPreventerOpen", b.AnnularPreventerOpen);
  Add(o, "AnnularStringDrag", b.AnnularStringDrag);
  Add(o, "BlindRamClose", b.BlindRamClose);
  Add(o, "BlindRamHeight", b.BlindRamHeight);
  Add(o, "BlindRamOpen", b.BlindRamOpen);
  Add(o, "ChokeClose", b.ChokeClose);
  Add(o, "ChokeLineId", b.ChokeLineId);
  Add(o, "ChokeLineLength", b.ChokeLineLength);
  Add(o, "ChokeOpen", b.ChokeOpen);
  Add(o, "GroundLevel", b.GroundLevel);
  Add(o, "KillClose", b.KillClose);
  Add(o, "KillHeight", b.KillHeight);
  Add(o, "KillOpen", b.KillOpen);
  Add(o, "LowerRamClose", b.LowerRamClose);
  Add(o, "LowerRamHeight", b.LowerRamHeight);
  Add(o, "LowerRamOpen", b.LowerRamOpen);
  Add(o, "RamStringDrag", b.RamStringDrag);
  Add(o, "UpperRamClose", b.UpperRamClose);
  Add(o, "UpperRamHeight", b.UpperRamHeight);
  Add(o, "UpperRamOpen", b.UpperRamOpen);
  // Attach last: the move hands the filled object over, and anything added to o afterwards would
  // not reach the parent.
  JsonDocument::AddMember(parent, "BopStack", std::move(o));
}

}  // namespace CBopStack
