// The route planners and route actions the world's trade routes, missions
// and arriving ships call, in first versions until the ships find their way
// over the navigation nodes: each keeps the bookkeeping of an order (the
// action with its kind and point) without moving the ship.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// A move to the point as an action of the ship's tree (x and y in the
// node's parameters 0 and 1); nothing with a contact partner.
void ScheduleOriginalShipPointAction(OriginalShip* ship, int32_t x, int32_t y, uint32_t flags, uint32_t depth,
                                     int32_t kind, uint32_t townFlag);
// The route of the ship's fleet to the town (its world point here); 0 for the
// player's fleet, 1 for others.
int32_t ScheduleOriginalShipTownRoute(OriginalShip* ship, uint32_t town);
// The route of the ship's fleet to a world point; 1.
int32_t ScheduleOriginalShipWorldRoute(OriginalShip* ship, int32_t x, int32_t y);

// The class-1 point action: done at once, the ship stays where it is.
int RunOriginalShipAction004c4a00(OriginalEntity* ship);
// Route step, town-route patrol step, end of a move, complete at once and
// town-slot route step: each done at once.
int RunOriginalShipRouteAction004b8030(OriginalEntity* ship);
int RunOriginalShipAction004c4fd0(OriginalEntity* ship);
int RunOriginalShipAction004c5760(OriginalEntity* ship);
int RunOriginalShipAction00425720(OriginalEntity* ship);
int RunOriginalShipAction00425730(OriginalEntity* ship);
