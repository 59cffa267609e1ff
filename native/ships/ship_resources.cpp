#include "ships/image_vars.h"

namespace {

constexpr uint32_t kTypeCount = 7;
constexpr uint32_t kRowingBoat = 6;

const char* const kSpritePaths[kTypeCount] = {
    "gfx/ships/galleon.spb", "gfx/ships/frigate.spb", "gfx/ships/fluyte.spb",    "gfx/ships/brig.spb",
    "gfx/ships/pinnace.spb", "gfx/ships/sloop.spb",   "gfx/ships/rowingboat.spb"};
const char* const kAnimationPaths[kTypeCount] = {
    "gfx/ships/galleon.anb", "gfx/ships/frigate.anb", "gfx/ships/fluyte.anb",    "gfx/ships/brig.anb",
    "gfx/ships/pinnace.anb", "gfx/ships/sloop.anb",   "gfx/ships/rowingboat.anb"};

}  // namespace

void LoadOriginalShipResources() {
  for (uint32_t type = 0; type < kTypeCount; ++type) {
    if (g_shipSpriteBundles[type] != nullptr)
      LoadSpriteBundleEntries(g_shipSpriteBundles[type]);
    else
      g_shipSpriteBundles[type] = LoadSpriteBundle(kSpritePaths[type], 1);
    if (g_shipAnimations[type] == nullptr)
      LoadOwnedAnimationBundle(&g_shipAnimations[type], kAnimationPaths[type], g_shipSpriteBundles[type]);
  }
}

void ReleaseOriginalOrdinaryShipResources() {
  for (uint32_t type = 0; type < kRowingBoat; ++type) {
    ReleaseAnimationBundleHandle(&g_shipAnimations[type]);
    ReleaseSpriteBundleHandle(&g_shipSpriteBundles[type]);
  }
}
