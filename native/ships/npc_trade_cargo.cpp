// The NPC traders' cargo: taking goods aboard, loading at home and abroad,
// unloading a month's need at the destination, and the cargo rank order.
#include <cstring>

#include "entity/entity.h"
#include "runtime/math_entries.h"
#include "runtime/qsort.h"
#include "ships/image_vars.h"
#include "ships/npc_ships.h"
#include "ships/npc_trade.h"
#include "ships/ship.h"
#include "ships/ship_type_tables.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr float kTonsPerCargoUnit = 1.0f / kCargoUnitsPerTon;
constexpr float kDaysPerMonth = 30.0f;

float ShipCapacityTons(const OriginalShip* ship) {
  // Mended: a rowing boat has no hold, not a capacity read past the table.
  return ship->shipType < kShipTypeCount ? g_shipClassCapacity[ship->shipType] : 0.0f;
}

int LoadsCargo(OriginalShip* ship) {
  return (ship->header.flags & kShipFleetLeader) != 0 && OriginalFleetMemberCount(ship) != 0;
}

// One unit off the town's stock. The order is sorted afresh from the stocks
// after each sale; when the unit moves the stock past no other commodity's
// the sort would give the same order back, so it is skipped.
void TakeOneUnit(OriginalTownRecord* record, uint32_t town, uint8_t c) {
  float before = record->stock[c], after = before - 1.0f;
  for (uint32_t d = 0; d < kCommodityCount; ++d) {
    if (d == c || !(record->stock[d] >= after && record->stock[d] <= before)) continue;
    ReduceOriginalTownCommodityStock(c, 1.0f, town);
    return;
  }
  record->stock[c] = after;
}

// Kept: the town's order is sorted again by each sale, and the walk reads
// it as it stands.
void LoadFrom(OriginalShip* ship, uint32_t town) {
  OriginalTownRecord* record = FindOriginalTownRecord(town);
  if (record == nullptr) return;
  for (uint32_t i = 0; i < kCommodityCount; ++i) {
    uint8_t c = record->commodityOrder[i];
    if (c >= kCommodityCount) continue;
    int32_t count = OriginalFtolFromX87(record->stock[c]);
    if (count <= 0) continue;
    float free = ship->routeTradeWord * kTonsPerCargoUnit;
    if (!(static_cast<float>(QueryOriginalShipClassTierCapacity(ship->shipTier, ship->shipType)) > free)) continue;
    int32_t half = OriginalFtolFromX87(free * 0.5);
    if (count < half) {
      for (int32_t k = 0; k < count && AddOriginalShipCommodityOrderAmount(c, 1.0f, ship); ++k)
        TakeOneUnit(record, town, c);
    } else if (AddOriginalShipCommodityOrderAmount(c, static_cast<float>(half), ship)) {
      ReduceOriginalTownCommodityStock(c, static_cast<float>(half), town);
    }
  }
  ResetOriginalShipCommodityRankOrder(ship);
}

void SortTownOrder(uint32_t town) {
  OriginalTownRecord* record = FindOriginalTownRecord(town);
  if (record != nullptr) SortOriginalCommodityIndexTable(town, record->commodityOrder);
}

}  // namespace

int AddOriginalShipCommodityOrderAmount(uint32_t commodity, float amount, OriginalShip* ship) {
  if (ship == nullptr || commodity >= kCommodityCount) return 0;
  if (commodity == kCommodityJewels) {
    ship->cargoAmounts[commodity] += amount;
    return 1;
  }
  double units = static_cast<double>(amount) * kCargoUnitsPerTon;
  if (static_cast<double>(ShipCapacityTons(ship)) * kCargoUnitsPerTon < ship->loadTotal + units) return 0;
  ship->cargoAmounts[commodity] += amount;
  ship->routeTradeWord = static_cast<float>(ship->routeTradeWord - units);
  ship->loadTotal = static_cast<uint32_t>(OriginalFtolFromX87(ship->loadTotal + units));
  return 1;
}

