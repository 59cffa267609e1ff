// The damage of a hit: the share that wears hull and masts by shot kind,
// the adviser movies of a hit on the player's ship, the rowing boat's
// losses and the table of target areas over sides, masts and marines.
#include <initializer_list>

#include "audio/image_vars.h"
#include "entity/entity.h"
#include "runtime/random.h"
#include "shell/movie_queue.h"
#include "ships/impact_carriers.h"
#include "ships/motion_tuning.h"
#include "ships/ship.h"
#include "ships/ship_condition.h"
#include "ships/ship_contact_hooks.h"
#include "ships/ship_firing.h"
#include "ships/ship_scene_services.h"
#include "ships/ship_stores.h"
#include "world/image_vars.h"

namespace {

constexpr char kHeavyFireMovie[] = "gfx/ad/sm/heavyfire.smk";
constexpr char kAttackMovie[] = "gfx/ad/sm/smattack.smk";
constexpr int32_t kFirstDeathSound = 11;
constexpr uint32_t kHeavyFire = 100;
constexpr uint32_t kRowboatLossDivisor = 176;
constexpr uint32_t kMarineLossDivisor = 10;

struct Impact {
  OriginalShip* ship;
  uint32_t d, h, m;          // crew damage, hull and mast condition parts
  uint32_t fore, mid, aft;  // the struck side's group of each pair
  uint32_t type;
};

// (part x w) / divisor; a divisor of 0 ("data/normal.dat") does no damage.
uint32_t Share(uint32_t part, uint32_t w, int32_t divisor) {
  // Mended: a zero divisor from the tuning file divided by zero.
  return divisor == 0 ? 0 : part * w / static_cast<uint32_t>(divisor);
}
uint32_t S(const Impact& k, uint32_t w) { return Share(k.h, w, OriginalTuningWord(og_alias_g_repairCategoryBaseValues, k.type)); }
uint32_t Mast(const Impact& k, uint32_t mast, uint32_t w) {
  const int32_t* tables[3] = {og_alias_g_shipThirdMastRepairCosts, og_alias_g_shipMainMastRepairCosts,
                              og_alias_g_shipSecondMastRepairCosts};
  return Share(k.m, w, OriginalTuningWord(tables[mast], k.type));
}
uint32_t Crew(const Impact& k, uint32_t w) { return k.d * w >> 8; }

void Side(const Impact& k, uint32_t group, uint32_t crew, uint32_t loss) {
  ShipHooks().applySideImpact(k.ship, group, crew, loss, true);
}
void MastHit(const Impact& k, uint32_t mast, uint32_t crew, uint32_t loss) {
  ApplyOriginalShipMarkerImpact(k.ship, mast, crew, loss, k.ship->header.allegiance, true);
}
void Marines(const Impact& k, uint32_t damage) {
  uint32_t divisor = og_alias_g_shipMarineLossDivisor != 0 ? og_alias_g_shipMarineLossDivisor : kMarineLossDivisor;
  ApplyOriginalShipField4a0Loss(k.ship, damage / divisor);
}
// Both groups of a pair, each with half of the weighted crew damage.
void Pair(const Impact& k, uint32_t first, uint32_t w, uint32_t loss) {
  Side(k, first, Crew(k, w) / 2, loss);
  Side(k, first + 1, Crew(k, w) / 2, loss);
}

// Every area at once (127): the three struck groups, the marines, the masts.
void Broadside(const Impact& k, bool musket) {
  uint32_t c = Crew(k, 107) / 3;
  for (uint32_t g : {k.fore, k.mid, k.aft}) Side(k, g, c, musket ? 0 : S(k, 107));
  Marines(k, Crew(k, 40));
  for (uint32_t mast : {2u, 1u, 0u}) MastHit(k, mast, c, musket ? 0 : Mast(k, mast, 107));
}

// A hull pair with its mast: fore (0x19) or aft (0x4c), by raking.
void PairWithMast(const Impact& k, uint32_t pair, uint32_t mast, bool raking, bool pointBlank) {
  if (!raking) {
    if (mast == 2) {
      Side(k, k.fore, Crew(k, 84), S(k, 84));
    } else {
      // Kept: the struck aft group and the group after it in index order.
      Side(k, k.aft, Crew(k, 84) / 2, S(k, 84));
      Side(k, k.aft + 1, Crew(k, 84) / 2, S(k, 84));
    }
    Marines(k, Crew(k, 84));
    return MastHit(k, mast, Crew(k, 84), Mast(k, mast, 84));
  }
  uint32_t w = pointBlank ? 92 : 64, mw = pointBlank ? 97 : 64;
  Pair(k, pair, w, S(k, w));
  Marines(k, Crew(k, w));
  MastHit(k, mast, Crew(k, mw), Mast(k, mast, mw));
  if (!pointBlank) return;
  Pair(k, 2, 23, S(k, 23));
  MastHit(k, 1, Crew(k, 23), Mast(k, 1, 23));
}

void ByArea(const Impact& k, uint32_t area, uint32_t flags, int32_t kind) {
  bool raking = (flags & kFireRaking) != 0, pointBlank = (flags & kFirePointBlank) != 0;
  switch (area) {
    case kFireAreas: return Broadside(k, kind == kShotMusket);
    case kFireHull: {
      uint32_t c = Crew(k, 84) / 3;
      for (uint32_t g : {k.fore, k.mid, k.aft}) Side(k, g, c, S(k, 84));
      return;
    }
    case kFireMasts:
      for (uint32_t mast : {2u, 1u, 0u}) MastHit(k, mast, Crew(k, 107), Mast(k, mast, 107));
      return;
    case kFireDeck: return Marines(k, k.d);
    case kFireForeMast: return MastHit(k, 2, k.d, Mast(k, 2, 256));
    case kFireMainMast: return MastHit(k, 1, k.d, Mast(k, 1, 256));
    case kFireAftMast: return MastHit(k, 0, k.d, Mast(k, 0, 256));
    case kFireMiddleHull: return Side(k, k.mid, k.d, S(k, 256));
    case kFireForeHull:
      if (!raking) return Side(k, k.fore, k.d, S(k, 256));
      return Pair(k, 4, 84, S(k, pointBlank ? 512 : 256));
    case kFireAftHull:
      if (!raking) return Side(k, k.aft, k.d, S(k, 256));
      return pointBlank ? Pair(k, 0, 512, S(k, 512)) : Pair(k, 0, 256, S(k, 256));
    case kFireMiddleHull | kFireDeck | kFireMainMast:
      Side(k, k.mid, Crew(k, 84), S(k, 84));
      Marines(k, Crew(k, 84));
      return MastHit(k, 1, Crew(k, 84), Mast(k, 1, 84));
    case kFireForeHull | kFireDeck | kFireForeMast: return PairWithMast(k, 4, 2, raking, pointBlank);
    case kFireAftHull | kFireDeck | kFireAftMast: return PairWithMast(k, 0, 0, raking, pointBlank);
    default: return;
  }
}

void RowingBoatHit(const Impact& k) {
  OriginalShip* boat = k.ship;
  uint32_t c = Crew(k, 107) / 3;
  ApplyOriginalShipField498Loss(boat, c);
  ApplyOriginalShipField4a0Loss(boat, c);
  ApplyOriginalShipField49cLoss(boat, c);
  int32_t divisor = og_alias_g_rowboatImpactLossDivisor;
  // Mended: a zero divisor from the tuning file keeps the built-in one.
  uint32_t loss = k.h * 107 / (divisor > 0 ? static_cast<uint32_t>(divisor) : kRowboatLossDivisor);
  boat->sideCondition = static_cast<uint8_t>(loss >= boat->sideCondition ? 0 : boat->sideCondition - loss);
}

void AdviserOnHit(const OriginalShip* ship, uint32_t d) {
  if (ship->header.allegiance != kAllegiancePlayer) return;
  if (d > kHeavyFire)
    RequestOriginalQueuedMovie(kHeavyFireMovie, 0, 1, nullptr, 0);
  else if ((OriginalRand() & 15) == 0)
    RequestOriginalQueuedMovie(kAttackMovie, 0, 1, nullptr, 0);
}

}  // namespace

