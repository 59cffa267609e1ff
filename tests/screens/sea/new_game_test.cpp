// The new-game transition without a display: the world reset, the clock at
// 1 January of the start year, the player record's new-game values, the
// flagship at the start town, the governors' cooldowns, the map state and
// the hand-over to the map view; a flagship that cannot be made takes the
// game back into the start-up menu. The quit flag ends the fades at once.
#include "frontend/new_game.h"

#include <gtest/gtest.h>

#include <cstring>

#include "frontend/starting_ship.h"
#include "frontend/startup_menu.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "runtime/random.h"
#include "save/image_vars.h"
#include "screens/sea/caribbean_map_view.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/sea_registered.h"
#include "shell/image_vars.h"
#include "ships/image_vars.h"
#include "world/image_vars.h"
#include "world/script_fleets.h"
#include "world/town_records.h"
#include "world/tuning_block.h"
#include "world/world_fixture.h"

namespace {

constexpr int16_t kStartYear = 1660;
constexpr uint8_t kStartTown = 14;

void* NoBlocks(uint32_t) { return nullptr; }

class NewGame : public TownWorld {
 protected:
  void SetUp() override {
    TownWorld::SetUp();
    RegisterSeaForTest();
    InitializeOriginalGameplayTuningDefaults();
    memset(g_startupDefaults, 0, sizeof g_startupDefaults);
    memcpy(g_startupDefaults, &kStartYear, 2);
    g_startupDefaults[kStartupStartTownOffset] = kStartTown;
    strcpy(reinterpret_cast<char*>(g_startupDefaults + 3), "Anne Marsh");
    strcpy(reinterpret_cast<char*>(g_startupDefaults + kStartupFlagshipNameOffset), "Saltmarrow");
    g_townRecords[kStartTown].worldX = 500000;
    g_townRecords[kStartTown].worldY = 700000;
    og_alias_g_visitScoreResetValue = 7;
    og_alias_g_fleetMoraleLevel = 3;
    memset(&og_block_g_mapAlertMode, 0, sizeof og_block_g_mapAlertMode);
    g_pendingViewCallback = nullptr;
    g_teardownViewCallback = nullptr;
    g_activeViewId = kViewStartupMenu;
    __atomic_store_n(&g_presentationFlags, kPresentationQuitting | kPresentationNoSave, __ATOMIC_RELEASE);
    OriginalSrand(5);
  }
  void TearDown() override {
    g_entityBlockAllocator = OriginalMalloc;
    ReleaseOriginalSiteNameRecords();
    __atomic_store_n(&g_presentationFlags, 0u, __ATOMIC_RELEASE);
    g_updateViewCallback = nullptr;
    g_teardownViewCallback = nullptr;
    g_pendingViewCallback = nullptr;
    ForgetSeaForTest();
    TownWorld::TearDown();
  }
};

}  // namespace

