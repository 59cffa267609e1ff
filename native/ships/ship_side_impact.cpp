// The damage of an impact on one of a ship's six side groups, which the
// shots and the hull contacts both deal.
#include "ships/impact_carriers.h"
#include "ships/ship_part_impact.h"
#include "world/image_vars.h"

void ApplyOriginalShipSideImpact(OriginalShip* ship, uint32_t sideGroup, uint32_t crewDamage, uint32_t conditionLoss,
                                 bool markHit) {
  if (ship == nullptr || sideGroup >= 6) return;
  OriginalShipSideGroup& group = ship->sideGroups[sideGroup];
  group.condition = OriginalWornCondition(group.condition, conditionLoss);
  if (group.gunners != 0) {
    uint32_t lost = OriginalCrewLost(crewDamage, group.gunners);
    ship->gunnerCount -= lost;
    ship->personCount -= lost;
    ship->loadTotal -= lost * static_cast<uint32_t>(og_alias_g_crewUnitCostScalar);
    group.gunners = static_cast<uint8_t>(group.gunners - lost);
  }
  if (markHit) group.effectTimer = OriginalHitSmokePuffs(crewDamage);
}
