// BOP string table: which joint faces each stack element, pipe body or tool
// joint, whether it can seal there, how much tool joint stands in the
// annular, and the joints inside the stack for the downhole display.
#include <algorithm>

#include "core/SimulationVariables.h"
#include "drillstring/TorqueDrag.h"
#include "hydraulics/transport/DownHoleModule.h"

using namespace TorqueDrag;

void TD_BOPDiamCalculation() {
  auto& td = data.State.TorqueDrag;
  const auto& stack = data.Configuration.BopStack;
  const auto& bop = data.State.BOP;
  const double h = td.BopWindowHalfHeight;
  const std::int32_t n = td.ElementCount;

  td.BopElementHeight(1) = stack.AnnularPreventerHeight;
  td.BopElementHeight(2) = stack.UpperRamHeight;
  td.BopElementHeight(3) = stack.BlindRamHeight;
  td.BopElementHeight(4) = stack.LowerRamHeight;
  td.BopElementHeight(5) = stack.AboveAnnularHeight;
  td.BopElementHeight(6) = stack.KillHeight;
  td.BopElementGap(1) = bop.AnnularGap;
  td.BopElementGap(2) = bop.UpperRamsGap;
  td.BopElementGap(3) = bop.MiddleRamsGap;
  td.BopElementGap(4) = bop.LowerRamsGap;
  // What nothing faces has no pipe, no index and no seal this step.
  for (int k = 1; k <= 6; ++k) {
    td.BopElementPipeOd(k) = 0.0;
    td.BopElementIndex(k) = 0;
    td.BopCanSeal(k) = 0;
  }

  // The eight top joints reach through the stack; a shorter string ends at the bit.
  const std::int32_t lowest = std::max(n - 7, 1);
  const double ha = td.BopElementHeight(1);
  double fraction = 0.0;
  for (std::int32_t i = n; i >= lowest; --i) {
    const TD_StringElement& e = td.StringElements(i);
    const double t = e.UpperDepth;
    const double v = e.LowerDepth;
    const double u = e.ToolJointLength;
    const double o = t + u;  // bottom of the upper tool joint
    const double p = v - u;  // top of the lower tool joint
    if (h > 0.0) {
      fraction += std::max(0.0, std::min(o, ha + h) - std::max(t, ha - h)) / (2.0 * h);
      fraction += std::max(0.0, std::min(v, ha + h) - std::max(p, ha - h)) / (2.0 * h);
    }
    for (int k = 1; k <= 6; ++k) {
      const double hk = td.BopElementHeight(k);
      if (hk - h > o && hk + h < p) {
        td.BopElementIndex(k) = i;
        td.BopElementPipeOd(k) = e.Od;
        // Rams seal only on a still drill-pipe body; the annular on anything.
        td.BopCanSeal(k) = (k == 1 || (e.ComponentType == DrillPipe && td.RotationalSpeed == 0.0)) ? 1 : 0;
      } else if (hk + h >= t && hk - h <= v) {
        td.BopElementPipeOd(k) = 2.0 * e.RotationRadius;
        td.BopElementIndex(k) = i;
        td.BopCanSeal(k) = k == 1 ? 1 : 0;
      }
    }
  }
  td.AnnularToolJointFraction = fraction;
  td.AnnularPipeOd = td.BopElementPipeOd(1);
  td.UpperRamsPipeOd = td.BopElementPipeOd(2);
  td.MiddleRamsPipeOd = td.BopElementPipeOd(3);
  td.LowerRamsPipeOd = td.BopElementPipeOd(4);

  // The joints inside the stack, top first; the display shows four.
  for (TD_BopStringRecord& r : td.BopStringList) r = TD_BopStringRecord{};
  const double top = stack.AboveAnnularHeight;
  const double bottom = stack.LowerRamHeight;
  int filled = 0;
  for (std::int32_t i = n; i >= lowest && filled < 4; --i) {
    const TD_StringElement& e = td.StringElements(i);
    const bool upperIn = e.UpperDepth >= top && e.UpperDepth <= bottom;
    const bool lowerIn = e.LowerDepth >= top && e.LowerDepth <= bottom;
    const bool spans = e.UpperDepth <= top && e.LowerDepth >= bottom;
    if (upperIn || lowerIn || spans) {
      td.BopStringList(++filled) = {.ComponentType = e.ComponentType,
                                    .UpperDepth = static_cast<float>(e.UpperDepth),
                                    .LowerDepth = static_cast<float>(e.LowerDepth)};
    }
  }
  DownHoleModule::SetBopElements(td.BopStringList);
}
