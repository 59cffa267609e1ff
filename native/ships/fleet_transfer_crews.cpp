#include <algorithm>

#include "ships/fleet_hold.h"
#include "ships/fleet_transfers.h"
#include "ships/image_vars.h"
#include "ships/ship.h"
#include "ships/ship_type_tables.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kFullComplement = -2;
constexpr int32_t kGunCrew = 3;
constexpr uint32_t kGoldCategory = 0x400000;
constexpr uint32_t kMarineCategory = 0x80000, kGunnerCategory = 0x100000, kSailorCategory = 0x200000;

using AddCrew = uint32_t (*)(OriginalShip*, uint32_t);

// Persons the hold still takes.
int32_t PersonRoom(const OriginalShip* ship) {
  int64_t room = OriginalShipHoldRoom(ship) / kCrewUnitCost;
  return room <= 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(room, INT32_MAX));
}

// Up to the cap: nothing to move first, then a full complement, then room.
int32_t MoveCrewUpToCap(int32_t* pool, uint32_t* crew, uint32_t cap, OriginalShip* ship, AddCrew add) {
  if (*pool <= 0) return -1;
  if (*crew >= cap) return kFullComplement;
  int32_t n = std::min({*pool, static_cast<int32_t>(cap - *crew), PersonRoom(ship)});
  if (n <= 0) return -1;
  add(ship, static_cast<uint32_t>(n));
  *pool -= n;
  return 1;
}

template <typename Visit>
void ForEachFleetShip(OriginalShip* ship, Visit visit) {
  uint32_t size = OriginalFleetSizeOf(ship);
  for (uint32_t m = 0; m < size && ship != nullptr; ++m, ship = static_cast<OriginalShip*>(ship->fleetNext))
    visit(ship);
}

void SpreadGoldOverCrewedShips(OriginalPostBattleRecord* record, OriginalShip* ship) {
  uint32_t crewed = 0;
  ForEachFleetShip(ship, [&](OriginalShip* s) { crewed += s->sailorCount > 0; });
  if (crewed == 0 || record->gold < crewed) return;
  uint32_t share = record->gold / crewed;
  ForEachFleetShip(ship, [&](OriginalShip* s) {
    if (s->sailorCount > 0) s->shipGold += share, record->gold -= share;
  });
}

// One person of the first crew the record still holds; false for none.
bool CrewOnePerson(OriginalPostBattleRecord* record, OriginalShip* ship, uint32_t categories) {
  if (PersonRoom(ship) == 0) return false;
  struct Pool {
    uint32_t bit;
    int32_t* count;
    AddCrew add;
  };
  const Pool pools[] = {{kSailorCategory, &record->sailors, AddOriginalShipQuantity498},
                        {kMarineCategory, &record->marines, AddOriginalShipQuantity4a0},
                        {kGunnerCategory, &record->gunners, AddOriginalShipQuantity49c}};
  for (const Pool& pool : pools) {
    if ((categories & pool.bit) == 0 || *pool.count <= 0) continue;
    pool.add(ship, 1);
    --*pool.count;
    return true;
  }
  return false;
}

}  // namespace

int32_t RestockOriginalShipSupply498(OriginalPostBattleRecord* record, OriginalShip* ship) {
  if (record == nullptr || ship == nullptr || ship->shipType >= kShipTypeCount) return -1;
  return MoveCrewUpToCap(&record->sailors, &ship->sailorCount, g_shipField498TopCaps[ship->shipType], ship,
                         AddOriginalShipQuantity498);
}

int32_t RestockOriginalShipSupply4a0(OriginalPostBattleRecord* record, OriginalShip* ship) {
  if (record == nullptr || ship == nullptr || ship->shipType >= kShipTypeCount) return -1;
  return MoveCrewUpToCap(&record->marines, &ship->marineCount, g_shipField4a0HardCaps[ship->shipType], ship,
                         AddOriginalShipQuantity4a0);
}

int32_t RestockOriginalShipSupply49c(OriginalPostBattleRecord* record, OriginalShip* ship) {
  if (record == nullptr || ship == nullptr || record->gunners < kGunCrew) return -1;
  uint32_t wanted = ship->cannonCount * kGunCrew;
  if (ship->gunnerCount >= wanted) return -1;
  int32_t n = std::min({record->gunners, static_cast<int32_t>(wanted - ship->gunnerCount), PersonRoom(ship)});
  n -= n % kGunCrew;
  if (n <= 0) return -1;
  AddOriginalShipQuantity49c(ship, static_cast<uint32_t>(n));
  record->gunners -= n;
  return 1;
}

int32_t AllocateOriginalShipSupplyShare53c(OriginalPostBattleRecord* record, OriginalShip* ship) {
  uint32_t& share = og_alias_g_fleetSupplySharePerShip;
  if (record == nullptr || ship == nullptr) return -1;
  if (record->gold == 0) {
    share = 0;
    return -1;
  }
  if (share == 0) {
    uint32_t size = OriginalFleetSizeOf(ship);
    share = size == 0 ? record->gold : record->gold / size;
    if (share == 0) share = record->gold;
  }
  uint32_t given = std::min(share, record->gold);
  ship->shipGold += given;
  record->gold -= given;
  if (record->gold == 0) share = 0;
  return 1;
}

void DistributeOriginalFleetSupplies(OriginalPostBattleRecord* record, OriginalShip* ship, uint32_t categories,
                                     uint32_t) {
  if (record == nullptr || ship == nullptr) return;
  if ((categories & kGoldCategory) != 0) SpreadGoldOverCrewedShips(record, ship);
  for (bool crewed = true; crewed;) {
    crewed = false;
    ForEachFleetShip(ship, [&](OriginalShip* s) { crewed |= CrewOnePerson(record, s, categories); });
  }
}
