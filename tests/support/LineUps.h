// Named valve line-ups of the rig. No panel handle drives the standpipe,
// choke-manifold or tank valves, so tests (and the front-end stand-in) set
// them here through the valve operations.
//
// Each line-up acts on the network as it stands; start from the network's
// start-up layout. In a full tick apply it after the module inits (whose last
// init rebuilds the network and so closes the stack that the BOP start-up
// opened) and after the operation defaults; the pump discharge valve 16 then
// belongs to the pump outputs and the stack valves to the BOP panel.
#pragma once

namespace LineUps {

// Active tank to pump 1, pump 1 through the standpipe and the kelly down the
// string, returns up the annulus through the open stack to the bell nipple
// and the flow line into the active tank. Kill and choke lines closed.
void NormalCirculation();

// Normal circulation with the annular closed and the returns taken through
// the choke line, hydraulic choke 1 and the choke-manifold outlet into the
// active tank.
void ChokeLineCirculation();

// BOP open (lower, middle, upper rams and annular): the stack the pumps and
// returns see; the choke and kill lines keep their valves.
void OpenStack();

// Trip tank circulated through the hole: the manual pump (43) sends the trip
// tank over valve 40 into the bell nipple, which drains through the open
// stack into the well and returns over valve 41 to the trip tank.
void TripTankCirculation();

// Normal circulation with the kelly (or top drive) broken out: pump 1
// discharges out of the open string top.
void StringTopOpen();

// Pump 1 lined up to its suction only (20, 16): no discharge path.
void DeadHead();

// Pump 1 through the standpipe manifold (1, 9, 11) out of the fill-up line
// 14 onto the rig floor.
void FillUpLineDump();

// Normal circulation with pump 2 (17, 4) joined through the standpipe
// manifold (8, 7, 6) to pump 1's line.
void TwoPumpsInParallel();

// Pump 1 down the choke line into the well below the closed annular, while
// the choke line is open through hydraulic choke 1 and the manifold outlet to
// the active tank: 20, 16, 1, 6, 2, 26, 47, 28, 33, 62, 36, 38.
void PumpDownChokeLine();

// Every valve 1 to 70 opened, kelly cock and float valve fitted, kelly made
// up: the search's worst case.
void AllValvesOpen();

}  // namespace LineUps
