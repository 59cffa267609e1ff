// The load of a slot file: the save guard freezes and scans it, and only a
// file that passed and carries the magic replaces the running game. All
// that can refuse is checked before the game is torn down; after that
// nothing refuses, so a game is never half-loaded.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "entity/entity.h"
#include "gfx/attached_animation.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "platform/message_box.h"
#include "platform/view_transition.h"
#include "platform/window_messages.h"
#include "runtime/file_descriptors.h"
#include "runtime/file_entries.h"
#include "runtime/file_image_ranges.h"
#include "runtime/image.h"
#include "runtime/log.h"
#include "save/image_vars.h"
#include "save/letter_history.h"
#include "save/save_blocks.h"
#include "save/save_guard.h"
#include "save/save_reader.h"
#include "save/save_writer.h"
#include "save/saved_game.h"
#include "save/saved_game_format.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "shell/palette_transition.h"
#include "shell/view.h"
#include "ships/port_site.h"
#include "ships/route_planning.h"
#include "terrain/view_caches.h"
#include "town/image_vars.h"
#include "world/image_vars.h"
#include "world/post_battle_record.h"
#include "world/wind.h"
#include "world/world_economy.h"

namespace {

constexpr uint32_t kStartupDefaults = 0x6ab4b8;
constexpr uint32_t kPlayerRecord = 0x6b2780;
constexpr uint32_t kBoatDeploymentRows = 0x55eee8;
constexpr uint32_t kBoatDeploymentSize = 1152;
constexpr uint32_t kFrontPortBlock = 0x6a8eb8;
constexpr uint32_t kGovernorDialogue = 0x6c3300;
constexpr uint32_t kPrizeQuantities = 0x6b4410;
constexpr uint32_t kGiftChoices = 0x6c308c;
constexpr uint32_t kWindBankWords = 652;
constexpr uint32_t kNearestTargetFlag = 0x2000000;
constexpr int kPaletteFadeSteps = 30;
constexpr char kCannotOpen[] = "Cannot open the saved game:";
constexpr char kInvalidIdentifier[] = "Invalid Identifier in save file:";
constexpr char kMessageTitle[] = "Saltmarrow";

SavedGameLoadServices g_savedGameLoadServices;

// Mended: a refusal was a silent beep beside inert loader texts; the texts
// are shown in a message box and logged, and nothing of the game changes.
void Refuse(const char* text, const char* path) {
  MessageBeep(0xFFFFFFFF);
  char message[512];
  snprintf(message, sizeof message, "%s\n%s", text, path != nullptr ? path : "");
  ReferenceLog("load: %s '%s'", text, path != nullptr ? path : "");
  MessageBoxA(nullptr, message, kMessageTitle, MB_ICONERROR);
}

void Tag(int descriptor) { SkipOriginalSavedBytes(descriptor, kSaveTagSize); }

void TearDownRunningGame() {
  OriginalFunction004204a0(&og_pack_g_dockBattleRecord.record, 0);
  if (g_savedGameLoadServices.drawLoadingScreen != nullptr) g_savedGameLoadServices.drawLoadingScreen();
  if (OriginalViewCallback* teardown = g_teardownViewCallback) {
    g_teardownViewCallback = nullptr;
    teardown(nullptr);
  }
  ReleaseOriginalPortSiteLinkedEntities(reinterpret_cast<OriginalMissionRecord*>(&g_missionEntity));
  // The attached animations, the player's lists and the towns' recruit rows
  // of the old game would be left behind by the blocks that replace them;
  // the animations go first, while the slots that own them still exist.
  ReleaseAllOriginalAttachedAnimations();
  ReleaseAllOriginalEntities();
  ReleaseSavedPlayerLists();
}

void TakeHeader(const OriginalSaveHeader& header) {
  // Mended: a game saved from the log book stored the log book's own bits
  // (open, and the switch it holds while open); taken back, they left the
  // loaded game switching for good, its movies and its input held.
  // The movie and palette workers read the flags beside the load.
  __atomic_store_n(&g_presentationFlags,
                   (header.presentationFlags & ~(kPresentationLogBookOpen | kPresentationSwitching)) |
                       kPresentationRestoring,
                   __ATOMIC_RELEASE);
  g_activeViewId = header.viewMode;
  g_activeSimState = header.simState;
  memcpy(&g_currentDate, &header.date, 4);
  memcpy(&og_pack_g_gameClockDay, &header.clockDay, 4);
}

void RebuildWind() {
  uint8_t month = og_alias_g_gameClockMonth;
  if (const uint32_t* bank = SelectOriginalWindBank(month)) memcpy(g_activeWindBank, bank, kWindBankWords * 4);
  g_targetWindBank = SelectOriginalWindBank(static_cast<uint8_t>((month + 1) % 12));
}

// The saved view's initializer; a view without one of its own (the log book
// among them) enters the map.
void EnterSavedView() {
  static constexpr uint32_t kEntered[] = {kViewCaribbeanMap, kViewSailing, kViewBattle,
                                          kViewFrontPort,    kViewCredits, kViewVictory};
  bool known = false;
  for (uint32_t id : kEntered) known |= g_activeViewId == id;
  if (!known) g_activeViewId = kViewCaribbeanMap;
  if (OriginalViewCallback* initializer = OriginalViewInitializer(g_activeViewId)) initializer(nullptr);
}

void ReadBattleMessages(int descriptor, uint32_t count) {
  const SaveBattleMessageForm& form = OriginalSaveBattleMessageForm();
  for (uint32_t i = 0; i < count; ++i) {
    uint8_t row[save_message::kRowSize];
    ReadOriginalSavedBytes(descriptor, row, sizeof row);
    if (form.restore != nullptr) form.restore(row, sizeof row, FindOriginalSavedEntity);
  }
}

// Block 14 with the node count the guard validated, whatever the count is
// now.
void ReadWorldNodes(int descriptor) {
  const CampaignSnapshotSlot* snapshot = SaveGuardSnapshotOf(descriptor);
  uint32_t count = snapshot != nullptr ? snapshot->worldNodeCount : g_worldNodeCount;
  for (uint32_t i = 0; i < count; ++i) {
    uint16_t flags = 0;
    ReadOriginalSavedBytes(descriptor, &flags, 2);
    if (g_worldNodes != nullptr && i < g_worldNodeCount) g_worldNodes[i].flags = flags;
  }
}

// A movie that was playing starts again from its beginning, in front of the
// queue it kept.
void ReadMovieQueue(int descriptor) {
  ResetOriginalMoviePresentation();
  ReadSavedOwnedBlock(descriptor, SaveBlockMovieQueue, save_movies::kSize, true);
  char path[kMoviePathField + 1] = {};
  {
    AdviserMovieLock lock;
    OriginalMovieRequest* playing = g_currentMovie;
    if (playing == nullptr) return;
    memcpy(path, playing->path, kMoviePathField);
    g_currentMovie = nullptr;
    // Its slot is free again for the request that starts it anew.
    CloseOriginalQueuedMovie(playing);
  }
  RequestOriginalQueuedMovie(path, 1, 0, nullptr, 0);
}

void RefreshEnteredView() {
  if (g_activeViewId == kViewSailing && g_savedGameLoadServices.refreshSailingWeather != nullptr)
    g_savedGameLoadServices.refreshSailingWeather();
  if (g_activeViewId == kViewBattle) {
    auto* ship = static_cast<OriginalShip*>(og_alias_g_activeShipHead);
    for (uint32_t i = 0; i < og_alias_g_activeShipCount && ship != nullptr;
         ++i, ship = static_cast<OriginalShip*>(ship->header.classNext))
      if ((ship->header.flags & kNearestTargetFlag) != 0) BuildOriginalNearestTargetHeadingTable(ship);
    UpdateWorldViewCaches(1);
  }
  if (g_activeViewId == kViewFrontPort && g_savedGameLoadServices.composeFrontPortPicture != nullptr)
    g_savedGameLoadServices.composeFrontPortPicture();
}

// Blocks 1 to 26 into the torn-down game, with the work between them.
void ReadCampaign(int descriptor, const OriginalSaveHeader& header) {
  TakeHeader(header);
  OriginalReadImageRange(descriptor, kStartupDefaults, kSaveStartupDefaultsSize);
  Tag(descriptor);
  OriginalReadImageRange(descriptor, kPlayerRecord, kSavePlayerRecordSize);
  Tag(descriptor);
  RebuildWind();
  ReadSavedMissionTexts(descriptor);
  Tag(descriptor);
  ReadSavedTreasuresAndLetters(descriptor);
  RestoreOriginalSavedAttachedAnimations(descriptor);
  Tag(descriptor);
  RestoreOriginalSavedEntityRecords(descriptor, header.entityCount);
  RelinkOriginalSavedEntities();
  Tag(descriptor);
  g_primaryShip = EntityLink(FindOriginalSavedEntity(static_cast<int32_t>(g_primaryShip)));
  RestoreOriginalSavedActionTrees(descriptor);
  Tag(descriptor);
  RestoreOriginalEconomyStateTables();
  ReadSavedTowns(descriptor);
  Tag(descriptor);
  ReadSavedOwnedBlock(descriptor, SaveBlockMapFilters, kSaveMapFilterSize, true);
  Tag(descriptor);
  ReadSavedTownScratchFiles(descriptor);
  Tag(descriptor);
  for (int32_t* value : {&g_cameraTargetX, &g_cameraTargetY, &g_cameraOriginX, &g_cameraOriginY, &g_overviewScale})
    *value = ReadOriginalSavedI32(descriptor);
  Tag(descriptor);
  EnterSavedView();
  ReadBattleMessages(descriptor, header.battleMessageCount);
  Tag(descriptor);
  ReadWorldNodes(descriptor);
  Tag(descriptor);
  RestoreOriginalSavedEntityVisuals();
  ReadMovieQueue(descriptor);
  Tag(descriptor);
  ReadOriginalSavedBytes(descriptor, &g_class7AlarmActive, 1);
  ReadOriginalSavedBytes(descriptor, &g_class7BeaconActive, 1);
  Tag(descriptor);
  g_townDrawOriginX = ReadOriginalSavedI32(descriptor);
  g_townDrawOriginY = ReadOriginalSavedI32(descriptor);
  og_alias_g_battleTownIndex = static_cast<uint32_t>(ReadOriginalSavedI32(descriptor));
  ReadOriginalSavedBytes(descriptor, &g_townSceneStateByte, 1);
  Tag(descriptor);
  for (OriginalEntity** remembered : {&g_rememberedUnit, &g_rememberedGroupUnit, &g_rememberedKind})
    *remembered = FindOriginalSavedEntity(ReadOriginalSavedI32(descriptor));
  OriginalReadImageRange(descriptor, kBoatDeploymentRows, kBoatDeploymentSize);
  g_activeBoatCategory = ReadOriginalSavedI32(descriptor);
  Tag(descriptor);
  // From here entities leave the active ring, and the look-ups walk it.
  ForgetOriginalSavedEntityIndex();
  ReadSavedDockRecord(descriptor);
  Tag(descriptor);
  ReadSavedMissionFields(descriptor);
  Tag(descriptor);
  uint8_t frontPort[kSaveFrontPortSize];
  ReadOriginalSavedBufferBounded(descriptor, frontPort, sizeof frontPort);
  GlobalsImageRangeRestore(kFrontPortBlock, sizeof frontPort, frontPort);
  Tag(descriptor);
  og_alias_g_selectedEntityHead = FindOriginalSavedEntity(ReadOriginalSavedI32(descriptor));
  ReadOriginalSavedBytes(descriptor, &g_nextEntityCadenceTag, 1);
  Tag(descriptor);
  OriginalReadImageRange(descriptor, kGovernorDialogue, kSaveGovernorDialogueSize);
  Tag(descriptor);
  ReadSavedDeployState(descriptor);
  Tag(descriptor);
  ReadSavedOwnedBlock(descriptor, SaveBlockSailingFlags, save_flags::kRecords * save_flags::kRowSize, false);
  Tag(descriptor);
  ReturnOriginalSavedInactiveEntities();
  BindOriginalSavedAttachedAnimations();
  RefreshEnteredView();
  OriginalReadImageRange(descriptor, kPrizeQuantities, save_tail::kPrizeQuantitiesSize);
  RestoreOriginalLetterHistory(descriptor);
  OriginalReadImageRange(descriptor, kGiftChoices, save_tail::kGiftChoicesSize);
  ReadSavedRepairSelections(descriptor);
  if (g_savedGameLoadServices.releaseOrphanedPreviewShips != nullptr)
    g_savedGameLoadServices.releaseOrphanedPreviewShips();
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationRestoring, __ATOMIC_ACQ_REL);
  memcpy(g_targetPalette, g_gamePaletteEntries, sizeof g_targetPalette);
  StartOriginalPaletteTransition(kPaletteFadeSteps);
}

}  // namespace

