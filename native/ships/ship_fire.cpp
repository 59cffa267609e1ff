// The fire step: burning sides and masts, the spread over the ship and
// downwind, and the crew putting every fire out.
#include "ships/ship_fire.h"

#include <bit>

#include "entity/entity.h"
#include "entity/image_vars.h"
#include "entity/world_geometry.h"
#include "gfx/attached_animation.h"
#include "gfx/image_vars.h"
#include "runtime/random.h"
#include "shell/movie_queue.h"
#include "ships/encounter_approach.h"
#include "ships/motion_tuning.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "ships/ship_condition.h"
#include "ships/ship_fire_steps.h"
#include "ships/ship_scene_services.h"
#include "world/image_vars.h"

namespace {

constexpr char kBurningMovie[] = "gfx/ad/sm/smburn.smk";
constexpr uint8_t kStatusBurning = 29;
constexpr uint8_t kGoesOut = 3, kBurnLoss = 2;
constexpr int32_t kSideFireSmoke = 4, kMastFireSmoke = 1;
constexpr uint8_t kSpreadChance = 20;
constexpr int32_t kDownwindReach = 2048;
constexpr uint8_t kDownwindSector = 96, kDownwindWidth = 64;
constexpr uint32_t kDownwindChancePerPart = 4;
constexpr uint32_t kPartCount = 9;

void LoseOne(OriginalShip* ship, uint32_t* shipCount) {
  --*shipCount;
  --ship->personCount;
  ship->loadTotal -= static_cast<uint32_t>(og_alias_g_crewUnitCostScalar);
}

// One side group's fire; true when it burned on.
bool BurnSide(FireStep* f, uint32_t g) {
  OriginalShip* s = f->ship;
  OriginalShipSideGroup& group = s->sideGroups[g];
  if (s->shipType == kSloopType) {
    // The middle groups' slots carry the flames of the ends.
    if (g == 0 || g == 4) s->burningParts |= 0x04;
    if (g == 1 || g == 5) s->burningParts |= 0x08;
  }
  StartOriginalSideFire(s, g);
  bool middle = s->shipType == kSloopType && (g == 2 || g == 3);
  if (group.condition < kGoesOut && !middle) {
    group.condition = 0;
    group.effectTimer = 0;
    s->burningParts &= ~(1u << g);
    ReleaseOriginalAttachedAnimation(static_cast<OriginalAttachedAnimation*>(group.attachments[1]));
    return false;
  }
  // Mended: a sloop's missing middle group (condition 0) wrapped to 254 and
  // looked whole; it stays at 0.
  group.condition = static_cast<uint8_t>(group.condition < kBurnLoss ? 0 : group.condition - kBurnLoss);
  group.effectTimer += kSideFireSmoke;
  if (!f->every256) return true;
  if (group.gunners != 0) {
    --group.gunners;
    LoseOne(s, &s->gunnerCount);
  }
  if (OriginalRandomThreshold(kSpreadChance)) SpreadOriginalShipFire(s, g, true);
  return true;
}

bool BurnMast(FireStep* f, uint32_t k) {
  OriginalShip* s = f->ship;
  OriginalShipMarkerGroup& mast = s->mastGroups[k];
  StartOriginalMastFires(s, k);
  if (mast.condition < kGoesOut) {
    // The mast's flames stay until every fire is put out.
    mast.condition = 0;
    mast.effectTimer = 0;
    s->burningParts &= ~(kBurningMast0 << k);
    return false;
  }
  mast.condition = static_cast<uint8_t>(mast.condition - kBurnLoss);
  mast.effectTimer += kMastFireSmoke;
  if (!f->every256) return true;
  if (mast.sailors > 0) {
    --mast.sailors;
    LoseOne(s, &s->sailorCount);
  }
  if (OriginalRandomThreshold(kSpreadChance)) SpreadOriginalShipFire(s, kSideGroupParts + k, false);
  return true;
}

uint32_t BurningCount(const OriginalShip* ship) {
  return static_cast<uint32_t>(std::popcount(ship->burningParts & kBurningParts));
}

// Ships downwind within reach may catch two parts at once.
void SpreadDownwind(OriginalShip* s) {
  uint32_t burning = BurningCount(s);
  uint32_t count = s->nearbyShipCount < 64 ? s->nearbyShipCount : 64;
  for (uint32_t i = 0; i < count; ++i) {
    auto* near = static_cast<OriginalShip*>(s->nearbyShips[i]);
    if (near == nullptr) continue;
    uint32_t d = QueryOriginalPointInHeadingSector(ShipX(s), ShipY(s), kDownwindReach,
                                                   static_cast<uint8_t>(s->windDirection + kDownwindSector),
                                                   kDownwindWidth, ShipX(near), ShipY(near));
    if (d >= 2147483647u) continue;
    if (!OriginalRandomThreshold(static_cast<uint8_t>(kDownwindChancePerPart * burning))) continue;
    for (int n = 0; n < 2; ++n) near->burningParts |= 1u << (static_cast<uint32_t>(OriginalRand()) % kPartCount);
  }
}

void PutOutEveryFire(OriginalShip* s) {
  s->burningParts = 0;
  for (OriginalShipMarkerGroup& mast : s->mastGroups) {
    mast.effectTimer = 0;
    for (uint32_t slot = 4; slot < 8; ++slot)
      ReleaseOriginalAttachedAnimation(static_cast<OriginalAttachedAnimation*>(mast.attachments[slot]));
  }
  for (OriginalShipSideGroup& group : s->sideGroups) {
    group.effectTimer = 0;
    ReleaseOriginalAttachedAnimation(static_cast<OriginalAttachedAnimation*>(group.attachments[1]));
  }
}

void TryPuttingOut(OriginalShip* s, const FireStep& f) {
  uint32_t burning = BurningCount(s);
  if ((s->header.flags & kShipFireShip) != 0 || !f.every256 || burning == 0) return;
  uint32_t entry = s->crewTier * 4u + (burning < 4 ? burning : 4);
  // The chances run past their first byte into the block's next fields.
  if (OriginalRandomThreshold(OriginalTuningByte(&og_alias_g_shipFireExtinguishChances, entry))) PutOutEveryFire(s);
}

void Burn(OriginalShip* s, FireStep* f) {
  bool burned = false;
  for (uint32_t g = 0; g < kSideGroupParts; ++g)
    if ((s->burningParts & (1u << g)) != 0 && BurnSide(f, g)) burned = true;
  for (uint32_t k = 0; k < 3; ++k)
    if ((s->burningParts & (kBurningMast0 << k)) != 0 && BurnMast(f, k)) burned = true;
  if (burned) {
    s->statusMode = kStatusBurning;
    if (s->header.allegiance != kAllegiancePlayer && f->every256 && (OriginalRand() & 1) != 0)
      RequestOriginalQueuedMovie(kBurningMovie, 0, 1, nullptr, 0);
    UpdateOriginalShipCondition(s);
  }
  SpreadDownwind(s);
  TryPuttingOut(s, *f);
}

}  // namespace

void UpdateOriginalShipAttachmentProduction(OriginalShip* ship) {
  if (ship == nullptr || ship->shipType >= kShipTypeRowingBoat) return;
  uint8_t cadence = static_cast<uint8_t>(og_pack_g_currentEntityCadence);
  uint8_t phase = ship->header.cadenceTag ^ cadence;
  if ((phase & 3) != 0) return;
  FireStep f{ship, phase == 0};
  if ((phase & 15) == 0) Burn(ship, &f);
  EmitOriginalShipFireSmoke(ship);
}
