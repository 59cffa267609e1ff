// The ship orders of the game's shortcut table, in battle and at sea.
#pragma once

#include <cstdint>

// The ship orders of the table. Up and Down step the selected ship's
// second reputation byte in battle; PgUp and PgDn step the fleet's (and
// PgUp sets sail first in the sailing view) or the selection's in battle.
void StepSelectedShipReputation(int up);
void StepFleetReputation(int up);
// A, Q and Z in battle: the selected ship, else the player's selected entities.
void FireSelectedShips(uint32_t mode);
// Enter and Space in battle: a broadside, then a shot at the nearest
// building in each of two sectors.
void FireOriginalBroadside();
// A building target in the sector, or null.
struct OriginalBuilding;
struct OriginalShip;
OriginalBuilding* FindOriginalBroadsideTarget(const OriginalShip* shooter, uint8_t sectorHeading);
