// The last step of a scene load: the town's navigation graph, the cached
// surface pixels, units inside walls, and the land battle's counters and
// defaults as a battle at the town starts.
#include <cstring>

#include "entity/image_vars.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "runtime/image_vars.h"
#include "town/image_vars.h"
#include "town/town_scene.h"
#include "town/town_scene_links.h"
#include "town/unit_tally_links.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kTallyTypes = 13;
constexpr uint32_t kSmallKindTallies = 13;
constexpr uint8_t kTermsUndecided = 255;
constexpr uint16_t kNoTermsGoods = 0xffff;
constexpr uint8_t kDefaultDeployVariant = 20;
constexpr int32_t kDefaultPullCooldown = 4;
constexpr int32_t kDefaultCapacity = 500;
constexpr int32_t kDefaultPullReserve = 10;
constexpr uint8_t kNoLootCommodity = 255;

void ResetBattleState() {
  g_landPartyDeployed = 0;
  g_landPartyLastUnit = g_landPartyUnitHead = 0;
  g_landPartyUnitCount = 0;
  g_townSurrendered = 0;
  g_moraleTrendScoreLow = g_moraleTrendScoreHigh = g_crewMoraleTrend = 0;
  g_unitsCarryingLootCount = g_unitsWithoutLootCount = g_unitsEngagedCount = g_unitsUnengagedCount = 0;
  g_envoyOfferTriggered = 0;
  // The block's first slot; its later rows hold what the scene's load and
  // the battle view set before this step.
  std::memset(g_deployStateBlock, 0, sizeof(uint32_t));
  g_deployStateFlag1 = 0;
  g_deployStateWord2 = g_deployStateWord3 = 0;
  g_deploymentStateReserved = 0;
  g_termsAcceptedState = kTermsUndecided;
  g_moralePopupPending = 0;
  g_lastNearbyShip = nullptr;
  g_deploymentLoyaltySnapshot = og_alias_g_loyaltyScore;
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationSingleSelection, __ATOMIC_ACQ_REL);
}

void ClearTallies() {
  g_visibleSmallUnitCount = 0;
  std::memset(g_moraleTotalsLow, 0, sizeof g_moraleTotalsLow);
  std::memset(og_alias_g_smallUnitKindCounts, 0, kSmallKindTallies * sizeof og_alias_g_smallUnitKindCounts[0]);
  std::memset(g_highRangeUnitLiveCounts, 0, sizeof g_highRangeUnitLiveCounts);
  std::memset(g_unitMoraleTotalsByType, 0, sizeof g_unitMoraleTotalsByType);
}

void TakeEntryStrength() {
  AggregateOriginalUnitRelationshipAndActionCounts();
  TallyOriginalUnitActionCounts();
  TallyOriginalUnitTypeCounts();
  std::memcpy(g_unitTypeBaselineCounts, g_unitTypeLiveCounts, kTallyTypes * sizeof g_unitTypeLiveCounts[0]);
  std::memcpy(g_townEntryUnitCountBaseline, g_highRangeUnitLiveCounts, sizeof g_townEntryUnitCountBaseline);
}

void ClearBattleCounters() {
  g_termsGoodsCommodityIds = kNoTermsGoods;
  g_deploymentOverlayActive = 0;
  g_activeDeployGroup = 0;
  g_landDeployMarkerModeActive = 0;
  g_landDeployPromptCountdown = g_landDeployMarkerWorldX = g_landDeployMarkerWorldY = 0;
  g_unitBlinkTickCounter = 0;
  g_unitBlinkPhase = 0;
  g_leavingWarningCooldown = 0;
  g_plannedPathLength = 0;
  g_ransomPerCaptive = g_captiveRansomTotal = 0;
  g_civilianCount = g_capturedFightingMen = 0;
  g_townBattleLootPesos = g_pendingBuildingLoot = g_pendingLootPesosAmount = 0;
  g_townCaptiveTotalCount = g_unitLossCountA = g_unitLossCountB = g_landPartyLossCount = 0;
  g_lootCommodityPadByte = 0;
}

void SetLandBattleDefaults() {
  g_landDeployUnitKind = 1;
  g_landDeployPromptToggle = 1;
  g_landDeployVariant = kDefaultDeployVariant;
  g_buildingPullCooldownBase = kDefaultPullCooldown;
  g_unitResourceCapacityDefault = kDefaultCapacity;
  g_unitPullDefaultReserved = kDefaultPullReserve;
  g_lootSlot3CommodityId = kNoLootCommodity;
}

}  // namespace

void InitializeOriginalTownViewState() {
  LoadOriginalTownNrResource();
  if (g_townBuildingSurfacePixels == nullptr) CacheOriginalTownSurfacePixels(g_townBuildingSurface);
  ReleaseOriginalTownUnitsAtExcludedPositions();
  ResetBattleState();
  InitializeOriginalBuildingMarkerAnimations();
  ClearTallies();
  TakeEntryStrength();
  ClearBattleCounters();
  SetLandBattleDefaults();
  g_battleCrewEventActive = 1;
}
