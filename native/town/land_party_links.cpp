#include "town/land_party_links.h"

// No landing-party units yet: nobody to send, take prisoners or fire.
void RedirectOriginalIdleTownUnitsToTarget(OriginalEntity*) {}
void RedirectOriginalUnlinkedTownUnitsToTarget(OriginalEntity*) {}
void AssignOriginalUnitEscortEntity(OriginalUnit*, OriginalUnit*) {}
int QueryOriginalIdleTownUnitPresent() { return 0; }
void DivertOriginalUnitTowardPointWithFallback(OriginalUnit*, int32_t, int32_t, int32_t, uint8_t) {}
void AssignOriginalUnitEngagementTarget(OriginalUnit*, OriginalBuilding*) {}
int TriggerOriginalUnitRangedAttackEffect(OriginalUnit*, int32_t, int32_t, int32_t) { return 0; }
// No crew event takes captives yet: the totals stay as they are.
void SumOriginalBattleMoraleEventTotals() {}
