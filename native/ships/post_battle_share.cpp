#include "ships/post_battle_share.h"

#include <bit>
#include <cstring>

#include "gfx/presentation_flags.h"
#include "runtime/arena.h"
#include "runtime/vector.h"
#include "shell/image_vars.h"
#include "ships/fleet_hold.h"
#include "ships/fleet_transfers.h"
#include "ships/image_vars.h"
#include "ships/ship.h"
#include "ships/ship_type_tables.h"
#include "world/image_vars.h"
#include "world/post_battle_record.h"

namespace {

constexpr uint32_t kCannons = 0x4000, kMuskets = 0x8000, kPistols = 0x10000, kGrenades = 0x20000;
constexpr uint32_t kShot = 0x40000, kMarines = 0x80000, kGunners = 0x100000, kSailors = 0x200000;
constexpr uint32_t kGold = 0x400000, kBoats = 0x800000, kOfficers = 0x1000000, kPrisoners = 0x2000000;
constexpr uint32_t kPassengers = 0x4000000, kItems = 0x8000000;
constexpr int32_t kFullComplement = -2;

using ShareOperation = int32_t (*)(OriginalPostBattleRecord*, OriginalShip*);

// The operations after the crews, in the order a pass runs them.
struct LaterCategory {
  uint32_t bit;
  ShareOperation operation;
};
constexpr LaterCategory kLaterCategories[] = {
    {kCannons, RestockOriginalShipSupply4dc},
    {kMuskets, RestockOriginalShipSupply488},
    {kPistols, RestockOriginalShipSupply48c},
    {kGrenades, RestockOriginalShipSupply490},
    {kShot, RestockOriginalShipSupply464},
    {kBoats, CaptureOriginalShipIntoFleetRecord},
    {kOfficers, ClaimOriginalPostBattleParticipant70},
    {kPrisoners, ClaimOriginalPostBattleParticipant74},
    {kPassengers, ClaimOriginalPostBattleParticipant78},
    {kItems, ClaimOriginalPostBattleRecordEntry7c},
};

int32_t FullAsRefused(int32_t result) { return result == kFullComplement ? -1 : result; }

OriginalShip* NextShip(OriginalShip* ship) { return static_cast<OriginalShip*>(ship->fleetNext); }

// One ship's turn of a pass: the new running result.
int32_t RunCategories(OriginalPostBattleRecord* record, OriginalShip* ship, uint32_t categories, int32_t running) {
  if ((categories & kGold) != 0) running = AllocateOriginalShipSupplyShare53c(record, ship);
  if ((categories & kSailors) != 0) running += FullAsRefused(RestockOriginalShipSupply498(record, ship));
  if ((categories & kMarines) != 0) running += FullAsRefused(RestockOriginalShipSupply4a0(record, ship));
  if ((categories & kGunners) != 0) running += RestockOriginalShipSupply49c(record, ship);
  for (uint32_t c = 0; c < kPostBattleCommodityCount; ++c)
    if ((categories & (1u << c)) != 0) running += CommitOriginalShipPendingCargoAmounts(record, ship, c);
  for (const LaterCategory& later : kLaterCategories)
    if ((categories & later.bit) != 0) running += later.operation(record, ship);
  return running;
}

// Ships short of their minimum sailors are crewed first; those that cannot
// be are left out of the passes. The number left out.
uint32_t CrewFirst(OriginalPostBattleRecord* record, OriginalShip* ship, uint32_t size, int32_t* excluded) {
  uint32_t count = 0;
  for (uint32_t m = 0; m < size && ship != nullptr; ++m, ship = NextShip(ship)) {
    if (ship->shipType >= kShipTypeCount || ship->sailorCount >= g_minSailorsByShipClass[ship->shipType]) continue;
    if (RestockOriginalShipSupply498(record, ship) == -1) excluded[m] = 1, ++count;
  }
  return count;
}

// Passes until every ship still in them refused every category in a row.
void RunPasses(OriginalPostBattleRecord* record, OriginalShip* first, uint32_t categories, uint32_t size,
               const int32_t* excluded, uint32_t excludedCount, int32_t* running) {
  int32_t n = std::popcount(categories & kPostBattleAllCategories);
  for (;;) {
    uint32_t saturated = 0;
    OriginalShip* ship = first;
    for (uint32_t m = 0; m < size && ship != nullptr; ++m, ship = NextShip(ship)) {
      if (excluded[m] == 0) {
        // Mended: at or below -n counts as saturated. With gold requested
        // (every caller) the result never falls below -n, so nothing changes;
        // without it the summed results could step past -n and never end.
        if (running[m] <= -n)
          ++saturated;
        else
          running[m] = RunCategories(record, ship, categories, running[m]);
      }
      if (saturated == size - excludedCount) return;
    }
    if (ship == nullptr) return;  // a broken fleet ring ends the sharing-out
  }
}

// In the victory view the ships left out take the rest of the gold and
// of each requested commodity, as far as they hold it.
void LeftOutTakeTheRest(OriginalPostBattleRecord* record, OriginalShip* ship, uint32_t categories, uint32_t size,
                        const int32_t* excluded) {
  for (uint32_t m = 0; m < size && ship != nullptr; ++m, ship = NextShip(ship)) {
    if (excluded[m] == 0) continue;
    if ((categories & kGold) != 0 && record->gold != 0) ship->shipGold += record->gold, record->gold = 0;
    for (uint32_t c = 0; c < kPostBattleCommodityCount; ++c) {
      if ((categories & (1u << c)) == 0) continue;
      while (record->goods[c] > 0.0f) {
        float before = record->goods[c];
        if (CommitOriginalShipPendingCargoAmounts(record, ship, c) != 1 || !(record->goods[c] < before)) break;
      }
    }
  }
}

}  // namespace

void OriginalFunction00421fd0(OriginalPostBattleRecord* record, OriginalShip* ship, uint32_t categories, uint32_t) {
  if (record == nullptr || ship == nullptr) return;
  uint32_t size = OriginalFleetSizeOf(ship);
  if (size == 0) return;
  auto* running = static_cast<int32_t*>(OriginalMalloc(4 * size));
  auto* excluded = static_cast<int32_t*>(OriginalMalloc(4 * size));
  if (running != nullptr && excluded != nullptr) {
    std::memset(running, 0, 4 * size);
    std::memset(excluded, 0, 4 * size);
    uint32_t excludedCount = CrewFirst(record, ship, size, excluded);
    RunPasses(record, ship, categories, size, excluded, excludedCount, running);
    DistributeOriginalFleetSupplies(record, ship, kPostBattleAllCategories, 0);
    if (g_activeViewId == kViewVictory && excludedCount != 0)
      LeftOutTakeTheRest(record, ship, categories, size, excluded);
  }
  OriginalFree(excluded);
  OriginalFree(running);
}

int32_t CaptureOriginalShipIntoFleetRecord(OriginalPostBattleRecord* record, OriginalShip* ship) {
  if (record == nullptr || ship == nullptr || record->boats == 0) return -1;
  if (QueryOriginalVectorElementCount(&record->boatQueue) <= 0) return -1;
  if (OriginalShipHoldRoom(ship) < og_alias_g_rowboatUnitCost) return -1;
  EraseOriginalPostBattleQueuedRecord(record, 0);
  CreateOriginalShipLinkedRecord(ship);
  return 1;
}
