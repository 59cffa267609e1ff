// The type, cannon, gunner, officer-count, skill and capacity rolls.
#include "runtime/random.h"
#include "ships/image_vars.h"
#include "ships/npc_ships.h"
#include "world/image_vars.h"
#include "world/npc_ship_tables.h"

namespace {

constexpr uint32_t kCargoUnit = 2048;

uint32_t Draw() { return static_cast<uint32_t>(OriginalRand()); }

// The tables of one kind's ranked roll.
struct RankedTable {
  const uint16_t* outcomes;
  const uint16_t* weights;
  const uint16_t* rank;
  uint32_t count;
  uint32_t fallback;
};

// The first tried rank whose weight exceeds r, else the fixed rank.
uint8_t RollRanked(const RankedTable& table, uint32_t type, uint32_t ranksTried) {
  uint32_t r = Draw() % 101;
  const uint16_t* rank = table.rank + type * table.count;
  const uint16_t* weights = table.weights + type * table.count;
  for (uint32_t k = 0; k < ranksTried; ++k) {
    uint32_t outcome = rank[k] & 0xff;
    if (r < weights[outcome]) return static_cast<uint8_t>(table.outcomes[outcome]);
  }
  return static_cast<uint8_t>(table.outcomes[rank[table.fallback] & 0xff]);
}

bool CannonTable(uint32_t kind, RankedTable* table) {
  switch (kind) {
    case kRollCargo: *table = {g_cargoCannonOutcomes, g_cargoCannonThresholds, g_shipCannonRankIndexAttr0, 4, 2}; return true;
    case kRollMerchant: *table = {g_merchantCannonOutcomes, g_merchantCannonThresholds, g_merchantCannonRankOrder, 3, 2}; return true;
    case kRollWarship: *table = {g_warshipCannonOutcomes, g_warshipCannonThresholds, g_warshipCannonRankOrder, 8, 4}; return true;
    case kRollGuard:
    case kRollArriving: *table = {g_guardCannonOutcomes, g_guardCannonThresholds, g_guardCannonRankOrder, 8, 4}; return true;
    default: return false;
  }
}

bool GunnerTable(uint32_t kind, RankedTable* table) {
  switch (kind) {
    case kRollCargo: *table = {g_cargoGunnerOutcomes, g_cargoGunnerThresholds, g_cargoGunnerRankOrder, 5, 2}; return true;
    case kRollMerchant: *table = {g_merchantGunnerOutcomes, g_merchantGunnerThresholds, g_merchantGunnerRankIndex, 5, 2}; return true;
    case kRollWarship: *table = {g_warshipGunnerOutcomes, g_warshipGunnerThresholds, g_warshipGunnerRankIndex, 5, 2}; return true;
    case kRollGuard:
    case kRollArriving: *table = {g_guardGunnerOutcomes, g_guardGunnerThresholds, g_guardGunnerRankOrder, 5, 2}; return true;
    default: return false;
  }
}

}  // namespace

uint8_t RollOriginalWeightedShipClass(uint32_t kind) {
  const uint16_t* grid;
  uint16_t maximum;
  uint16_t* (*rankRow)(uint32_t);
  uint32_t column;
  if (kind <= kRollWarship) {
    column = kind, grid = g_shipTypeTradePriceGrid, rankRow = OriginalShipTypeRankRow;
    maximum = g_shipTypePriceMaxByPort[column];
  } else if (kind == kRollGuard || kind == kRollArriving) {
    column = kRollArriving - kind, grid = g_shipKindWeightTable45, rankRow = OriginalShipKindRankRow;
    maximum = g_shipKindDivisorTable[column];
  } else {
    return kNoShipType;
  }
  uint32_t r = Draw() % (maximum == 0 ? 1u : maximum) + 1;
  for (uint32_t k = 0; k < kNpcShipTypes; ++k) {
    uint32_t type = rankRow(k)[column] & 0xff;
    if (type >= kNpcShipTypes) continue;
    uint16_t weight = grid[type * kTypeMixColumns + column];
    if (k + 1 < kNpcShipTypes ? r < weight : r <= weight) return static_cast<uint8_t>(type);
  }
  return kNoShipType;
}

// Mended (both ranked rolls): a type without a table row (the rowing boat) gives 0.
uint32_t RollOriginalExtendedUnitStatOutcome(uint8_t kind, uint8_t type) {
  RankedTable table;
  if (!CannonTable(kind, &table) || type >= kNpcShipTypes) return 0;
  return RollRanked(table, type, table.count);
}

uint32_t RollOriginalUnitStatCategoryOutcome(uint8_t kind, uint8_t type) {
  RankedTable table;
  if (!GunnerTable(kind, &table) || type >= kNpcShipTypes) return 0;
  return RollRanked(table, type, 3);
}

uint8_t RollOriginalShipOutcomeTier(OriginalShip* ship) {
  uint32_t r = Draw() % 100;
  if (ship == nullptr || ship->shipType >= kNpcShipTypes) return 1;
  const uint16_t *outcomes, *weights;
  switch (ship->shipTier) {
    case kRollCargo: outcomes = g_cargoOfficerOutcomes, weights = g_rankTable7a08; break;
    case kRollMerchant: outcomes = g_merchantOfficerOutcomes, weights = g_merchantOfficerThresholds; break;
    case kRollWarship: outcomes = g_warshipOfficerHeader, weights = g_warshipOfficerTable; break;
    case kRollGuard:
    case kRollArriving: outcomes = g_guardOfficerCountHeader, weights = g_guardOfficerCounts; break;
    default: return 1;
  }
  // Kept: the weights are thresholds of their own, not summed.
  const uint16_t* row = weights + ship->shipType * 3;
  return static_cast<uint8_t>(r < row[0] ? outcomes[0] : r < row[1] ? outcomes[1] : outcomes[2]);
}

uint8_t SelectOriginalRandomCrewMarkerVariant(OriginalShip* ship) {
  if (ship == nullptr) return 0;
  switch (ship->shipTier) {
    case kRollCargo: return static_cast<uint8_t>(g_cargoOfficerSkillHeader[Draw() % 5]);
    case kRollMerchant: return static_cast<uint8_t>(g_merchantOfficerSkillHeader[Draw() % 5]);
    case kRollWarship:
    case kRollGuard:
    case kRollArriving: return static_cast<uint8_t>(g_warshipOfficerSkillHeader[Draw() % 5]);
    default: return 0;
  }
}

int32_t QueryOriginalShipClassTierCapacity(uint32_t kind, uint32_t type) {
  if (type >= kNpcShipTypes) return 0;
  if (kind == kRollCargo) return static_cast<int32_t>(g_cargoCapacityTiers[type] * kCargoUnit);
  if (kind == kRollMerchant) return static_cast<int32_t>(g_merchantCapacityTiers[type] * kCargoUnit);
  return 0;
}
