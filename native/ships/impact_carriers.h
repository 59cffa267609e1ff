// Impact carriers: every shot that can hurt a ship flies as a class-3
// entity that homes on its target and, close enough, spends its damage on
// the target's sides, masts, crews and hull; and a ship's magazine
// explosion, which sends its shot out as carriers against itself and its
// neighbours.
#pragma once

#include <cstdint>

#include "entity/effects.h"
#include "runtime/records.h"

// Shot kinds a carrier may carry.
constexpr int32_t kShotRound = 0, kShotChain = 1, kShotGrape = 2, kShotDouble = 3;
constexpr int32_t kShotMusket = 4, kShotFragment = 5;

// A carrier at the point aimed at the target with the fire flags, or null
// when no class-3 record is free; the caller fills its kind, damage, base
// damage and shooter.
OriginalImpactCarrier* CreateOriginalImpactCarrier(OriginalShip* target, const OriginalWorldPoint* point,
                                                   uint32_t fireFlags);
// The carrier's update callback: true while it flies, false once released.
int UpdateOriginalImpactCarrier(OriginalEntity* carrier);
// Spends the carrier's damage on its target ship, then updates its condition.
void ApplyOriginalImpact(OriginalImpactCarrier* carrier);
// The two part impacts: condition loss, crew lost at one a casualty
// divisor of crew damage, and the hit's smoke puffs when markHit.
void ApplyOriginalShipSideImpact(OriginalShip* ship, uint32_t sideGroup, uint32_t crewDamage, uint32_t conditionLoss,
                                 bool markHit);
void ApplyOriginalShipMarkerImpact(OriginalShip* ship, uint32_t mastGroup, uint32_t crewDamage, uint32_t conditionLoss,
                                   uint8_t allegiance, bool markHit);
// Explodes the ship's shot; nothing when it carries none.
void EmitOriginalSecondaryImpacts(OriginalShip* ship);
