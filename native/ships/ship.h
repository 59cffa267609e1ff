// Ships: creation and the fleet ring; the rosters, carried boats and stores
// (ship_roster.h, ship_boats.h, ship_stores.h) come with it.
#pragma once

#include <cstdint>

#include "entity/action_tree.h"
#include "entity/object_panels.h"
#include "runtime/records.h"
#include "ships/ship_actions.h"
#include "ships/ship_boats.h"
#include "ships/ship_partners.h"
#include "ships/ship_roster.h"
#include "ships/ship_stores.h"
#include "world/fleet_walk.h"
#include "world/town_records.h"
#include "world/tuning_block.h"

constexpr uint8_t kShipTypeRowingBoat = 6;

// The ship's world point as the signed pair the geometry works in.
inline int32_t ShipX(const OriginalShip* ship) { return static_cast<int32_t>(ship->header.x); }
inline int32_t ShipY(const OriginalShip* ship) { return static_cast<int32_t>(ship->header.y); }

// A class-1 record of the type (0 to 6) and allegiance, named, whole,
// leading a fleet of its own in the active ring; the first allegiance-5 ship
// becomes the flagship. Null for a type above 6 or when no record can be had.
OriginalShip* CreateOriginalShip(uint32_t shipType, uint8_t allegiance);

// Fleets: a ring through fleetNext and fleetPrev; the leader (flag 0x20)
// keeps the member count in fleetLeader, every follower its leader. The
// player's last ship leaving in the battle view ends the game.
void DetachOriginalShipFromFleet(OriginalShip* ship);
void AttachOriginalShipToFleet(OriginalShip* ship, OriginalShip* target);
void PromoteOriginalShipFleetLeader(OriginalShip* ship);
void SetOriginalFleetFlag400(OriginalShip* ship);
void ClearOriginalFleetFlag400(OriginalShip* ship);

// The sail steps: adds the low byte of steps x the tuning's step (the
// "reputation rate") to sailSetting (second set) or sailOverride, capped at
// 255; the decrease floors at one step, not 0.
void IncreaseOriginalShipReputationByte(OriginalShip* ship, uint32_t steps, int second);
void DecreaseOriginalShipReputationByte(OriginalShip* ship, uint32_t steps, int second);

// The template id an object UI was opened from; -1 for none.
int32_t OriginalObjectUiTemplateId(const void* objectUi);
