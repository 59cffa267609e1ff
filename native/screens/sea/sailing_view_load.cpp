// The sailing view's load callback and its resources.
#include "audio/image_vars.h"
#include "entity/entity.h"
#include "entity/image_vars.h"
#include "entity/world_geometry.h"
#include "gfx/animation_player.h"
#include "gfx/control.h"
#include "gfx/draw_state.h"
#include "gfx/font_table.h"
#include "gfx/image_vars.h"
#include "gfx/layout.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "runtime/arena.h"
#include "runtime/log.h"
#include "screens/sea/escort_popup.h"
#include "screens/sea/food_popup.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/info_popup.h"
#include "screens/sea/leaving_confirm.h"
#include "screens/sea/sailing_effects.h"
#include "screens/sea/sailing_flags.h"
#include "screens/sea/sailing_handler.h"
#include "screens/sea/sailing_view.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "shell/palette_transition.h"
#include "ships/image_vars.h"
#include "ships/ship.h"
#include "terrain/image_vars.h"
#include "terrain/sailing_terrain_resources.h"
#include "terrain/terrain_queries.h"
#include "world/fleet_gold.h"
#include "world/image_vars.h"

const char* g_sailAmbientAudioChoices[3] = {"Audio/Ambient/Sea4_Thunder1.wav", "Audio/Ambient/Sea4_Thunder3.wav",
                                            "Audio/Ambient/Sea4_Thunder4.wav"};