void ApplyOriginalImpact(OriginalImpactCarrier* carrier) {
  auto* ship = static_cast<OriginalShip*>(carrier->target);
  if (ship == nullptr) return;
  int32_t kind = carrier->shotKind;
  auto d = static_cast<uint32_t>(carrier->damage < 0 ? 0 : carrier->damage);
  // Kinds 4 and 5 read the rows past kind 3, as the game does.
  auto row = static_cast<uint32_t>(kind) * 3;
  uint32_t h = d * OriginalTuningByte(og_alias_g_shipAmmoSideDamagePercent, row) / 100;
  uint32_t m = d * OriginalTuningByte(og_alias_g_shipAmmoSideDamagePercent, row + 1) / 100;
  if (kind == kShotGrape) d *= 2;
  AdviserOnHit(ship, d);
  uint32_t port = (carrier->fireFlags & kFirePortSide) != 0 ? 1 : 0;
  Impact k{ship, d, h, m, 4 + port, 2 + port, port, ship->shipType};
  if (ship->shipType == kShipTypeRowingBoat) {
    RowingBoatHit(k);
  } else {
    ByArea(k, carrier->fireFlags & kFireAreas, carrier->fireFlags, kind);
    ShipHooks().requestEntitySound(g_soundTable, kFirstDeathSound + (OriginalRand() & 7), &ship->header, 0, 128, 0);
  }
  UpdateOriginalShipCondition(ship);
}
