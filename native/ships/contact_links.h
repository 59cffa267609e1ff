// Ship services of terrain and ship contact, the avoidance choice and the
// attack paths that the orders and the motion call, in first versions that
// answer as if no land and no other ship were near.
#pragma once

#include <cstdint>

#include "entity/effects.h"
#include "runtime/records.h"

// 1 when a contact response ran, else 0.
int CheckOriginalShipTerrainContact(OriginalShip* ship, int bowOnly);
// Always 1: the ship moves on.
int ResolveOriginalShipPointContact(OriginalShip* ship, const OriginalWorldPoint* next, uint8_t heading);
// Sets avoidShip for the point the ship steers for.
void SelectOriginalShipAvoidanceCandidate(OriginalShip* ship, const OriginalWorldPoint* point);
// One step of the ship's attack path.
void AdvanceOriginalShipPathWaypoint(OriginalShip* ship);
