// The world-state part of the release.
#include "entity/entity.h"
#include "frontend/game_assets.h"
#include "runtime/arena.h"
#include "shell/image_vars.h"
#include "ships/image_vars.h"
#include "terrain/map_bits.h"
#include "world/economy_tables.h"
#include "world/image_vars.h"
#include "world/script_fleets.h"
#include "world/town_records.h"
#include "world/town_routes.h"

namespace {

void* Address32(uint32_t address) { return reinterpret_cast<void*>(static_cast<uintptr_t>(address)); }

void ReleaseTownRecruits(uint32_t town) {
  OriginalTownRecord& record = g_townRecords[town];
  if (record.recruitProfiles != 0) OriginalFree(Address32(record.recruitProfiles));
  record.recruitProfiles = 0;
}

}  // namespace

void ReleaseOriginalMapViewResources() {
  ReleaseOriginalTownRouteTables();
  for (uint32_t town = 0; town < kTownCount; ++town) ReleaseTownRecruits(town);
  for (MapBitsChunk*& chunk : g_mapBitsChunk) {
    ReleaseMapBitsChunk(chunk);
    if (chunk != nullptr) OriginalFree(chunk);
    chunk = nullptr;
  }
  PurgeOriginalUntaggedActiveEntities();
  ReleaseOriginalMapYearRevisionData();
  ReleaseOriginalMapViewResourceSlots();
  ReleaseOriginalBeachSites();
  ReleaseOriginalSiteNameRecords();
  ReleaseOriginalNavigationNodes(&g_worldNodes, &g_worldNodeCount, nullptr);
}
