// First versions of the landing party's orders that the battle screen's
// handler calls; there are no landing-party units yet, so each acts on
// nothing. The landing party's orders, routes, errands, effect units and
// the town battle's tallies replace them.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// The selection goes to a powder barrel.
void RedirectOriginalIdleTownUnitsToTarget(OriginalEntity* target);
// The selection's free pirates go to an item (a class-16 entity).
void RedirectOriginalUnlinkedTownUnitsToTarget(OriginalEntity* target);
// The captor (or, when null, a fitting unit of the selection) takes the
// prisoner.
void AssignOriginalUnitEscortEntity(OriginalUnit* prisoner, OriginalUnit* captor);
// Whether a land unit of the selection is of types 13 to 15: 0, none is.
int QueryOriginalIdleTownUnitPresent();
// Starts a walk to a point, planned or straight.
void DivertOriginalUnitTowardPointWithFallback(OriginalUnit* unit, int32_t x, int32_t y, int32_t z,
                                               uint8_t useWaypoints);
// Sends a unit into a building.
void AssignOriginalUnitEngagementTarget(OriginalUnit* unit, OriginalBuilding* building);
// The field cannon's fire at a point: 1 when it fired; 0, it fires nothing.
int TriggerOriginalUnitRangedAttackEffect(OriginalUnit* cannon, int32_t x, int32_t y, int32_t z);
// The captive totals of the crew's morale event.
void SumOriginalBattleMoraleEventTotals();
