#include "network/CManifolds.h"

namespace CManifolds {

ManifoldType Manifold;

// Valves: 1 to 15 standpipe manifold (14 also the fill-up line), 16 to 18 pump
// discharges, 19 to 22 suctions, 23 to 24 transfers into the active tank, 25
// to 39 and 61 to 64 choke manifold and its outlets, 40 to 45 flow line, trip
// tank and manual pump, 46 kill line, 47 choke line, 48 float valve, 49 to 52
// the preventers from the lower rams up to the annular, 53 mud box, 54 to 57
// string fittings, 58 to 60 dumps to the open end, 65 to 67 pop-offs, 68 kelly
// cock, 69 string bore, 70 top-drive inside BOP.
// End points: 71 active, 72 reserve, 73 cement and 77 trip tank, 74 feed of
// the active tank, 75 and 76 standpipe gauges, 78 open end, 79 well bottom, 80
// bell nipple, 81 mud-box feed, 82 and 83 mud pumps, 84 cement pump, 85 casing
// gauge point.
const std::array<SuccessorRow, ElementCount> SuccessorTable = {{
    {1, {91}},
    {2, {92, 117}},
    {3, {93, 118}},
    {4, {94}},
    {5, {95}},
    {6, {91, 92}},
    {7, {92, 93}},
    {8, {93, 94}},
    {9, {91, 96}},
    {10, {94, 98}},
    {11, {96, 97}},
    {12, {97, 98}},
    {13, {96, 99}},
    {14, {78, 97}},
    {15, {98, 99}},
    {16, {121}},
    {17, {122}},
    {18, {123}},
    {19, {101, 102}},
    {20, {100}},
    {21, {101}},
    {22, {102}},
    {23, {71}},
    {24, {71}},
    {25, {108, 118}},
    {26, {109, 117}},
    {27, {32, 108}},
    {28, {33, 108}},
    {29, {110, 113}},
    {30, {34, 109}},
    {31, {35, 109}},
    {32, {27, 61}},
    {33, {28, 62}},
    {34, {30, 63}},
    {35, {31, 64}},
    {36, {116}},
    {37, {78}},
    {38, {71}},
    {39, {77}},
    {40, {80}},
    {41, {77}},
    {42, {71}},
    {43, {106}},
    {44, {77}},
    {45, {71}},
    {46, {104}},
    {47, {104, 117}},
    {48, {69, 79}},
    {49, {104, 79}},
    {50, {51, 104}},
    {51, {50, 52}},
    {52, {51, 80}},
    {53, {80}},
    {54, {}},
    {55, {}},
    {56, {128, 127}},
    {57, {}},
    {58, {78}},
    {59, {78}},
    {60, {78}},
    {61, {32, 115}},
    {62, {33, 114}},
    {63, {112, 34}},
    {64, {35, 111}},
    {65, {120}},
    {66, {120}},
    {67, {73}},
    {68, {125, 126}},
    {69, {48, 124}},
    {70, {}},
    {71, {20, 44, 59}},
    {72, {21, 23}},
    {73, {22}},
    {74, {24}},
    {75, {}},
    {76, {}},
    {77, {43, 58}},
    {78, {}},
    {79, {48, 49}},
    {80, {52, 107}},
    {81, {53}},
    {82, {16}},
    {83, {17}},
    {84, {18}},
    {85, {}},
    {86, {}},
    {87, {}},
    {88, {}},
    {89, {}},
    {90, {}},
    {91, {6, 9, 75}},
    {92, {6, 7, 2}},
    {93, {3, 7, 8}},
    {94, {8, 10, 95}},
    {95, {76, 94}},
    {96, {9, 11, 13}},
    {97, {11, 12, 14}},
    {98, {10, 12, 15}},
    {99, {13, 15, 125}},
    {100, {82, 101}},
    {101, {19, 83, 100}},
    {102, {19, 84}},
    {103, {124}},
    {104, {46, 47, 49, 50}},
    {105, {}},
    {106, {40, 45}},
    {107, {41, 119}},
    {108, {25, 27, 28, 110}},
    {109, {26, 30, 31, 110}},
    {110, {29, 85, 108, 109}},
    {111, {37, 64, 112}},
    {112, {63, 111, 113}},
    {113, {29, 112, 114}},
    {114, {62, 113, 115}},
    {115, {36, 61, 114}},
    {116, {38, 39}},
    {117, {2, 26, 47}},
    {118, {3, 25, 46}},
    {119, {42, 60, 107}},
    {120, {71}},
    {121, {1, 65}},
    {122, {4, 66}},
    {123, {5, 67}},
    {124, {69, 103}},
    {125, {68, 99}},
    {126, {128, 68}},
    {127, {56, 78}},
    {128, {56, 126}},
}};

void Setup() {
  for (std::int32_t k = 1; k <= ElementCount; ++k) Manifold.Elements(k).Init(k);
  for (std::int32_t k = FirstEndPoint; k <= LastEndPoint; ++k) {
    Manifold.Elements(k).IsOpen = true;
    Manifold.Elements(k).Kind = CArrangement::KindEndPoint;
  }
  for (std::int32_t k = FirstJunction; k <= LastJunction; ++k) {
    Manifold.Elements(k).IsOpen = true;
    Manifold.Elements(k).Kind = CArrangement::KindJunction;
  }
  for (const SuccessorRow& row : SuccessorTable)
    for (std::int32_t s : row.Successors)
      if (s != 0) Manifold.Elements(row.Element).AdjacentTo(s);

  // Start-up layout: bell-nipple overflow open, fill-up line to the open end,
  // no inside BOPs, safety valve on the kelly, kelly broken out.
  ChangeValve(60, true);
  RemoveIbop();
  ToggleFillupHead(false);
  ToggleMudBox(false);
  RemoveTopDriveIbop();
  InstallSafetyValve_KellyMode();
  KellyDisconnected();
  Manifold.ValvesChanged = true;
}

void Pathfinding_Init() {
  Manifold.PathsChanged = false;
  Setup();
}

void Pathfinding_Setup() { Pathfinding_Init(); }

}  // namespace CManifolds