namespace {

constexpr uint32_t kTooltipStyle = 2;
constexpr uint32_t kCacheCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;

struct SailingTree {
  const char* window;
  OriginalUiRoot** root;
  OriginalControlHandler handler;
};

struct BundleLoad {
  const char* sprites;
  SpriteBundle** spriteSlot;
  const char* animations;  // null: sprites only
  AnimationBundle** animationSlot;
};

void LoadBundles() {
  const BundleLoad loads[] = {
      {kSailingSpritesPath, &g_sailingSprites, nullptr, nullptr},
      {"gfx/ss/flags.spb", &g_sailFlagsSprites, "gfx/ss/flags.anb", &g_flagAnimationBundle},
      {"gfx/ss/ships.spb", &g_sailShipsSprites, "gfx/ss/ships.anb", &g_sailShipsAnimations},
      {"gfx/ss/main.spb", &g_sailMainSprites, "gfx/ss/main.anb", &g_sailMainAnimations},
      {"gfx/ss/mountains.spb", &g_sailMountainSprites, "gfx/ss/mountains.anb", &g_sailMountainAnimations},
      {"gfx/ss/town icons.spb", &g_sailTownIconSprites, "gfx/ss/town icons.anb", &g_sailTownIconAnimations},
  };
  LoadSailingWaterTexture(kSailingWaterTexturePath);
  for (const BundleLoad& l : loads) *l.spriteSlot = LoadSpriteBundle(l.sprites, 1);
  for (const BundleLoad& l : loads)
    if (l.animations != nullptr) LoadOwnedAnimationBundle(l.animationSlot, l.animations, *l.spriteSlot);
}

void CreateTrees(const uint8_t* layout, uint32_t size) {
  const SailingTree trees[] = {
      {"SailingScreen", &g_currentUiRoot, HandleOriginalSailingScreen},
      {"FleetInfo", &g_rightHandInfoRoot, nullptr},
      {"FoodPopup", &g_foodPopupRoot, HandleOriginalSailingFoodPopup},
      {"EscortPopup", &g_escortPopupRoot, HandleOriginalSailingEscortPopup},
      {"InfoPopup", &g_infoPopupRoot, HandleOriginalSailingInfoPopup},
      {"LeavingConfirm", &g_leavingConfirmRoot, HandleOriginalLeavingConfirm0041c990},
      {"OnArrival", &g_arrivalPopupRoot, HandleOriginalSailingOnArrival004be700},
      {"LeavingConfirm", &g_surrenderedUnitsRoot, HandleOriginalSailingLeavingConfirm004be9c0},
  };
  for (const SailingTree& t : trees)
    *t.root = CreateOriginalControlTreeSized(layout, size, t.window, t.handler, g_sailingSprites, t.root);
}

bool LoadTrees() {
  uint32_t size = 0;
  uint8_t* layout = LoadOriginalLayoutFile(kSailingLayoutPath, &size);
  if (layout == nullptr) return false;
  CreateTrees(layout, size);
  OriginalFree(layout);
  if (g_currentUiRoot == nullptr) return false;
  g_viewportNode = FindOriginalRootControl(g_currentUiRoot, kSailingViewportControl);
  ActivateOriginalControlRoot(g_currentUiRoot, kPlaceLayout);
  return true;
}

void CreateCacheSurface() {
  DrawFace* device = g_directDrawDevice;
  DDSURFACEDESC2 desc{};
  desc.dwSize = kSurfaceDescSize;
  desc.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
  desc.ddsCaps.dwCaps = kCacheCaps;
  desc.dwWidth = desc.dwHeight = kSailingCacheSize;
  EnterOriginalSurfaceLock();
  ShimSurface* cache = nullptr;
  if (device != nullptr && device->table->CreateSurface(device, &desc, &cache, nullptr) == S_OK)
    g_sailingCacheSurface = cache;
  LeaveOriginalSurfaceLock();
  InitializeSailingTerrainResources(kSailingTerrainSize, kSailingTerrainSize);
}

void InstallView() {
  g_updateViewCallback = UpdateSailingView;
  g_restoreViewCallback = ReturnTrueViewRestoreStub;
  g_teardownViewCallback = TeardownSailingView;
  g_activeViewId = kViewSailing;
  g_activeSimState = kSimSailing;
  RECT clip{};
  if (ResolveOriginalRootControlRectangle(g_currentUiRoot, kSailingViewportControl, &clip)) g_drawClipRect = clip;
  __atomic_or_fetch(&g_presentationFlags, kPresentationSimulationView | kPresentationSingleSelection,
                    __ATOMIC_ACQ_REL);
  OriginalShip* flagship = OriginalPrimaryShip();
  g_selectedEntity = flagship != nullptr ? &flagship->header : nullptr;
}

// Mended: a restored record's voice and sound table belong to a former
// run; they go with the rest of its sound state so the teardown's fade
// touches no stale voice.
void ResetFlagRecords() {
  for (OriginalSailingFlagRecord& r : g_sailingFlagRecords) {
    r.flagAnimation = {};
    r.raiseHeight = 0;
    r.pendingAnimation = r.currentAnimation = r.flagSound.entry = -1;
    r.flagSound.voice = r.flagSound.table = nullptr;
    r.flagSound.volume = 0;
  }
}

void SetUpNationButtons() {
  for (int32_t i = 0; i < 5; ++i) {
    OriginalControlNode* button = FindOriginalRootControl(g_currentUiRoot, kSailingFirstNationButton + i);
    if (static_cast<uint32_t>(i) == og_alias_g_currentNationality) {
      SetOriginalControlFlag2(button);
      g_sailingFlagRecords[2].pendingAnimation = i;
    } else {
      ClearOriginalControlFlag2(button);
    }
  }
}

void LoadFonts() {
  g_tooltipFontStyle = kTooltipStyle;
  DirectDrawContext* context = g_uiRenderContext;
  if (context == nullptr) return;
  ReleaseSpriteBundleHandle(&context->fontSprites);
  context->fontSprites = LoadSpriteBundle(kSailingFontsPath, 1);
  if (context->fontTable != nullptr) ReleaseFontTable(context->fontTable);
  context->fontTable =
      LoadFontTable(kSailingFontTablePath, context->fontSprites, OriginalPaletteEntries(g_gamePaletteEntries), 0);
}

void CentreCamera() {
  if (OriginalShip* flagship = OriginalPrimaryShip()) CenterOriginalCameraOnEntity(&flagship->header);
  g_cameraOriginX = g_cameraTargetX;
  g_cameraOriginY = g_cameraTargetY;
  UpdateWorldViewCaches(1);
}

void FinishLoad() {
  ComputeOriginalFleetPlunderTotal();
  LoadOriginalSailingSceneryEntities();
  LoadOriginalSoundTable(g_flagSoundTable);
  OriginalPrepareViewPresentation();
  RequestOriginalPrimaryAudioStream(kSailingMusicPath, 1);
  SetOriginalControlFlag4(FindOriginalRootControl(g_currentUiRoot, kSailingMapButton));
  SetOriginalControlFlag4(FindOriginalRootControl(g_currentUiRoot, kSailingHarbourButton));
}

bool Restoring() { return (g_presentationFlags & kPresentationRestoring) != 0; }

}  // namespace

void InitializeSailingView(void*) {
  CloseOriginalControlRoot(g_tooltipWindowRoot);
  g_tooltipTextBuffer[0] = 0;
  ResetOriginalMovieRequests(0);
  LoadOriginalDefaultMovieFrame();
  g_targetFrameRate = kSailingFrameRate;
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationNoSave, __ATOMIC_ACQ_REL);
  LoadBundles();
  // Mended: every later step needs the screen root; without the layout the
  // view does not run rootless: its first step hands the game back to the
  // map.
  if (!LoadTrees()) {
    ReferenceLog("sailing: layout %s gives no \"SailingScreen\"; back to the map", kSailingLayoutPath);
    InstallView();
    g_activeSimState = kSimStopped;
    return;
  }
  CreateCacheSurface();
  InstallView();
  ResetFlagRecords();
  SetUpNationButtons();
  CreateOriginalSailingNavigationControls();
  if (!Restoring()) ResetOriginalSailingShips();
  SetOriginalSailingGaugeFrame();
  g_mapTileScale = kSailingMapTileScale;
  RefreshOriginalSailingNavigationTargets();
  UpdateOriginalSailingNavigationMarkers();
  UpdateOriginalSailingWeatherControls();
  LoadFonts();
  CentreCamera();
  if (!Restoring()) MoveOriginalSailingShipsOffLand();
  FinishLoad();
}
