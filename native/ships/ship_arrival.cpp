#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "entity/spawn.h"
#include "world/npc_fleets.h"
#include "ships/route_actions.h"
#include "ships/ship_actions.h"
#include "ships/ship_pending_links.h"
#include "ships/ship_spawn.h"
#include "ships/ship_tick_links.h"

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
