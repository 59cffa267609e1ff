#include "ships/ship_arrival.h"

#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "ships/npc_fleets.h"
#include "ships/route_actions.h"
#include "ships/ship_actions.h"
#include "ships/ship_scene_services.h"
#include "ships/ship_spawn.h"
#include "ships/spawn_ship.h"

OriginalShip* SpawnOriginalArrivingShip(uint32_t town) {
  OriginalShip* ship = AssembleOriginalArrivingTownShip(town);
  if (ship == nullptr) return nullptr;
  SetOriginalShipSpawnPosition(ship, ship->spawnTown);
  ship->portDays = ship->arrivalSlot < 0 ? 0 : ship->arrivalSlot;
  PositionOriginalFleetFormationSlots(ship);
  ScheduleOriginalFleetDepartureActions(ship, g_activeViewId != kViewBattle);
  RunOriginalShipDestinationContinuation00425b90(&ship->header);
  return ship;
}