void UpdateOriginalShipRouteCargoTrades(OriginalShip* ship) {
  if (ship == nullptr || !LoadsCargo(ship)) return;
  const OriginalTownRecord* home = FindOriginalTownRecord(ship->homeTown);
  if (home == nullptr) return;
  SortTownOrder(ship->homeTown);
  ship->header.allegiance = home->nation == kPirateNation ? kLocalNation : home->nation;
  LoadFrom(ship, ship->homeTown);
}

void TradeOriginalShipRouteCargoForCategory(OriginalShip* ship, uint32_t town) {
  if (ship == nullptr || !LoadsCargo(ship)) return;
  SortTownOrder(town);
  LoadFrom(ship, town);
}

void AdvanceOriginalFleetCommodityOrderFulfillment(OriginalShip* ship) {
  if (ship == nullptr) return;
  OriginalTownRecord* record = FindOriginalTownRecord(ship->destinationTown);
  if (record == nullptr) return;
  float population = record->population;
  for (uint32_t c = 0; c < kCommodityCount; ++c) {
    float cargo = ship->cargoAmounts[c];
    if (cargo == 0.0f) continue;
    float monthly = g_commodityDailyRates[c] * kDaysPerMonth * population;
    if (!((record->supplyLevel[c] - 1.0f) * monthly < 0.0f) || !(record->stock[c] < monthly)) continue;
    float landed = cargo >= monthly ? monthly : cargo;
    record->stock[c] += landed;
    ship->cargoAmounts[c] = cargo >= monthly ? cargo - monthly : 0.0f;
    if (c == kCommodityJewels) continue;
    double units = static_cast<double>(landed) * kCargoUnitsPerTon;
    ship->routeTradeWord = static_cast<float>(ship->routeTradeWord + units);
    ship->loadTotal = static_cast<uint32_t>(OriginalFtolFromX87(ship->loadTotal - units));
  }
  SortOriginalCommodityIndexTable(ship->destinationTown, record->commodityOrder);
  ResetOriginalShipCommodityRankOrder(ship);
}

uint8_t* OriginalShipCargoRankOrder(OriginalShip* ship) { return ship->f1508; }

namespace {

// The last rank order sorted and the cargo it was sorted from. The sort
// starts from 0-13 every time, so its result depends on the cargo alone: an
// order that already is the result for the same cargo stays as it is.
struct RankMemo {
  float cargo[kCommodityCount];
  uint8_t order[kCommodityCount];
  int valid;
};
RankMemo lastRank;

}  // namespace

void ResetOriginalShipCommodityRankOrder(OriginalShip* ship) {
  if (ship == nullptr) return;
  uint8_t* order = OriginalShipCargoRankOrder(ship);
  g_rankSortStopRecord = ship;
  if (lastRank.valid && std::memcmp(lastRank.cargo, ship->cargoAmounts, sizeof lastRank.cargo) == 0 &&
      std::memcmp(lastRank.order, order, sizeof lastRank.order) == 0)
    return;
  for (uint32_t c = 0; c < kCommodityCount; ++c) order[c] = static_cast<uint8_t>(c);
  OriginalQSort(order, kCommodityCount, 1, CompareOriginalShipCommodityRankMetric);
  std::memcpy(lastRank.cargo, ship->cargoAmounts, sizeof lastRank.cargo);
  std::memcpy(lastRank.order, order, sizeof lastRank.order);
  lastRank.valid = 1;
}

int32_t CompareOriginalShipCommodityRankMetric(const void* a, const void* b) {
  // The rank bytes are commodity numbers 0-13, written by the reset.
  const float* cargo = g_rankSortStopRecord->cargoAmounts;
  float first = cargo[*static_cast<const uint8_t*>(a)];
  float second = cargo[*static_cast<const uint8_t*>(b)];
  if (first > second) return -1;
  return first == second ? 0 : 1;
}
