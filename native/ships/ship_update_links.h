// First versions of what the ship update, the route actions and the ship
// drawing call of subsystems that are not built yet (or are being built
// beside them): each answers as a world without that subsystem.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Encounter state machine: the driver of a fleet leader.
void UpdateOriginalShipEncounterPresentation(OriginalShip* ship);
// Battle ship update: one battle frame of a ship.
void UpdateOriginalBattleShipVisualState(OriginalShip* ship);

// The initializers of the battle and victory views.
void InitializeBattleScreenView(void* unused);
void InitializeOriginalVictoryView(void* unused);
