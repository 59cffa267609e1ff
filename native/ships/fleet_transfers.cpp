#include "ships/fleet_transfers.h"

#include <algorithm>

#include "runtime/math_entries.h"
#include "ships/fleet_hold.h"
#include "ships/ship.h"
#include "world/image_vars.h"

namespace {

constexpr float kShotBatch = 2048.0f;
constexpr int32_t kCannonBatch = 4;

// One small arm from the record's count to the ship's store.
int32_t MoveOneSmallArm(int32_t* count, uint32_t* store, int32_t unitCost, OriginalShip* ship) {
  if (*count <= 0 || OriginalShipHoldRoom(ship) < unitCost) return -1;
  --*count;
  ++*store;
  ship->loadTotal += static_cast<uint32_t>(unitCost);
  return 1;
}

}  // namespace

int32_t CommitOriginalShipPendingCargoAmounts(OriginalPostBattleRecord* record, OriginalShip* ship,
                                              uint32_t commodity) {
  if (record == nullptr || ship == nullptr || commodity >= kCommodityCount) return -1;
  float amount = record->goods[commodity];
  if (!(amount > 0.0f)) return -1;
  if (commodity != kCommodityJewels &&
      OriginalShipHoldRoom(ship) < OriginalFtolFromX87(static_cast<double>(amount) * kCargoUnitsPerTon))
    return -1;
  AdjustOriginalShipAttributeValue(ship, static_cast<uint8_t>(commodity), amount);
  record->goods[commodity] = 0.0f;
  return 1;
}

int32_t RestockOriginalShipSupply464(OriginalPostBattleRecord* record, OriginalShip* ship) {
  if (record == nullptr || ship == nullptr || !(record->shot > 0.0f)) return -1;
  float batch = std::min(record->shot, kShotBatch);
  int32_t units = OriginalFtolFromX87(batch);
  if (OriginalShipHoldRoom(ship) < units) return -1;
  AddOriginalCargoUnitsToTotals(ship, static_cast<uint32_t>(units));
  record->shot = batch < kShotBatch ? 0.0f : record->shot - batch;
  return 1;
}

int32_t RestockOriginalShipSupply488(OriginalPostBattleRecord* record, OriginalShip* ship) {
  if (record == nullptr || ship == nullptr) return -1;
  return MoveOneSmallArm(&record->muskets, &ship->smallArmsA, og_alias_g_marineGearUnitCost, ship);
}

int32_t RestockOriginalShipSupply48c(OriginalPostBattleRecord* record, OriginalShip* ship) {
  if (record == nullptr || ship == nullptr) return -1;
  return MoveOneSmallArm(&record->pistols, &ship->smallArmsB, og_alias_g_cargoField48cUnitCost, ship);
}

int32_t RestockOriginalShipSupply490(OriginalPostBattleRecord* record, OriginalShip* ship) {
  if (record == nullptr || ship == nullptr) return -1;
  return MoveOneSmallArm(&record->grenades, &ship->smallArmsC, og_alias_g_cargoField490UnitCost, ship);
}

int32_t RestockOriginalShipSupply4dc(OriginalPostBattleRecord* record, OriginalShip* ship) {
  if (record == nullptr || ship == nullptr || record->cannons < kCannonBatch) return -1;
  if (OriginalShipHoldRoom(ship) < static_cast<int64_t>(kCannonBatch) * kCannonUnitCost) return -1;
  AddOriginalShipQuantity4dc(ship, kCannonBatch);
  record->cannons -= kCannonBatch;
  return 1;
}
