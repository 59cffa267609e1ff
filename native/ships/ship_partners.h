// Boarding partners: two ships joined side by side (fouled, boarding, or
// lying alongside), moved as a pair, fighting the boarding out and parted
// again when a partner goes or the battle ends.
#pragma once

#include <cstdint>

#include "runtime/records.h"

constexpr uint8_t kPartnerCooldownFrames = 70;
constexpr uint8_t kStatusFouled = 11;
constexpr uint8_t kStatusFree = 37;

// Moves the ship one step as one of a pair: the bigger or more laden ship
// (or a drifting one) leads, the other is drawn to its side.
void UpdateOriginalShipPartnerMotion(OriginalShip* ship, OriginalShip* partner);
// Fouls the two ships together; the two middle arguments are not read.
void LinkOriginalShipPartnersForRelease004ceab0(OriginalShip* ship, OriginalShip* other, int32_t slot,
                                                uint32_t distance, int32_t forced);
// Starts a boarding of the ship's panelPartner.
void BeginOriginalShipPartnerAnimation004cf7e0(OriginalShip* ship);
// Ends a boarding fight: a prize alongside, or both ships fouled.
void AdvanceOriginalShipPartnerTransition004cf8e0(OriginalShip* ship);
// Lays the ship alongside its partner with the panel of template 12
// (friendly) or 3 (a prize).
void OpenOriginalShipPartnerTargetUi(OriginalShip* ship, bool friendly);
// Takes the ship out of its pair: the partner forgets it, statusMode 37,
// the ordinary update callback, no panel.
void UnlinkOriginalShipPartner(OriginalShip* ship);
// The partner when it still stands: not null, not sinking, not released.
OriginalShip* OriginalLivePartner(OriginalShip* ship);

// Update callbacks of the pair states; true keeps the entity.
int UpdateOriginalShipPartnerRelease004c2e90(OriginalEntity* ship);
int UpdateOriginalShipPartnerAnimation004c2c50(OriginalEntity* ship);
int UpdateOriginalShipPartnerState004c2a80(OriginalEntity* ship);
int UpdateOriginalShipPartnerFollow(OriginalEntity* ship);
