// The voyage view's load, update, window text, restore and teardown.
#include "screens/sea/voyage_view.h"

#include "audio/audio_streams.h"
#include "audio/image_vars.h"
#include "entity/action_tree.h"
#include "entity/entity.h"
#include "entity/image_vars.h"
#include "frontend/loading_screen.h"
#include "gfx/control.h"
#include "gfx/control_destroy.h"
#include "gfx/font_table.h"
#include "gfx/image_vars.h"
#include "gfx/layout.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "runtime/arena.h"
#include "runtime/format.h"
#include "screens/sea/caribbean_map_view.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "shell/palette_transition.h"
#include "shell/software_cursor.h"
#include "shell/view.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "ships/ship_spawn.h"
#include "ships/ship_stores.h"
#include "world/image_vars.h"
#include "world/letters_of_marque.h"
#include "world/town_records.h"

uint16_t g_voyageSpawnTownIndex = kNoVoyageSpawnTown;

namespace {

constexpr uint32_t kWaitFlags = 0x8;
constexpr uint32_t kWaitDepth = 1;
constexpr int32_t kKindWait = 5;
constexpr uint32_t kFontStyles = 32;
constexpr int32_t kMusicFadeStep = 100;

void StopMovies() {
  CloseOriginalControlRoot(g_tooltipWindowRoot);
  g_tooltipTextBuffer[0] = 0;
  ResetOriginalMovieRequests(1);
  __atomic_or_fetch(&g_presentationFlags, kPresentationNoAdviserMovies, __ATOMIC_ACQ_REL);
  ResetOriginalMovieRequests(0);
}

void InstallViewCallbacks() {
  g_targetFrameRate = kVoyageFrameRate;
  __atomic_or_fetch(&g_presentationFlags, kPresentationNoSave, __ATOMIC_ACQ_REL);
  g_updateViewCallback = UpdateOriginalVoyageView;
  g_restoreViewCallback = RestoreOriginalVoyageView;
  g_teardownViewCallback = TeardownOriginalVoyageView;
  g_activeViewId = kViewVoyage;
  g_activeSimState = kSimStopped;
}

// A missing layout leaves the view without a window; it still runs.
void LoadWindow() {
  g_voyageSpriteBundle = LoadSpriteBundle(kVoyageSpritesPath, 1);
  uint32_t size = 0;
  uint8_t* layout = LoadOriginalLayoutFile(kVoyageLayoutPath, &size);
  if (layout == nullptr) {
    g_currentUiRoot = nullptr;
    return;
  }
  g_currentUiRoot = CreateOriginalControlTreeSized(layout, size, kVoyageWindow, HandleOriginalVoyageWindow,
                                                   g_voyageSpriteBundle, &g_currentUiRoot);
  if (g_currentUiRoot != nullptr) ActivateOriginalControlRoot(g_currentUiRoot, kPlaceLayout);
  OriginalFree(layout);
}

void LoadFonts(DirectDrawContext* context) {
  if (context->fontTable != nullptr) ReleaseFontTable(context->fontTable);
  context->fontTable = LoadFontTable(kVoyageFontTablePath, context->fontSprites,
                                     OriginalPaletteEntries(g_gamePaletteEntries), 0);
  ReleaseSpriteBundleHandle(&context->fontSprites);
  context->fontSprites = LoadSpriteBundle(kVoyageFontsPath, 1);
  if (context->fontTable != nullptr) BindFontTableSprites(context->fontTable, kFontStyles, context->fontSprites, 0);
}

void ResetShips(OriginalShip* flagship) {
  auto* e = static_cast<OriginalEntity*>(og_alias_g_activeEntityHead);
  uint32_t count = og_alias_g_activeEntityCount;
  for (uint32_t i = 0; i < count && e != nullptr; ++i, e = static_cast<OriginalEntity*>(e->ringNext)) {
    if (e->entityClass != kShipClass || (e->flags & kEntityReleased) != 0) continue;
    auto* ship = reinterpret_cast<OriginalShip*>(e);
    // The voyage hold is released before the wait becomes the current action.
    ClearOriginalShipViewState(ship);
    if (ship == flagship)
      AddOriginalEntityCallbackAction(e, kWaitFlags, kWaitDepth, RunOriginalShipAction004c1b50, kKindWait);
  }
}

void PlaceFlagship(OriginalShip* flagship) {
  if (g_voyageSpawnTownIndex == kNoVoyageSpawnTown) return;
  if (flagship != nullptr) SetOriginalShipSpawnPosition(flagship, g_voyageSpawnTownIndex & 0xff);
  og_alias_g_currentTownIndex = static_cast<int16_t>(g_voyageSpawnTownIndex);
  g_voyageSpawnTownIndex = kNoVoyageSpawnTown;
}

}  // namespace

void InitializeOriginalVoyageView(void*) {
  StopMovies();
  InstallViewCallbacks();
  LoadWindow();
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship != nullptr) RefreshOriginalShipField47c(flagship);
  if (DirectDrawContext* context = g_uiRenderContext) LoadFonts(context);
  __atomic_or_fetch(&g_presentationFlags, kPresentationSimulationView, __ATOMIC_ACQ_REL);
  SelectOriginalCursor(kCursorNone);
  ResetShips(flagship);
  PlaceFlagship(flagship);
  g_voyageUpdateCounter = 0;
  OriginalPrepareViewPresentation();
}

void UpdateOriginalVoyageView(void*) {
  if (g_voyageUpdateCounter == kVoyageUpdates) {
    RequestOriginalViewById(kViewFrontPort);
    g_activeSimState = kSimStopped;
  }
  ++g_voyageUpdateCounter;
}

int RestoreOriginalVoyageView(void*) { return 1; }

void HandleOriginalVoyageWindow(OriginalControlEvent* event) {
  if (event->code != kUiEventActivated) return;
  int32_t v = g_escortRouteTownIndex;
  int32_t town = v >= 0 ? v : -1 - v;
  // Mended: a town past the name table names nobody rather than reading
  // beside it.
  const char* name = town <= static_cast<int32_t>(kEuropeNameIndex) ? g_townNames[town] : "";
  if (name == nullptr) name = "";
  char line[256];
  // Kept: the line for the fleet the player escorted reads as if the player
  // was the one escorted.
  if (v >= 0)
    OriginalSnprintf(line, sizeof line, "You are escorted safely into %s", name);
  else
    OriginalSnprintf(line, sizeof line, "Your escort brings you safely into %s", name);
  SetOriginalControlTextById(event->root, kVoyageTextControl, line, 0);
}

void TeardownOriginalVoyageView(void*) {
  DrawOriginalLoadingScreen();
  DestroyAllOriginalControlRoots();
  g_currentUiRoot = nullptr;
  ReleaseSpriteBundleHandle(&g_voyageSpriteBundle);
  SetOriginalActiveShipsNewFlag(0);
  if (g_audioEnabled != 0 && g_primaryAudioStreamActive != 0) FadeOriginalPrimaryAudioLevel(kMusicFadeStep);
  UpdateOriginalLoyaltyScore();
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationNoAdviserMovies, __ATOMIC_ACQ_REL);
}
