// First versions of what a land unit's creation and update call of the
// unit behaviour: each answers as a unit with no behaviour yet (no target,
// no move, no change of animation). Each is replaced by its own.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// The position upkeep: nothing is done.
void UpdateOriginalUnitTargetSelection(OriginalUnit* unit);
// Morale and the dispatching meter, timer and mode: nothing changes.
void UpdateOriginalUnitMoraleCounter(OriginalUnit* unit);
void AdvanceOriginalUnitDispatchingMeter(OriginalUnit* unit);
void TickOriginalUnitDispatchingTimer(OriginalUnit* unit, int32_t step);
void AdvanceOriginalUnitDispatchingMode(OriginalUnit* unit);
// Wandering and dispatch moves: the unit stays where it is.
void RollOriginalUnitWanderChance(OriginalUnit* unit);
void SelectOriginalUnitDispatchMoveTarget(OriginalUnit* unit);
// Routes and probes: no waypoint is taken, the probes see open ground.
// 1 when the unit stands at a waypoint it may act from; none is taken yet.
int ResolveOriginalUnitNextWaypointAction(OriginalUnit* unit);
void RefreshOriginalUnitMovementProbes(OriginalUnit* unit, int32_t all);
// 1 once the unit faces its target; with no target it never turns to one.
int AlignOriginalUnitHeadingToTarget(OriginalUnit* unit);
void RelocateOriginalUnitIntoContainingBuilding(OriginalUnit* unit);
// Route starters without the town graph: the destination is taken as it
// is and walked straight; 1 as accepted.
int RedirectOriginalUnitDestination(OriginalUnit* unit, int32_t x, int32_t y, int32_t force);
int StartOriginalUnitApproachMovement(OriginalUnit* unit, int32_t x, int32_t y, int32_t z, int32_t mode);
int RerouteOriginalUnitTowardPoint(OriginalUnit* unit, int32_t x, int32_t y, int32_t z);
// Stops the unit where it stands.
void ResetOriginalUnitMotion(OriginalUnit* unit);
// An idle unit's wander: none is started (0).
int UpdateOriginalUnitIdleWanderTarget(OriginalUnit* unit);
// Errands, buildings and cannon crews: no building is entered, no crew sent.
void StepOriginalUnitBuildingInteraction(OriginalUnit* unit);
void ProcessOriginalUnitActionLinkState(OriginalUnit* unit);
void SpawnOriginalDispatchSlotUnit(OriginalUnit* cannon);
void ReleaseOriginalDispatchedUnitToSlot(OriginalUnit* pirate);
// Hits and effects: a frame's effects hit nothing; area effects reach no
// building; a lit barrel, an explosion or a fort gun's turn do nothing yet.
void ApplyOriginalUnitFrameEffects(OriginalUnit* unit, uint8_t variant);
void ApplyOriginalAreaEffectToNearbyBuildings(int32_t x, int32_t y, int32_t radius, int32_t multiplier);
OriginalUnit* CreateOriginalType20Effect(int32_t x, int32_t y);
OriginalUnit* CreateOriginalType30Effect(int32_t x, int32_t y, int32_t z, uint8_t kind);
// A grenade lying live at the target point, without its flight.
OriginalUnit* CreateOriginalType21Effect(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, uint8_t inScene);
// The arrow and the unit's cannon ball: none flies yet (null).
OriginalUnit* CreateOriginalType22Effect(OriginalUnit* owner, int32_t x, int32_t y, int32_t targetX, int32_t targetY,
                                         int32_t z);
OriginalUnit* CreateOriginalType24Effect(OriginalUnit* source, int32_t x, int32_t y, int32_t targetX, int32_t targetY,
                                         int32_t z);
// The fort gun's update: it stays as it is, drawn.
int UpdateOriginalType19Unit(OriginalEntity* unit);
// The errand object's count of units sent to it falls by one; the objects
// keep no such count yet.
void LowerOriginalErrandObjectCount(OriginalUnit* unit);
