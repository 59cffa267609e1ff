#include "frontend/game_assets.h"

#include "audio/image_vars.h"
#include "entity/entity.h"
#include "entity/world_grid.h"
#include "frontend/image_vars.h"
#include "frontend/loading_screen.h"
#include "frontend/options_file.h"
#include "frontend/overlay_resources.h"
#include "frontend/startup_menu.h"
#include "frontend/world_map_icons.h"
#include "gfx/attached_animation.h"
#include "gfx/control_destroy.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/layout.h"
#include "gfx/sprite_bundle.h"
#include "gfx/template.h"
#include "gfx/whole_file.h"
#include "os/critical_section.h"
#include "platform/cursor.h"
#include "platform/replay/recorded_hooks.h"
#include "runtime/arena.h"
#include "runtime/file_fault.h"
#include "runtime/game_thread_start.h"
#include "runtime/random.h"
#include "runtime/replay/replay.h"
#include "shell/cpu_clock.h"
#include "shell/heading_tables.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "shell/palette_transition.h"
#include "shell/palette_worker.h"
#include "shell/software_cursor.h"
#include "shell/translucency_table.h"
#include "ships/attack_paths.h"
#include "ships/image_vars.h"
#include "ships/ship_behaviour_table.h"
#include "ships/ship_data_files.h"
#include "terrain/map_bits.h"
#include "world/economy_tables.h"
#include "world/governor_text.h"
#include "world/image_vars.h"
#include "world/map_year_data.h"
#include "world/missions.h"
#include "world/officer_names.h"
#include "world/script_fleets.h"
#include "world/town_records.h"
#include "world/tuning_block.h"
#include "world/wind.h"

namespace {

constexpr uint32_t kBlackEntry = 0x00000000;
constexpr uint32_t kWhiteEntry = 0x00ffffff;
constexpr uintptr_t kDefaultCursorResource = 118;

GameAssetStepObserver g_assetStepObserver;

struct AssetStep {
  const char* name;
  void (*run)();
};

void RunSteps(const AssetStep* steps, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (g_assetStepObserver != nullptr) g_assetStepObserver(steps[i].name);
    steps[i].run();
  }
}

void FreeTable(void** table) {
  if (*table != nullptr) OriginalFree(*table);
  *table = nullptr;
}

template <typename T>
void FreeGlobal(T** table) {
  FreeTable(reinterpret_cast<void**>(table));
}

// --- The load's steps.

void SeedRandom() { OriginalSrand(timeGetTime()); }

void NumberTownRecords() {
  for (uint32_t town = 0; town < kTownCount; ++town) g_townRecords[town].townIndex = static_cast<uint8_t>(town);
}

void LoadMissionLists() {
  LoadOriginalMissionRecordList();
  LoadOriginalMissionTownList();
}

// The grid keeps the rows it really holds, which bound every access to it.
void LoadWorldMapGrid() { LoadOriginalWorldMapGridBitmap(kWorldMapGridPath); }

void LoadSkySprites() { g_skySpriteBundle = LoadSpriteBundle(kSkyBundlePath, 1); }

void LoadCustomControlsLayout() {
  DirectDrawContext* context = g_uiRenderContext;
  if (context == nullptr) return;
  FreeGlobal(&context->customControlsLayout);
  context->customControlsLayout = LoadOriginalLayoutFile(kCustomControlsPath, nullptr);
}

void LoadHeadingTables() {
  g_sinCosineTable = LoadOriginalSinCosineTable(kSinTablePath);
  g_terrainShadeTable = LoadOriginalTerrainShadeTable(kTerrainShadeTablePath);
}

}  // namespace

void ReadOriginalPaletteFile(const char* path, void* entries) {
  uint32_t read = 0;
  if (ReadOriginalFilePrefix004f1ba0(path, entries, kPaletteBytes, &read) == 0)
    LogFileFault("palette", path, "refused: it does not open; the entries stay as they were");
  else if (read < kPaletteBytes)
    LogFileFault("palette", path, "holds %lu of its %lu bytes; the rest stay as they were", read, kPaletteBytes);
}

