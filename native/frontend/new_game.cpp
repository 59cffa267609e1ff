#include "frontend/new_game.h"

#include <cstring>

#include "audio/image_vars.h"
#include "entity/entity.h"
#include "frontend/loading_screen.h"
#include "frontend/starting_ship.h"
#include "frontend/startup_menu.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "runtime/image_vars.h"
#include "runtime/log.h"
#include "save/letter_history.h"
#include "shell/image_vars.h"
#include "shell/view.h"
#include "ships/port_site.h"
#include "ships/ship.h"
#include "world/image_vars.h"
#include "world/script_fleets.h"
#include "world/town_records.h"
#include "world/wind.h"
#include "world/world_economy.h"

namespace {

constexpr uint32_t kStartupYearOffset = 0;
constexpr uint32_t kStartupCaptainNameOffset = 3;
constexpr uint32_t kGiftChoiceCount = 80;
constexpr uint16_t kMapAlertModeDefault = 2;
constexpr uint8_t kNoFilter = 255;
constexpr int kRefusedClick = 4;

void LeaveOldView() {
  if (OriginalViewCallback* teardown = g_teardownViewCallback) {
    g_teardownViewCallback = nullptr;
    teardown(nullptr);
  } else {
    DrawOriginalLoadingScreen();
  }
}

void ClearCareer() {
  ReleaseOriginalPortSiteLinkedEntities(&og_alias_g_missionEntity);
  ReleaseAllOriginalEntities();
  ClearOriginalLetterHistory();
  g_activeViewId = 0;
  g_activeSimState = kSimStopped;
  g_selectedEntity = nullptr;
  __atomic_or_fetch(&g_presentationFlags, kPresentationLoadingScreen, __ATOMIC_ACQ_REL);
}

void StartClock() {
  int16_t year;
  memcpy(&year, g_startupDefaults + kStartupYearOffset, 2);
  g_currentDate.year = year;
  g_currentDate.month = 0;
  g_currentDate.weekday = 0;
  og_pack_g_gameClockDay = {1, 0, 0, 0};
}

// January's bank becomes the grid, February's the target.
void StartWind() {
  if (const uint32_t* bank = SelectOriginalWindBank(0)) memcpy(g_activeWindBank, bank, kWindBankWords * 4);
  g_targetWindBank = SelectOriginalWindBank(static_cast<uint8_t>((g_currentDate.month + 1) % 12));
}

void StartPlayerRecord() {
  memset(&og_block_g_primaryShip, 0, sizeof og_block_g_primaryShip);
  memcpy(og_alias_g_currentPlayerName, g_startupDefaults + kStartupCaptainNameOffset,
         sizeof og_alias_g_currentPlayerName);
  og_alias_g_currentPlayerName[sizeof og_alias_g_currentPlayerName - 1] = 0;
  int16_t town = g_startupDefaults[kStartupStartTownOffset];
  og_alias_g_lastDepartedTownIndex = og_alias_g_currentTownIndex = town;
  og_alias_g_secondaryWealthTierCounter = -1;
  og_alias_g_currentNationality = kNoNationalFlag;
  og_alias_g_fleetMoraleLevel = kNewGameMorale;
  og_alias_g_gameStartDate = static_cast<uint16_t>(g_currentDate.year);
  og_alias_g_gameStartMonth = g_currentDate.month;
  og_alias_g_gameStartWeekday = g_currentDate.weekday;
  memcpy(og_alias_g_gameStartDayTime, &og_pack_g_gameClockDay, sizeof og_pack_g_gameClockDay);
}

// No governor grants an audience before 1 January 1624.
void ResetGovernorCooldowns() {
  for (uint32_t town = 0; town < kTownCount; ++town) {
    int32_t slot = OriginalTownYearSlot(town, g_currentDate.year);
    if (slot < 0) continue;
    g_governorRecords[slot].cooldownYear = kNewGameTrialDeadlineYear;
    g_governorRecords[slot].cooldownMonth = 1;
    g_governorRecords[slot].cooldownDay = 1;
  }
}

void ResetMapState() {
  g_mapAlertMode = kMapAlertModeDefault;
  g_mapFilterMajorImport = g_mapFilterMajorExport = g_mapFilterWealthButtonIndex = kNoFilter;
  g_mapFilterAttitudeTier = g_mapFilterPopulationTier = g_mapFilterNation = kNoFilter;
}

void StartWorld(const OriginalShip* flagship) {
  LoadOriginalSiteNameRecords(kScriptFleetsPath);
  if (!InitializeOriginalWorldEconomyState()) ReferenceLog("new game: the world economy could not be set up");
  // Every career starts from the file's mission slots.
  LoadOriginalMissionTownList();
  ResetGovernorCooldowns();
  ResetMapState();
  OriginalFunction004204a0(&og_pack_g_dockBattleRecord.record, 0);
  g_cameraOriginX = static_cast<int32_t>(flagship->header.x);
  g_cameraOriginY = static_cast<int32_t>(flagship->header.y);
  og_alias_g_newGameStateInitByte = kNewGameStateByte;
  og_alias_g_visitScore = og_alias_g_visitScoreResetValue;
  og_alias_g_townTrialDeadlineDay = 0;
  og_alias_g_townTrialDeadlineMonth = 1;
  og_alias_g_townTrialDeadlineYear = kNewGameTrialDeadlineYear;
  og_alias_g_newGameGoldSnapshot = static_cast<float>(og_alias_g_startingShipGold);
}

// Mended: without a flagship the map, the location line and the loyalty
// score would all read a null ship; the career does not start and the game
// goes back to the start-up menu. The switch running this initializer
// clears the pending view when it returns, so the menu's initializer is
// called here, as the map's would be.
void RefuseNewGame() {
  ReferenceLog("new game: the flagship could not be created; back to the start-up menu");
  // Mended: the refusal's click names the click table (it named none).
  RequestOriginalSound(g_uiClickSounds, kRefusedClick, g_pointerPositionX, g_pointerPositionY, 1, 0, 255, 0);
  UpdateEndGameTransition(nullptr);
}

}  // namespace

void InitializeOriginalNewGameTransition(void*) {
  LeaveOldView();
  ClearCareer();
  StartClock();
  StartWind();
  StartPlayerRecord();
  InitializeOriginalNewGameStartingShip(g_startupDefaults);
  memset(g_townGovernorGiftChoices, 0xff, kGiftChoiceCount * sizeof(int32_t));
  const OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) {
    RefuseNewGame();
    return;
  }
  StartWorld(flagship);
  __atomic_or_fetch(&g_presentationFlags, kPresentationCampaignActive, __ATOMIC_ACQ_REL);
  og_alias_g_governorShareCrewBonus = 0;
  UpdateOriginalLoyaltyScore();
  og_alias_g_playerGoldBalance = kNewGameProvisioning;
  if (OriginalViewCallback* map = OriginalViewInitializer(kViewCaribbeanMap)) map(nullptr);
}
