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
// Ship object panels: gives the ship the panel of the template.
void RestoreOriginalShipObjectUi(OriginalShip* ship, uint32_t templateId, int keep);
// Boarding partners: moves the ship one step as one of a pair.
void UpdateOriginalShipPartnerMotion(OriginalShip* ship, OriginalShip* partner);
// Encounter assessment: marks the ship's fleet as provoked.
void MarkOriginalFleetStateFlags(OriginalShip* ship, uint32_t flags, uint32_t code);
// Surrender and sinking: the update callback of a sinking ship; 0 once released.
int UpdateShipSinkingState(OriginalEntity* ship);
// Battle screen: the right-hand list of the battle view, null while closed.
OriginalUiRoot* OriginalRightHandInfoRoot();