void SetSavedGameLoadServices(const SavedGameLoadServices& services) { g_savedGameLoadServices = services; }

int RestoreOriginalSavedGame(const char* path) {
  int descriptor = path != nullptr ? OriginalOpen(path, kOpenBinary | kOpenReadOnly) : -1;
  if (descriptor < 0) {
    Refuse(kCannotOpen, path);
    return 0;
  }
  ViewTransitionBegin("Checking saved game");
  if (!SaveGuardCheckLoad(descriptor)) {
    Refuse(kInvalidIdentifier, path);
    OriginalClose(descriptor);
    ViewTransitionEnd();
    return 0;
  }
  ViewTransitionPhase("Restoring campaign");
  ViewTransitionLockInput();
  OriginalSaveHeader header;
  uint8_t raw[kSaveHeaderSize] = {};
  ReadOriginalSavedBytes(descriptor, raw, sizeof raw);
  memcpy(&header, raw, sizeof header);
  // Mended: the heap's room for the stored entities is checked with the
  // magic, before anything is torn down.
  bool whole = memcmp(header.magic, kSaveMagic, sizeof header.magic) == 0;
  if (whole && !CheckOriginalSavedEntityRoom(descriptor, header.entityCount)) {
    ReferenceLog("load: no memory for the %lu stored entities of '%s'",
                 static_cast<unsigned long>(header.entityCount), path);
    whole = false;
  }
  if (!whole) {
    ViewTransitionUnlockInput();
    Refuse(kInvalidIdentifier, path);
    OriginalClose(descriptor);
    ViewTransitionEnd();
    return 0;
  }
  TearDownRunningGame();
  ReadCampaign(descriptor, header);
  ViewTransitionUnlockInput();
  OriginalClose(descriptor);
  ViewTransitionEnd();
  ReferenceLog("load: '%s' restored", path);
  return 1;
}
