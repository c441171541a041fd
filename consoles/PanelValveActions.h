// What the BOP control panel, the choke manifold and the tank panel do to the
// valve network.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

namespace CBopControlPanel {

// Preventers and lines of the stack: annular 52, upper rams 51, middle
// (blind/shear) rams 50 with the string bore 69, lower rams 49, kill line 46,
// choke line 47.
void OpenAnnular();
void CloseAnnular();
void OpenUpperRams();
void CloseUpperRams();
void OpenMiddleRams();
void CloseMiddleRams();
void OpenLowerRams();
void CloseLowerRams();
void OpenKillLine();
void CloseKillLine();
void OpenChokeLine();
void CloseChokeLine();

}  // namespace CBopControlPanel

namespace CChokeManifold {

// closing: percent closure of the hydraulic choke, 100 fully closed. Only a
// fully closed choke shuts its line (valve 33 or 34); a washed-out choke
// always passes flow.
void SetHydraulicChock1(std::int32_t closing);
void SetHydraulicChock2(std::int32_t closing);

}  // namespace CChokeManifold

namespace CTanks {

// The manual pump draws from the trip tank through valve 43.
void Set_ManualPumpPower(Logical power);

}  // namespace CTanks