namespace {

void LoadGamePalette() {
  ReadOriginalPaletteFile(kGamePalettePath, g_gamePaletteEntries);
  g_gamePaletteEntries[0] = kBlackEntry;
  g_gamePaletteEntries[kPaletteEntryCount - 1] = kWhiteEntry;
}

void LoadTranslucencyTable() {
  LoadOrBuildTransparencyLookupTable(kTranslucencyTablePath, OriginalPaletteEntries(g_gamePaletteEntries));
}

void LoadTemplateSprites() { ReplaceOriginalTemplateSprites(kTemplateSpritesPath); }

void LoadCursors() { LoadOriginalCursorResources(kCursorBundlePath); }

void LoadTuning() { LoadOriginalGameStartupDataFile(kTuningFilePath); }

void LoadShipFiles() {
  LoadOriginalShipClassBehaviorTable(kShipClassBehaviorPath);
  LoadOriginalShipAttackPathData(kShipAttackPathsPath);
  LoadOriginalShipResources();
}

void LoadWindAndMapYears() {
  LoadOriginalWindBanks();
  LoadOriginalMapYearRevisionData();
}

// The options come after the tuning block, whose speeds they replace.
void StartAudioAndReadOptions() {
  InitializeOriginalAudioOwner();
  LoadOriginalAudioConfigSettings();
}

void LoadNamesAndTexts() {
  LoadOriginalOfficerNameTables();
  LoadOriginalGovernorText();
  InitializeOriginalOverlayResources();
}

void MeasureCpuClock() { g_cpuClockFrequency = CalibrateOriginalCpuClockFrequency(); }

void LoadClickSounds() { LoadOriginalSoundTable(g_uiClickSounds); }

// Nodes and towns are sea on the grid; nothing is marked when any of the
// world map's files failed.
void MarkWorldMapGrid() {
  if (InitializeOriginalWorldMapIconData()) MarkOriginalWorldMapGridWater();
}

void LoadBeaches() { LoadOriginalBeachCoordinateData(); }

void AllocateMapBitsChunks() {
  for (MapBitsChunk*& chunk : g_mapBitsChunk) {
    chunk = static_cast<MapBitsChunk*>(OriginalMalloc(sizeof(MapBitsChunk)));
    if (chunk != nullptr) *chunk = MapBitsChunk{};
  }
}

// Only the number of portraits is kept; the bundle is released again.
void CountOfficerPortraits() {
  SpriteBundle* bundle = LoadSpriteBundle(kOfficerPortraitsPath, 0);
  g_officerPortraitCount = bundle != nullptr ? static_cast<uint16_t>(bundle->entryCount) : 0;
  ReleaseSpriteBundleHandle(&bundle);
}

void SetStartingDefaults() {
  g_defaultGameCursor = LoadCursorA(g_appInstanceHandle, reinterpret_cast<LPCSTR>(kDefaultCursorResource));
  g_frontPortFlavorTextCategory = -1;
}

// No fade is started: the screen is black at this point.
void RequestStartupMenu() { g_pendingViewCallback = UpdateEndGameTransition; }

// Step names (the observer's words), in the load's order.
constexpr AssetStep kLoadSteps[] = {
    {"random seed", SeedRandom},
    {"town numbers", NumberTownRecords},
    {"mission lists", LoadMissionLists},
    {"loading screen", DrawOriginalLoadingScreen},
    {"world map grid", LoadWorldMapGrid},
    {"sky sprites", LoadSkySprites},
    {"custom controls", LoadCustomControlsLayout},
    {"heading tables", LoadHeadingTables},
    {"game palette", LoadGamePalette},
    {"translucency table", LoadTranslucencyTable},
    {"template sprites", LoadTemplateSprites},
    {"cursors", LoadCursors},
    {"tuning block", LoadTuning},
    {"ship files", LoadShipFiles},
    {"winds and map years", LoadWindAndMapYears},
    {"audio and options", StartAudioAndReadOptions},
    {"names, governor texts and log book", LoadNamesAndTexts},
    {"movie presentation", ResetOriginalMoviePresentation},
    {"processor clock", MeasureCpuClock},
    {"click sounds", LoadClickSounds},
    {"world map icons and grid bits", MarkWorldMapGrid},
    {"beaches", LoadBeaches},
    {"map-bits chunks", AllocateMapBitsChunks},
    {"officer portraits", CountOfficerPortraits},
    {"town detail vectors", LoadOriginalTownDetailVectors},
    {"ship type tables", InitializeOriginalShipTypeTables},
    {"default cursor", SetStartingDefaults},
    {"start-up menu", RequestStartupMenu},
};

// --- The release's steps.

void JoinWorkers() { JoinGameWorkers(); }

// The click sounds' handles go before the engine that holds them; the wind
// banks are freed by the wind's own code once it loads them.
void StopAudio() {
  ReleaseOriginalSoundTable(g_uiClickSounds);
  TeardownOriginalAudioOwner();
}

void ShowBusyCursor() {
  SelectOriginalCursor(kCursorBusy);
  // Under record and replay the join does not wait: the suspended worker is
  // resumed so that it sees the quit flag.
  if (ReplayMode() != kReplayOff) ResumeOriginalPaletteWorker();
}

void TearDownView() {
  OriginalViewCallback* teardown = g_teardownViewCallback;
  g_teardownViewCallback = nullptr;
  if (teardown != nullptr) teardown(nullptr);
}

void ReleaseScreensAndWorld() {
  DestroyAllOriginalControlRoots();
  ReleaseOriginalOverlayResources();
  CloseAllOriginalMovieRequests();
  ReleaseAllOriginalAttachedAnimations();
  ReleaseAllOriginalEntities();
  ReleaseOriginalOrdinaryShipResources();
  ReleaseOriginalMapYearRevisionData();
}

void ReleaseSkyAndAttackPaths() {
  ReleaseSpriteBundleHandle(&g_skySpriteBundle);
  FreeGlobal(&g_shipAttackPathData);
}

void ReleaseWorldLists() {
  ReleaseOriginalMapViewResources();
  ReleaseOriginalSiteNameRecords();
  ReleaseOriginalMissionRecordList();
}

void FreeTables() {
  FreeGlobal(&g_terrainShadeTable);
  FreeGlobal(&g_sinCosineTable);
  ReleaseOriginalWorldMapGridBitmap();
  ReleaseOriginalWindBanks();
}

void ReleaseDisplay() {
  ReleaseOriginalInputAndUi();
  ReleaseAllOriginalAnimationBundles();
  ReleaseOriginalSpriteDeviceResources();
}

void DeleteLocks() {
  ReleaseOriginalGlobalCriticalSection();
  DeleteCriticalSection(reinterpret_cast<CRITICAL_SECTION*>(g_objectUiCriticalSection));
}

constexpr AssetStep kReleaseSteps[] = {
    {"workers joined", JoinWorkers},
    {"audio stopped", StopAudio},
    {"busy cursor", ShowBusyCursor},
    {"view torn down", TearDownView},
    {"screens and world released", ReleaseScreensAndWorld},
    {"town detail vectors released", ReleaseOriginalTownDetailVectors},
    {"sky sprites and attack paths released", ReleaseSkyAndAttackPaths},
    {"map view, site names and missions released", ReleaseWorldLists},
    {"tables freed", FreeTables},
    {"display released", ReleaseDisplay},
    {"locks deleted", DeleteLocks},
};

}  // namespace

void InitializeOriginalGameAssets() { RunSteps(kLoadSteps, sizeof kLoadSteps / sizeof kLoadSteps[0]); }

void ReleaseOriginalGameAssets() { RunSteps(kReleaseSteps, sizeof kReleaseSteps / sizeof kReleaseSteps[0]); }

void ReleaseOriginalGlobalCriticalSection() { DeleteCriticalSection(OriginalSurfaceCriticalSection()); }

void SetGameAssetStepObserverForTest(GameAssetStepObserver observer) { g_assetStepObserver = observer; }