TEST_F(NewGame, ResetsTheWorldBuildsTheFlagshipAndEntersTheMap) {
  AppendOriginalLetterHistory(3, 1, 2, 0);
  og_alias_g_playerScoreTotal = 99000;
  InitializeOriginalNewGameTransition(nullptr);

  EXPECT_EQ(g_activeViewId, kViewCaribbeanMap);
  EXPECT_EQ(g_updateViewCallback, UpdateOriginalCaribbeanMapView);
  EXPECT_EQ(g_teardownViewCallback, TeardownOriginalCaribbeanMapView);
  EXPECT_EQ(g_targetFrameRate, kMapFrameRate);
  uint32_t flags = __atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE);
  EXPECT_NE(flags & kPresentationCampaignActive, 0u);
  EXPECT_NE(flags & kPresentationSimulationView, 0u);
  EXPECT_EQ(flags & kPresentationNoSave, 0u);

  EXPECT_EQ(g_currentDate.year, kStartYear);
  EXPECT_EQ(g_currentDate.month, 0);
  EXPECT_EQ(og_pack_g_gameClockDay.day, 1);
  EXPECT_EQ(og_pack_g_gameClockDay.hour + og_pack_g_gameClockDay.minute + og_pack_g_gameClockDay.second, 0);
  EXPECT_EQ(g_letterHistoryHead, nullptr);
  EXPECT_EQ(g_letterRecordCount, 0u);

  EXPECT_STREQ(og_alias_g_currentPlayerName, "Anne Marsh");
  EXPECT_EQ(og_alias_g_currentTownIndex, kStartTown);
  EXPECT_EQ(og_alias_g_lastDepartedTownIndex, kStartTown);
  EXPECT_EQ(og_alias_g_playerGoldBalance, kNewGameProvisioning);
  EXPECT_EQ(og_alias_g_secondaryWealthTierCounter, -1);
  EXPECT_EQ(og_alias_g_newGameStateInitByte, kNewGameStateByte);
  EXPECT_EQ(og_alias_g_currentNationality, kNoNationalFlag);
  EXPECT_EQ(og_alias_g_fleetMoraleLevel, kNewGameMorale);
  // The fame weighs the new flagship, its crew, guns, officers and gold.
  uint32_t fame = og_alias_g_playerScoreTotal;
  EXPECT_GT(fame, 0u);
  AggregateOriginalFleetValuation();
  EXPECT_EQ(og_alias_g_playerScoreTotal, fame);
  EXPECT_EQ(og_alias_g_gameStartDate, static_cast<uint16_t>(kStartYear));
  EXPECT_EQ(og_alias_g_gameStartDayTime[0], 1);
  EXPECT_EQ(og_alias_g_visitScore, 7);
  EXPECT_EQ(og_alias_g_townTrialDeadlineYear, 1624);
  EXPECT_EQ(og_alias_g_townTrialDeadlineMonth, 1);
  EXPECT_EQ(og_alias_g_newGameGoldSnapshot, static_cast<float>(og_alias_g_startingShipGold));
  // Fame below 1,000, no wealth, no months, morale 100 (entry 10: 5),
  // before the provisioning score is set.
  EXPECT_EQ(og_alias_g_loyaltyScore, 5);

  OriginalShip* ship = OriginalPrimaryShip();
  ASSERT_NE(ship, nullptr);
  EXPECT_EQ(ship->officerCount, kStartingOfficers);
  EXPECT_EQ(ship->spawnTown, kStartTown);
  EXPECT_EQ(g_cameraOriginX, static_cast<int32_t>(ship->header.x));
  EXPECT_EQ(g_cameraOriginY, static_cast<int32_t>(ship->header.y));
  EXPECT_EQ((ship->header.x - 500000) % 1024, 0u) << "on the spawn grid of the start town";
  EXPECT_LT(ship->header.x - 500000, 8u * 1024);

  for (uint32_t town : {0u, kStartTown + 0u, 84u}) {
    const OriginalGovernorYearRecord& governor = g_governorRecords[OriginalTownYearSlot(town, kStartYear)];
    EXPECT_EQ(governor.cooldownYear, 1624) << town;
    EXPECT_EQ(governor.cooldownMonth, 1) << town;
    EXPECT_EQ(governor.cooldownDay, 1) << town;
  }
  for (uint32_t i = 0; i < 320; ++i) ASSERT_EQ(g_townGovernorGiftChoices[i], 0xff) << i;
  EXPECT_EQ(g_mapAlertMode, 2);
  for (uint8_t filter : {g_mapFilterMajorImport, g_mapFilterMajorExport, g_mapFilterWealthButtonIndex,
                         g_mapFilterAttitudeTier, g_mapFilterPopulationTier, g_mapFilterNation})
    EXPECT_EQ(filter, 255);
}

TEST_F(NewGame, AFlagshipThatCannotBeMadeReturnsToTheStartupMenu) {
  g_entityBlockAllocator = NoBlocks;
  InitializeOriginalNewGameTransition(nullptr);
  EXPECT_EQ(OriginalPrimaryShip(), nullptr);
  EXPECT_EQ(g_activeViewId, kViewStartupMenu);
  EXPECT_NE(g_teardownViewCallback, TeardownOriginalCaribbeanMapView);
  EXPECT_EQ(__atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE) & kPresentationCampaignActive, 0u);
  EXPECT_NE(__atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE) & kPresentationNoSave, 0u);
}
