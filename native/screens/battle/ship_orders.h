// The ship order panels: ShipMove (manoeuvres toward the last order point),
// the seven attack panels by the target's ship type, and FriendlyShipOrders
// with RowingBoatOrders for the player's own ships. Each order goes to every
// selected ship and sets its order code (statusMode), which the right-hand
// information shows as an icon.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"
#include "runtime/records.h"

void HandleOriginalShipMovePanel(OriginalControlEvent* event);
void HandleOriginalShipAttackPanel(OriginalControlEvent* event);
void HandleOriginalFriendlyShipOrders(OriginalControlEvent* event);

// A right press on a ship: for a hostile ship (or an own one with the
// second held key, or one that struck) the attack panel of its type when
// ships are selected; for an own ship RowingBoatOrders, DockShipWindow or
// FriendlyShipOrders. The ship becomes g_battleTarget.
void OpenOriginalShipOrderPanel(OriginalShip* ship);

// The step every sailing order ends with: the steering flags (0x20100)
// cleared, the ship under way, and in the battle view its chest panel
// released.
void ReleaseOriginalShipSteering(OriginalShip* ship);
// Hold, stop and sail to the point, there to lie at anchor (code 121); the
// actions are of the kind.
void AnchorOriginalShipAtPoint(OriginalShip* ship, int32_t x, int32_t y, int32_t kind);

// The attack panel's picture zones and the order codes the panels write.
constexpr int32_t kAttackRam = 1, kAttackGrapple = 2, kAttackWhole = 3;
constexpr int32_t kAttackSails = 4, kAttackDeck = 5, kAttackHull = 6, kAttackPicture = 7, kAttackZoneName = 8;
constexpr uint8_t kOrderGrapple = 5, kOrderRam = 11, kOrderToFlagship = 15, kOrderAbandoned = 31;
constexpr uint8_t kOrderTargeting = 35, kOrderPunctured = 39, kOrderFireShip = 45;
constexpr uint8_t kOrderPatrol = 115, kOrderCircle = 117, kOrderContinue = 119, kOrderAnchor = 121;
// FriendlyShipOrders' buttons.
constexpr int32_t kFriendlyAbandon = 1, kFriendlyBoats = 2, kFriendlyToFlagship = 3, kFriendlySurrender = 4;
constexpr int32_t kFriendlyPuncture = 5, kFriendlyBlowUp = 6, kFriendlyFireShip = 7, kFriendlyHoldFire = 8;
constexpr int32_t kFriendlyRoundShot = 9, kFriendlyDoubleShot = 12, kFriendlyMuskets = 13, kFriendlyInfo = 14;
constexpr int32_t kFriendlyDock = 15;
