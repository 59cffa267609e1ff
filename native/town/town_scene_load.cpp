// The town scene's building surface and its palette, and the load of a
// town's scene: art, surface, sea-side nodes, objects, posts and troops,
// the surface set-up and the view state.
#include <cstring>

#include "gfx/animation_bundle.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/sprite_bundle.h"
#include "gfx/sprite_hit_test.h"
#include "runtime/format.h"
#include "shell/image_vars.h"
#include "shell/loader_status.h"
#include "shell/palette_transition.h"
#include "ships/navigation_nodes.h"
#include "terrain/battle_colours.h"
#include "town/image_vars.h"
#include "town/town_scene.h"
#include "town/town_scene_links.h"
#include "town/unit.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr DWORD kLockWaitNoSysLock = 0x801;
constexpr size_t kStatusBytes = 256;
constexpr size_t kPathBytes = 260;

ShimSurface* TownSurface() { return static_cast<ShimSurface*>(g_townBuildingSurface); }

int32_t CurrentYear() { return g_currentDate.year; }

const char* TownName(uint32_t town) { return town < kTownCount ? g_townNames[town] : ""; }

void SendStatus(const char* format, uint32_t town, int32_t year) {
  char text[kStatusBytes];
  OriginalSnprintf(text, sizeof text, format, TownName(town), year);
  SendOriginalLoaderStatus(text);
}

void LoadPowderBarrelArt() {
  if (g_type20EffectSpriteBundle != nullptr) LoadSpriteBundleEntries(g_type20EffectSpriteBundle);
  if (g_type20EffectBundle != nullptr || g_type20EffectAssetPath == nullptr) return;
  char path[kPathBytes];
  ReplaceOriginalPathExtension(g_type20EffectAssetPath, ".AnB", path, sizeof path);
  LoadOwnedAnimationBundle(&g_type20EffectBundle, path, g_type20EffectSpriteBundle);
}

void LoadTownObjectsAndPeople(uint32_t town) {
  int32_t year = CurrentYear();
  ResetOriginalTownSceneBuildingState();
  for (int32_t y = year; y >= kTownSceneFirstYear; --y)
    if (LoadOriginalTownObjects(static_cast<int32_t>(town), y) == 0)
      SendStatus("No town data found for '%s' in %d.", town, y);
  ReleaseOriginalTownSceneActionEntities(year);
  for (int32_t y = kTownSceneFirstYear; y <= year; ++y)
    if (LoadOriginalTownBeacons(static_cast<int32_t>(town), y) == 0)
      SendStatus("No beacon data found for '%s' in %d.", town, y);
  for (int32_t y = year; y >= kTownSceneFirstYear; --y)
    if (PopulateOriginalTownSceneObjectsFromFile(static_cast<int32_t>(town), y) != 0) break;
}

}  // namespace

void ReplaceOriginalPathExtension(const char* path, const char* extension, char* out, size_t size) {
  const char* dot = strrchr(path, '.');
  int stem = dot != nullptr ? static_cast<int>(dot - path) : static_cast<int>(strlen(path));
  OriginalSnprintf(out, size, "%.*s%s", stem, path, extension);
}

void InitializeOriginalTownScratchSurface() {
  DrawFace* device = g_directDrawDevice;
  if (device == nullptr || g_townBuildingSurface != nullptr) return;
  DDSURFACEDESC2 desc{};
  desc.dwSize = kSurfaceDescSize;
  desc.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
  desc.dwWidth = desc.dwHeight = kTownSceneSurfacePixels;
  desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
  EnterOriginalSurfaceLock();
  ShimSurface* surface = nullptr;
  if (device->table->CreateSurface(device, &desc, &surface, nullptr) == S_OK) g_townBuildingSurface = surface;
  LeaveOriginalSurfaceLock();
}

int InitializeOriginalTownSurfacePalette() {
  if (g_directDrawDevice == nullptr || TownSurface() == nullptr) return 0;
  InitializeHardcodedColorTable();
  EnterOriginalSurfaceLock();
  int built = BuildAndAttachHardcodedPalette(TownSurface());
  LeaveOriginalSurfaceLock();
  return built;
}

void CacheOriginalTownSurfacePixels(void* surface) {
  auto* shim = static_cast<ShimSurface*>(surface);
  g_townSurfaceLockDesc = {};
  g_townSurfaceLockDesc.dwSize = kSurfaceDescSize;
  if (shim == nullptr) return;
  EnterOriginalSurfaceLock();
  if (shim->table->Lock(shim, nullptr, &g_townSurfaceLockDesc, kLockWaitNoSysLock, nullptr) == S_OK) {
    g_townBuildingSurfacePixels = g_townSurfaceLockDesc.lpSurface;
    shim->table->Unlock(shim, nullptr);
  }
  LeaveOriginalSurfaceLock();
}

uint8_t ReadOriginalTownSpatialByte(int32_t x, int32_t y) {
  return TownSurfaceByteAt(g_townSurfaceLockDesc, g_townDrawOriginX, g_townDrawOriginY, x, y);
}

int32_t LoadOriginalTownSceneResources() {
  TownSceneGuard guard;
  if (InitializeOriginalTownSurfacePalette() == 0) return 0;
  PrepareOriginalTownArtList();
  uint32_t town = og_alias_g_battleTownIndex;
  LoadOriginalSpriteDescriptorList(g_townSpriteDescriptors, 0);
  LoadPowderBarrelArt();
  FillOriginalSurface(TownSurface(), 0);
  LoadOriginalTownNavigationNodes(town);
  if ((g_presentationFlags & kPresentationRestoring) == 0) LoadTownObjectsAndPeople(town);
  SetupOriginalTownObjectSurfaces();
  ReleaseOriginalStaleTownSceneEntities();
  InitializeOriginalTownViewState();
  return 1;
}

void LoadOriginalTownSceneNearCamera() {
  TownSceneGuard guard;
  uint32_t town = FindOriginalNearestEligibleTown(g_cameraTargetX, g_cameraTargetY, kTownSceneRange);
  if (town == kNoTown) {
    og_alias_g_battleTownIndex = static_cast<uint32_t>(kNoBattleTown);
    return;
  }
  og_alias_g_battleTownIndex = town;
  LoadOriginalTownSceneResources();
}

int32_t LoadOriginalTownNrResource() {
  uint32_t town = og_alias_g_battleTownIndex;
  ReleaseOriginalNavigationNodes(&g_townNavNodes, &g_townNavNodeCount, &g_townNavNodeGrid);
  if (town >= kTownCount) return 0;
  for (int32_t year = CurrentYear(); year >= kTownSceneFirstYear; --year) {
    char path[kPathBytes];
    OriginalSnprintf(path, sizeof path, "Data/NR/%s_%d.nf", TownName(town), year);
    ReleaseOriginalNavigationNodes(&g_townNavNodes, &g_townNavNodeCount, &g_townNavNodeGrid);
    g_townNavNodes = LoadOriginalNavigationNodes(path, &g_townNavNodeCount, &g_townNavNodeGrid);
    if (g_townNavNodes != nullptr) return 1;
  }
  return 0;
}
