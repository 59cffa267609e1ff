// The release of a town scene, the stat flush it starts with and the reset
// of the town's cash share-out.
#include "entity/entity.h"
#include "gfx/animation_bundle.h"
#include "gfx/sprite_bundle.h"
#include "ships/image_vars.h"
#include "ships/navigation_nodes.h"
#include "town/image_vars.h"
#include "town/town_scene.h"
#include "town/town_scene_links.h"
#include "world/image_vars.h"
#include "world/town_damage.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kTownObjectClassMask = (1u << kTownObjectClass) | (1u << kTownDecorationClass) | (1u << 10);
constexpr uint32_t kGarrisonFirstType = 4, kGarrisonLastType = 9;

// Mended: the field is scaled by live x field / baseline, so one loss takes
// a share of the field instead of zeroing it; a baseline below 1 gives 0.
uint16_t Scaled(uint16_t field, int32_t live, int32_t baseline) {
  if (baseline < 1) return 0;
  return static_cast<uint16_t>(static_cast<int32_t>(static_cast<int16_t>(field)) * live / baseline);
}

int32_t Live(uint32_t type) { return g_unitTypeLiveCounts[type]; }
int32_t Baseline(uint32_t type) { return g_unitTypeBaselineCounts[type]; }

void ReleaseTownNavigationSets() {
  {
    TownNavigationNodesGuard guard;
    ReleaseOriginalNavigationNodes(&g_townNodes, &g_townNodeCount, nullptr);
  }
  ReleaseOriginalNavigationNodes(&g_townNavNodes, &g_townNavNodeCount, &g_townNavNodeGrid);
}

void ReleaseUnitsAshore() {
  auto* unit = static_cast<OriginalUnit*>(g_unitListHead);
  for (uint32_t n = 0, count = g_unitListCount; n < count && unit != nullptr; ++n) {
    auto* next = static_cast<OriginalUnit*>(unit->header.classNext);
    if (unit->rosterShip == 0) ReleaseOriginalEntity(&unit->header);
    unit = next;
  }
}

void ReleaseBuildings() {
  auto* building = static_cast<OriginalBuilding*>(og_alias_g_buildingListHead);
  for (uint32_t n = 0, count = og_alias_g_buildingListCount; n < count && building != nullptr; ++n) {
    auto* next = static_cast<OriginalBuilding*>(building->header.classNext);
    ReleaseOriginalBuildingMarkers(building);
    ReleaseOriginalEntity(&building->header);
    building = next;
  }
}

void ReleaseArt() {
  for (uint32_t slot = 0; slot < kTownArtSlots; ++slot) {
    ReleaseAnimationBundleHandle(&g_animationBundles[slot]);
    if (g_townSpriteBundles[slot] != nullptr) ReleaseSpriteBundleEntries(g_townSpriteBundles[slot]);
  }
  ReleaseOriginalSpriteDescriptorList(g_townSpriteDescriptors);
}

}  // namespace

void ResetOriginalTownSceneBuildingState() {
  g_townCashTarget = g_townCashAllocated = g_townCashRemainder = 0;
  g_pendingTownBuilding = g_activeBuilding = 0;
}

// Mended: the flush goes by the scene's town, and only a town with yearly
// records (0-84) is touched, so no index runs past the records.
void FlushOriginalTownSceneStatAverages() {
  int32_t slot = OriginalTownYearSlot(og_alias_g_battleTownIndex, g_currentDate.year);
  if (slot < 0) return;
  OriginalTownYearRecord& record = g_townYearEconomyRecords[slot];
  record.populationC = Scaled(record.populationC, Live(1), Baseline(1));
  record.populationB = Scaled(record.populationB, Live(3), Baseline(3));
  int32_t live = 0, baseline = 0;
  for (uint32_t type = kGarrisonFirstType; type <= kGarrisonLastType; ++type) live += Live(type), baseline += Baseline(type);
  record.populationA = Scaled(record.populationA, live, baseline);
}

// Mended: the stat flush and the damage file run only while a scene is
// loaded, and go by the scene's town: a release with no scene would erase
// the stored damage of the town the player is at, and the preload worker's
// scene may belong to another town.
void ReleaseOriginalTownSceneResources() {
  TownSceneGuard guard;
  auto town = static_cast<int32_t>(og_alias_g_battleTownIndex);
  if (town >= 0) {
    FlushOriginalTownSceneStatAverages();
    SaveOriginalTownUnitManifest(town);
  }
  ReleaseTownNavigationSets();
  if (town < 0) return;
  ReleaseUnitsAshore();
  ReleaseBuildings();
  ReleaseOriginalEntitiesByClassMask(kTownObjectClassMask);
  for (AnimationInstance& animation : g_buildingMarkerAnimations) animation = {};
  ReleaseArt();
  g_townSurrendered = 0;
  g_battleCrewEventActive = 0;
  og_alias_g_battleTownIndex = static_cast<uint32_t>(kNoBattleTown);
}
