// The mast impact, and the crew loss both part impacts share.
#include "entity/entity.h"
#include "shell/movie_queue.h"
#include "ships/impact_carriers.h"
#include "ships/ship.h"
#include "ships/ship_part_impact.h"
#include "world/image_vars.h"

namespace {

constexpr char kMastLostMovie[] = "gfx/ad/sm/smsail2.smk";
constexpr uint32_t kCasualtyDivisor = 10;

}  // namespace

uint32_t OriginalCrewLost(uint32_t crewDamage, uint32_t crew) {
  uint32_t divisor = og_alias_g_shipCrewCasualtyDivisor;
  // Mended: a zero divisor from the tuning file keeps the built-in one.
  if (divisor == 0) divisor = kCasualtyDivisor;
  uint32_t lost = crewDamage / divisor;
  return lost < crew ? lost : crew;
}

void ApplyOriginalShipMarkerImpact(OriginalShip* ship, uint32_t mastGroup, uint32_t crewDamage, uint32_t conditionLoss,
                                   uint8_t allegiance, bool markHit) {
  if (ship == nullptr || mastGroup >= 3) return;
  OriginalShipMarkerGroup& mast = ship->mastGroups[mastGroup];
  uint8_t before = mast.condition;
  mast.condition = OriginalWornCondition(before, conditionLoss);
  if (before > 0 && mast.condition == 0 && allegiance == kAllegiancePlayer)
    RequestOriginalQueuedMovie(kMastLostMovie, 0, 1, nullptr, 0);
  if (mast.sailors > 0) {
    uint32_t lost = OriginalCrewLost(crewDamage, static_cast<uint32_t>(mast.sailors));
    ship->sailorCount -= lost;
    ship->personCount -= lost;
    ship->loadTotal -= lost * static_cast<uint32_t>(og_alias_g_crewUnitCostScalar);
    mast.sailors -= static_cast<int32_t>(lost);
  }
  if (markHit) mast.effectTimer = OriginalHitSmokePuffs(crewDamage);
}
