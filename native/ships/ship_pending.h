// Callees of the ship code whose subsystems are not built yet, each with
// what it answers in a world without that subsystem.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"
#include "runtime/records.h"
#include "ships/ship_visual.h"

// Encounter assessment: the hostile fleet ships within range of the ship.
uint32_t CountOriginalNearbyHostileFleetShips(OriginalShip* ship, uint32_t range);
// Encounter groups: takes the ship out of its group.
void DetachOriginalShipEncounterGroup(OriginalShip* ship);
// Surrender and sinking: strikes the ship's colours when allowed.
void ApplyOriginalShipFlag40Transition(OriginalShip* ship);
// Ship motion: sets speedBand from a penalty value.
void SelectOriginalShipSpeedBand(OriginalShip* ship, uint32_t penalty);
// Battle screen: the right-hand list of the battle view, null while closed.
OriginalUiRoot* OriginalRightHandInfoRoot();
