// The sailing view's teardown: the flag sounds faded, the effects, scenery
// and trees released, then the bundles, terrain and surfaces.
#include "audio/image_vars.h"
#include "audio/owned_sound.h"
#include "entity/entity.h"
#include "entity/world_geometry.h"
#include "frontend/loading_screen.h"
#include "gfx/control_destroy.h"
#include "gfx/image_vars.h"
#include "platform/lockstep.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/sailing_effects.h"
#include "screens/sea/sailing_flags.h"
#include "screens/sea/sailing_view.h"
#include "shell/image_vars.h"
#include "ships/image_vars.h"
#include "terrain/image_vars.h"
#include "terrain/map_bits.h"
#include "terrain/sailing_terrain_resources.h"
#include "world/letters_of_marque.h"

namespace {

constexpr uint8_t kFadeStep = 5;
constexpr int32_t kMusicFadeStep = 100;
constexpr uint32_t kEffectAndSceneryClasses = 1u << kEffectClass | 1u << kSceneryClass;

bool AllQuiet() {
  for (OriginalSailingFlagRecord& r : g_sailingFlagRecords)
    if (r.flagSound.volume > kFadeStep) return false;
  return true;
}

void FadeFlagSounds() {
  bool quiet = false;
  while (!quiet) {
    quiet = AllQuiet();
    for (OriginalSailingFlagRecord& r : g_sailingFlagRecords) {
      uint8_t& volume = r.flagSound.volume;
      volume = volume > kFadeStep ? static_cast<uint8_t>(volume - kFadeStep) : 0;
      if (volume != 0) UpdateOriginalOwnedSound(&r.flagSound);
    }
    Sleep(0);
  }
}

void ClearFlagRecords() {
  for (OriginalSailingFlagRecord& r : g_sailingFlagRecords) {
    ReleaseOriginalOwnedSound(&r.flagSound);
    r = {};
    r.pendingAnimation = r.currentAnimation = -1;
  }
}

void ReleaseBundles() {
  ReleaseOriginalSoundTable(g_flagSoundTable);
  AnimationBundle** animations[] = {&g_flagAnimationBundle, &g_sailShipsAnimations, &g_sailMainAnimations,
                                    &g_sailMountainAnimations, &g_sailTownIconAnimations};
  for (AnimationBundle** slot : animations) ReleaseAnimationBundleHandle(slot);
  SpriteBundle** sprites[] = {&g_sailingSprites,     &g_sailFlagsSprites,     &g_sailShipsSprites,
                              &g_sailMainSprites,    &g_sailMountainSprites, &g_sailTownIconSprites};
  for (SpriteBundle** slot : sprites) ReleaseSpriteBundleHandle(slot);
}

void ReleaseTerrain() {
  ReleaseSailingTerrainResources();
  ReleaseSailingWaterTexture();
  for (MapBitsChunk* chunk : g_mapBitsChunk) ReleaseMapBitsChunk(chunk);
  EnterOriginalSurfaceLock();
  if (ShimSurface* source = g_terrainSourceSurface) {
    source->table->Unlock(source, nullptr);
    source->table->Release(source);
  }
  g_terrainSourceSurface = nullptr;
  if (ShimSurface* cache = g_sailingCacheSurface) cache->table->Release(cache);
  g_sailingCacheSurface = nullptr;
  LeaveOriginalSurfaceLock();
}

}  // namespace

void TeardownSailingView(void*) {
  DrawOriginalLoadingScreen();
  FadeFlagSounds();
  ReleaseOriginalEntitiesByClassMask(kEffectAndSceneryClasses);
  ResetAllOriginalEntityViewAnimations();
  DestroyAllOriginalControlRoots();
  g_currentUiRoot = nullptr;
  g_viewportNode = nullptr;
  ClearFlagRecords();
  ReleaseBundles();
  ReleaseTerrain();
  ForwardOriginalPrimaryAudioFade(kMusicFadeStep);
  UpdateOriginalLoyaltyScore();
}
