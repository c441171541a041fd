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

// Every valve 1 to 70 opened, kelly cock and float valve fitted, kelly made
// up: the search's worst case.
void AllValvesOpen();

}  // namespace LineUps
