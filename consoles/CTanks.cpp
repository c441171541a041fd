#include "consoles/PanelSerialisers.h"
#include "core/SimulationVariables.h"

namespace CTanks {

// The front-end reads the tank panel as an array holding one object.
void TankToJson(JsonDocument::Json& parent) {
  const auto& record = data.Equipments.Tank;
  JsonDocument::Json object = JsonDocument::Json::object();
  TORVIK_TANK_FIELDS(TORVIK_PANEL_FIELD_TO_JSON)
  JsonDocument::Json tank = JsonDocument::Json::array();
  tank.push_back(std::move(object));
  JsonDocument::AddMember(parent, "Tank", std::move(tank));
}

}  // namespace CTanks
