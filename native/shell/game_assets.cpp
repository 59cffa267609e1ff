#include "shell/game_assets.h"

#include "gfx/display_context.h"
#include "gfx/sprite_bundle.h"
#include "gfx/whole_file.h"
#include "platform/replay/recorded_hooks.h"
#include "runtime/game_thread_start.h"
#include "runtime/random.h"
#include "runtime/replay/replay.h"
#include "runtime/arena.h"
#include "shell/heading_tables.h"
#include "shell/image_vars.h"
#include "shell/palette_transition.h"
#include "shell/startup_menu.h"
#include "shell/options_file.h"
#include "shell/translucency_table.h"
#include "ships/ship_type_tables.h"
#include "world/image_vars.h"
#include "world/town_records.h"
#include "world/tuning_block.h"
#include "world/wind.h"

namespace {

constexpr uint32_t kBlackEntry = 0x00000000;
constexpr uint32_t kWhiteEntry = 0x00ffffff;

// A shorter file fills less; a missing one leaves the entries as they were.
void LoadGamePalette() {
  ReadOriginalFilePrefix004f1ba0(kGamePalettePath, g_gamePaletteEntries, kPaletteBytes);
  g_gamePaletteEntries[0] = kBlackEntry;
  g_gamePaletteEntries[kPaletteEntryCount - 1] = kWhiteEntry;
}

void NumberTownRecords() {
  for (uint32_t town = 0; town < kTownCount; ++town) g_townRecords[town].townIndex = static_cast<uint8_t>(town);
}

// Only the number of portraits is kept; the bundle is released again.
void CountOfficerPortraits() {
  SpriteBundle* bundle = LoadSpriteBundle(kOfficerPortraitsPath, 0);
  g_officerPortraitCount = bundle != nullptr ? static_cast<uint16_t>(bundle->entryCount) : 0;
  ReleaseSpriteBundleHandle(&bundle);
}

void FreeTable(void** table) {
  if (*table != nullptr) OriginalFree(*table);
  *table = nullptr;
}

}  // namespace

void InitializeOriginalGameAssets() {
  OriginalSrand(timeGetTime());
  NumberTownRecords();
  g_sinCosineTable = LoadOriginalSinCosineTable(kSinTablePath);
  g_terrainShadeTable = LoadOriginalTerrainShadeTable(kTerrainShadeTablePath);
  LoadGamePalette();
  LoadOrBuildTransparencyLookupTable(kTranslucencyTablePath, OriginalPaletteEntries(g_gamePaletteEntries));
  LoadOriginalGameStartupDataFile(kTuningFilePath);
  LoadOriginalMapYearRevisionData();
  LoadOriginalWindBanks();
  // The options come after the tuning block, whose speeds they replace.
  LoadOriginalAudioConfigSettings();
  LoadOriginalOfficerNameTables();
  CountOfficerPortraits();
  InitializeOriginalShipTypeTables();
  // No fade is started: the screen is black at this point.
  g_pendingViewCallback = UpdateEndGameTransition;
}

void ReleaseOriginalGameAssets() {
  JoinGameWorkers();
  // Under record and replay the join does not wait: the suspended worker is
  // resumed so that it sees the quit flag.
  if (ReplayMode() != kReplayOff) ResumeOriginalPaletteWorker();
  ReleaseOriginalMapYearRevisionData();
  ReleaseOriginalWindBanks();
  FreeTable(reinterpret_cast<void**>(&g_terrainShadeTable));
  FreeTable(reinterpret_cast<void**>(&g_sinCosineTable));
  ReleaseOriginalInputAndUi();
}
