#include "world/buried_treasure.h"

#include "entity/entity.h"
#include "runtime/random.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"
#include "world/record_ring.h"

namespace {

constexpr int32_t kDigChanceTop = 20;

OriginalBuriedTreasureRecord* SiteRecord(int32_t site) {
  return FindOriginalRecord<OriginalBuriedTreasureRecord>(
      og_alias_g_buriedTreasureHead, og_alias_g_buriedTreasureCount,
      [&](const OriginalBuriedTreasureRecord* record) { return record->site == site; });
}

// Mended: the deed word exists only for towns; a beach treasure is
// unprotected and no town record is read for it.
bool SiteHasDeed(int32_t site) {
  return site >= 0 && site < kTreasureFirstBeachSite && g_townRecords[site].titleDeedsGranted != 0;
}

void DigUp(OriginalBuriedTreasureRecord* record) {
  record->goldTaken += record->gold;
  record->jewelsTaken += record->jewels;
  record->gold = record->jewels = 0;
}

}  // namespace

void InsertOriginalBuriedTreasureRecord(OriginalBuriedTreasureRecord* record) {
  if (record == nullptr) return;
  if (OriginalBuriedTreasureRecord* same = SiteRecord(record->site)) {
    same->gold += record->gold;
    same->jewels += record->jewels;
    same->goldTaken += record->goldTaken;
    same->jewelsTaken += record->jewelsTaken;
    record->next = nullptr;
    return;
  }
  if (og_alias_g_buriedTreasureCount >= kTreasureRecordLimit) {
    record->next = nullptr;
    return;
  }
  LinkOriginalRecordBeforeHead(record, og_alias_g_buriedTreasureHead, og_alias_g_buriedTreasureCount);
}

OriginalBuriedTreasureRecord* RemoveOriginalBuriedTreasureRecord(OriginalBuriedTreasureRecord* record) {
  if (record == nullptr) return nullptr;
  UnlinkOriginalRecord(record, og_alias_g_buriedTreasureHead, og_alias_g_buriedTreasureCount);
  return record;
}

void UpdateOriginalBuriedTreasureValue(int32_t divisor) {
  OriginalShip* flagship = OriginalPrimaryShip();
  // Mended: a divisor of 0 or below would divide by zero; nothing is dug.
  if (flagship == nullptr || divisor <= 0) return;
  int32_t chance = kDigChanceTop - static_cast<int32_t>(flagship->captainRating);
  if (chance < 0) chance = 0;
  FindOriginalRecord<OriginalBuriedTreasureRecord>(
      og_alias_g_buriedTreasureHead, og_alias_g_buriedTreasureCount, [&](OriginalBuriedTreasureRecord* record) {
        if (!SiteHasDeed(record->site) && OriginalRand() % divisor < chance) DigUp(record);
        return false;
      });
}
