// The BOP stack: preventer heights below the rig floor (ft), the hydraulic
// fluid of each function (gal), the drag of closed preventers and the choke
// line. The first nine values are the standard stack geometry.
#pragma once

namespace CBopStackVariables {

struct BopStackType {
  double AboveAnnularHeight = 10.0;
  double AnnularPreventerHeight = 10.2;
  double UpperRamHeight = 14.632;
  double LowerRamHeight = 21.35;
  double BlindRamHeight = 16.24;
  double KillHeight = 18.8;
  double KillOpen = 1.5;
  double KillClose = 1.5;
  double GroundLevel = 30.0;
  double LowerRamOpen = 0.0;
  double LowerRamClose = 0.0;
  double ChokeOpen = 0.0;
  double ChokeClose = 0.0;
  double BlindRamOpen = 0.0;
  double BlindRamClose = 0.0;
  double UpperRamOpen = 0.0;
  double UpperRamClose = 0.0;
  double AnnularPreventerOpen = 0.0;
  double AnnularPreventerClose = 0.0;
  double RamStringDrag = 0.0;
  double AnnularStringDrag = 0.0;
  double ChokeLineLength = 0.0;  // ft
  double ChokeLineId = 0.0;      // in
};

}  // namespace CBopStackVariables
