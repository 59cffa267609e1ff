// Ships touching terrain and one another in the sailing and battle views:
// the terrain contact tests and their two responses (a drift off the shore
// with hull damage, damage in place on shallows), the hull outline test,
// the push and turn of touching ships, and what a touch between a ship and
// the ship it pursues starts.
#pragma once

#include <cstdint>

#include "entity/effects.h"
#include "runtime/records.h"

// Entity flag of a ship whose groundings make no sound.
constexpr uint32_t kShipNoCollisionSound = 0x800;
// Entry of g_soundTable that every contact sounds.
constexpr int32_t kShipCollisionSound = 44;

// The hull radius contacts and motion use: by type, the tuning's fallback
// for a rowing boat.
int32_t OriginalShipContactRadius(const OriginalShip* ship);

// Side damage by a bearing relative to the ship's heading: the side group
// that faces it takes the full amount, its neighbour the half.
void ApplyOriginalShipBearingDamage(OriginalShip* ship, uint8_t bearing, uint32_t full, uint32_t half, bool markHit);

// Tests the ship's points (battle) or its fleet's position (sailing, leaders
// only) against the terrain; 1 when a response ran.
int CheckOriginalShipTerrainContact(OriginalShip* ship, int bowOnly);
// Hull damage by the bearing of the land and a drift away from it.
void RespondOriginalShipHardTerrainContact(OriginalShip* ship);
// Hull damage in place on shallows or reefs; nothing without a captain.
void RespondOriginalShipThresholdTerrainContact(OriginalShip* ship);

// 1 when (x, y) lies inside the polygon of the first count points, which
// lie 12 bytes apart (x, y and a third word).
int TestOriginalStridedPointCrossings(const OriginalFootprintPoint* points, int32_t count, int32_t x, int32_t y);
// 1 when one of the five points lies inside the outline of a nearby ship
// other than the excluded one; gives that ship, the point's index and the
// distance between the two ships.
int FindOriginalNearbyShipPointContact(OriginalShip* ship, const OriginalFootprintPoint* points,
                                       OriginalShip** other, int32_t* pointIndex, uint32_t* distance,
                                       OriginalShip* excluded);
// Pushes and turns the ship and the ship its next outline touches; always 1
// (the ship moves on).
int ResolveOriginalShipPointContact(OriginalShip* ship, const OriginalWorldPoint* next, uint8_t heading);
// The collision sound, the partner links a touch starts and side damage on
// the two ships' cadence.
void HandleOriginalShipContact(OriginalShip* a, OriginalShip* b);
