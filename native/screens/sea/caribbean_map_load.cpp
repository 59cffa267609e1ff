// The map's load callback and its steps.
#include "audio/image_vars.h"
#include "entity/entity.h"
#include "extras/map_pins.h"
#include "gfx/animation_player.h"
#include "gfx/control.h"
#include "gfx/draw_state.h"
#include "gfx/font_table.h"
#include "gfx/image_vars.h"
#include "gfx/layout.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "runtime/arena.h"
#include "screens/sea/caribbean_map_handler.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/caribbean_map_view.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/leaving_confirm.h"
#include "screens/sea/map_panels.h"
#include "screens/sea/town_panels.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "shell/palette_transition.h"
#include "shell/software_cursor.h"
#include "ships/image_vars.h"
#include "ships/ship.h"
#include "ships/ship_stores.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kTooltipStyle = 2;
constexpr int32_t kMapPictureControl = 1000;
constexpr int32_t kFirstFlagButton = 4000;
// Animations of g_mapAnimationBundle by flag instance (English, French,
// Spanish, Dutch, Danish).
constexpr uint32_t kFlagAnimations[kFlagAnimationCount] = {6, 7, 8, 9, 10};

struct MapTree {
  const char* window;
  OriginalUiRoot** root;
  OriginalControlHandler handler;
};

// The previous screen's fonts make way for the map's.
void LoadMapFonts(DirectDrawContext* context) {
  if (context->fontTable != nullptr) ReleaseFontTable(context->fontTable);
  context->fontTable = nullptr;
  ReleaseSpriteBundleHandle(&context->fontSprites);
  context->fontSprites = LoadSpriteBundle(kMapFontsPath, 1);
  context->fontTable =
      LoadFontTable(kMapFontTablePath, context->fontSprites, OriginalPaletteEntries(g_gamePaletteEntries), 0);
}

void InstallViewCallbacks() {
  g_updateViewCallback = UpdateOriginalCaribbeanMapView;
  g_teardownViewCallback = TeardownOriginalCaribbeanMapView;
  g_restoreViewCallback = RestoreOriginalCaribbeanMapView;
  g_activeViewId = kViewCaribbeanMap;
  g_activeSimState = kSimStopped;
}

void CreateTrees(const uint8_t* layout, uint32_t size) {
  const MapTree trees[] = {
      {kMapBackdropWindow, &g_currentUiRoot, MapPinsHandleOriginalCaribbeanMapScreen},
      {"FindTown", &g_findTownRoot, HandleOriginalMapFindTown004816d0},
      {"TownInfo", &g_townInfoRoot, HandleOriginalMapTownInfo00481950},
      {"TownName", &g_townNameRoot, HandleOriginalMapTownName00481500},
      {"OnArrival", &g_mapOnArrivalRoot, HandleOriginalMapOnArrival00482560},
      {"OnArrival2", &g_mapOnArrival2Root, HandleOriginalMapOnArrival2_00482b50},
      {"DockWarning", &g_dockWarningRoot, HandleOriginalMapDockWarning00483120},
      {"ShipsInDock", &g_shipsInDockRoot, HandleOriginalMapShipsInDock00483700},
      {"LeavingConfirm", &g_leavingConfirmRoot, HandleOriginalLeavingConfirm0041c990},
  };
  for (const MapTree& t : trees)
    *t.root = CreateOriginalControlTreeSized(layout, size, t.window, t.handler, g_caribbeanMapSprites, t.root);
  if (g_findTownRoot != nullptr) g_findTownRoot->flags |= kUiEventKey;
}

// A missing layout file leaves every root null. Without the backdrop the
// map has no controls; the log book (Escape) stays the way on.
void LoadTrees() {
  uint32_t size = 0;
  uint8_t* layout = LoadOriginalLayoutFile(kMapLayoutPath, &size);
  if (layout == nullptr) return;
  CreateTrees(layout, size);
  if (g_currentUiRoot != nullptr)
    ActivateOriginalControlRoot(g_currentUiRoot, kPlaceLayout);
  else
    LogMissingOriginalLayoutWindow(kMapLayoutPath, kMapBackdropWindow, "the map has no controls; Escape opens the log book");
  OriginalFree(layout);
}

void LoadResources() {
  if (DirectDrawContext* context = g_uiRenderContext) LoadMapFonts(context);
  InstallViewCallbacks();
  g_lastHoveredMarker = nullptr;
  g_caribbeanMapSprites = LoadSpriteBundle(kMapSpritesPath, 1);
  g_mapAnimationSprites = LoadSpriteBundle(kMapAnimationSpritesPath, 1);
  LoadOwnedAnimationBundle(&g_mapAnimationBundle, kMapAnimationBundlePath, g_mapAnimationSprites);
}

void FinishSetUp() {
  RECT clip{};
  if (ResolveOriginalRootControlRectangle(g_currentUiRoot, kMapPictureControl, &clip)) g_drawClipRect = clip;
  LoadOriginalSoundTable(g_caribbeanMapSoundTable);
  RefreshOriginalCaribbeanTownProximityControl();
  if (OriginalShip* flagship = OriginalPrimaryShip()) RefreshOriginalShipField47c(flagship);
  __atomic_or_fetch(&g_presentationFlags, kPresentationSimulationView, __ATOMIC_ACQ_REL);
  SelectOriginalCursor(kCursorNormal);
}

// State 0 shows the layout's frame; the pressed state waves the flag of the
// nation whose colours the fleet flies.
void SetUpFlagButtons() {
  for (uint32_t i = 0; i < kFlagAnimationCount; ++i)
    SelectAnimationDirection(&g_mapFlagAnimations[i], g_mapAnimationBundle, kFlagAnimations[i]);
  for (uint32_t i = 0; i < kFlagAnimationCount; ++i) {
    OriginalControlNode* button = FindOriginalRootControl(g_currentUiRoot, kFirstFlagButton + static_cast<int32_t>(i));
    if (button == nullptr) continue;
    const uint8_t kinds[4] = {kVisualSpriteFrame, kVisualNone, kVisualAnimation, kVisualNone};
    for (int s = 0; s < 4; ++s) button->visualKinds[s] = kinds[s];
    button->visualPayloads[1] = button->visualPayloads[3] = 0;
    button->visualPayloads[2] = OriginalPayloadOf(&g_mapFlagAnimations[i]);
    if (i == og_alias_g_currentNationality) SetOriginalControlFlag2(button);
  }
}

}  // namespace

void InitializeCaribbeanMapView(void*) {
  CloseOriginalControlRoot(g_tooltipWindowRoot);
  g_tooltipTextBuffer[0] = 0;
  ResetOriginalMovieRequests(0);
  LoadOriginalDefaultMovieFrame();
  g_targetFrameRate = kMapFrameRate;
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationNoSave, __ATOMIC_ACQ_REL);
  g_townTrialPending = 0;
  g_tooltipFontStyle = kTooltipStyle;
  LoadResources();
  LoadTrees();
  FinishSetUp();
  // A loaded fleet keeps its stored action trees and visual state; the
  // reader rebuilds what the reset would.
  if ((__atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE) & kPresentationRestoring) == 0) ResetOriginalMapShips();
  SetUpFlagButtons();
  CreateOriginalMapMarkers();
  SetUpOriginalZoomedMapCamera();
  OriginalPrepareViewPresentation();
  RequestOriginalPrimaryAudioStream(kMapMusicPath, 1);
}
