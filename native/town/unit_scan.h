// What a land unit makes of what it sees: the enemy it fights and the
// enemies and friends it weighs, the fort gun's arc, the walls across its
// line of fire, the units it stands on or near, and the reach and hit chance of
// its weapon, taken from its morale.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// The combat target scan on the cadence frame: enemyWeight, friendWeight,
// moraleBonus (and a land cannon's crewReady) from the units in sight, the
// nearest fit enemy (or the ordered target when nearer) as combatTarget;
// hasCombatTarget, which it returns, and targetDistance (0 out of reach).
int SelectOriginalUnitCombatTarget(OriginalUnit* unit);
// The nearest friend among the nearby units (nearestFriend and its
// distance, 2,147,483,647 for none) and the leader among them; 1 when a
// friend was found.
int FindOriginalGroupNearestTarget(OriginalUnit* unit);
// The fort gun's scan: the nearest landing-party unit within 9,600 inside
// the 64 steps of its facing (motionMode).
int AcquireOriginalUnitCombatTarget(OriginalUnit* gun);
// 1 when the target lies nearer than 20,480 inside the gun's arc.
int QueryOriginalUnitWithinFacingArc(const OriginalEntity* target, const OriginalUnit* gun);
// The weapon's reach (range, rangeCurrent) and hit chance (accuracy) by
// type and the variant in use, on the cadence frame.
void UpdateOriginalUnitEngagementRanges(OriginalUnit* unit);
// The reach and hit chance the unit's moraleState gives the variant.
void AdjustOriginalUnitEngagementRangeByState(OriginalUnit* unit, uint8_t variant);

// Line of fire toward the combat target, at most limit long: 1 when a wall
// (surface class 63 or 87) lies on it.
int OriginalFunction0049b8d0(const OriginalUnit* unit, uint32_t limit);
// Clear heading: 1 when a wall lies on the line of the length from the unit
// along the heading.
int OriginalFunction0049b9b0(const OriginalUnit* unit, uint8_t heading, int32_t length);
// The first unit in the scene other than exclude (null excludes none) whose
// square of half-side 224 holds a corner of the point's square of half-side
// 112; null for none.
OriginalUnit* FindOriginalOverlappingEntity(const OriginalEntity* exclude, int32_t x, int32_t y);
// A unit target's unitType (20 for the powder barrel); for any other target
// its entity class, never 20; 0 without a target.
uint8_t QueryOriginalUnitTargetEntityByte(const OriginalUnit* unit);
// 1 when a live shell (type 21, in the scene) lies within 4,000 of the point.
int QueryOriginalFlaggedUnitNearPoint(int32_t x, int32_t y);
