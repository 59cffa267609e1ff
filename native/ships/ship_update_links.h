// First versions of what the ship update, the route actions and the ship
// drawing call of subsystems that are not built yet (or are being built
// beside them): each answers as a world without that subsystem.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Encounter assessment: what a leader within the map encounter range asks
// (0 nothing, 1 ask the player, 2 straight to the sailing view).
uint32_t QueryOriginalShipRangeBehaviorOutcome(OriginalShip* ship);
// Battle ship update: one battle frame of a ship.
void UpdateOriginalBattleShipVisualState(OriginalShip* ship);

// The initializer of the battle view.
void InitializeBattleScreenView(void* unused);
