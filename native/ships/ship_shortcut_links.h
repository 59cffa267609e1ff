// First versions of the ship services that the game's shortcuts call; the
// full ships replace them.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Orders a shot or broadside in a mode (7, 8, 112, 127 and 256 are used).
void RequestOriginalShipFiring(OriginalShip* ship, OriginalEntity* target, uint32_t mode, int32_t x, int32_t y);
// Gives every follower of the leader's fleet the follow action of a kind.
void PrepareOriginalFleetFollowerActions(OriginalShip* leader, uint32_t actionKind, uint32_t flag);
// The distance to the point when it lies within range and in the sector
// (start heading, width) seen from the ship; else 2,147,483,647.
uint32_t QueryOriginalPointInHeadingSector(int32_t x, int32_t y, int32_t range, uint8_t sectorHeading,
                                           uint32_t sectorWidth, int32_t pointX, int32_t pointY);
// The set-sail action: puts the steering point ahead and steers.
int RunOriginalShipAction004c5cc0(OriginalEntity* ship);
