// Callees of the ship code whose subsystems are being built elsewhere, each
// with what it answers in a world without that subsystem.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"
#include "runtime/records.h"
#include "ships/ship_visual.h"

// Encounter assessment: the hostile fleet ships within range of the ship.
uint32_t CountOriginalNearbyHostileFleetShips(OriginalShip* ship, uint32_t range);
// Encounter groups: takes the ship out of its group.
void DetachOriginalShipEncounterGroup(OriginalShip* ship);
// Encounter assessment: marks the ship's fleet as provoked.
void MarkOriginalFleetStateFlags(OriginalShip* ship, uint32_t flags, uint32_t code);
// Fire and smoke: one step of the burning and smoke production.
void UpdateOriginalShipAttachmentProduction(OriginalShip* ship);
// Battle screen: the right-hand list of the battle view, null while closed.
OriginalUiRoot* OriginalRightHandInfoRoot();
