// The town scene: the building surface and its palette, the load and release
// of a town's scene (art, navigation graph, buildings, decorations, posts and
// troops) and the battle counters the land battle starts from. At most one
// scene is loaded; og_alias_g_battleTownIndex names its town (-1 none).
// Aspects: town_scene_load.cpp, town_scene_release.cpp,
// town_scene_view_state.cpp, town_scene_art.cpp, town_scene_cleanup.cpp.
#pragma once

#include <cstdint>

#include <cstddef>

#include "gfx/sprite_bundle.h"
#include "runtime/records.h"

struct SpriteBundle;
struct AnimationBundle;

constexpr int32_t kNoBattleTown = -1;
// How near the camera target a town's scene is loaded.
constexpr uint32_t kTownSceneRange = 245760;
constexpr int32_t kTownSceneSurfacePixels = 640;
constexpr uint32_t kTownSurfaceCellShift = 7;  // one pixel covers 128 x 128 world units
constexpr int32_t kTownSceneFirstYear = 1624;
constexpr uint32_t kTownArtNations = 5;
constexpr uint32_t kTownArtSlots = 940;  // 188 kinds x 5 nations
constexpr int32_t kFlagPoleNeutralNation = 7;
constexpr uint8_t kFlagPoleNeutralSlot = 4;

// Spatial classes the scene's set-up and units tell apart.
constexpr uint8_t kTownSpotClass = 63;
constexpr uint8_t kTownWallClass = 87;
constexpr uint8_t kTownCentreClass = 92;
constexpr uint8_t kTownBlockClass = 133;

// One art slot (kind x 5 + nation): the path of its sprite bundle, null when
// the slot has no art.
struct OriginalTownResourceEntry {
  const char* path;
};

// Creates the 640 x 640 building surface once; later calls keep it.
void InitializeOriginalTownScratchSurface();
// 0 without the display's DirectDraw object or the surface; else fills the
// built-in colours and answers whether the palette was built and attached.
int InitializeOriginalTownSurfacePalette();
// Takes the surface's pixel address once (the surface lives in system
// memory and is never recreated).
void CacheOriginalTownSurfacePixels(void* surface);
// The surface byte under the world point (0 open ground, else the class a
// polygon wrote); 0 while no pixels are cached or off the surface.
uint8_t ReadOriginalTownSpatialByte(int32_t x, int32_t y);

// Loads the scene of og_alias_g_battleTownIndex; 0 when the palette cannot
// be built (nothing else is done).
int32_t LoadOriginalTownSceneResources();
// The town nearest the camera target within kTownSceneRange becomes the
// battle town and its scene is loaded; with none there is no battle town.
void LoadOriginalTownSceneNearCamera();
// 1 when "Data/NR/<town>_<year>.nf" of the current year or the nearest
// earlier one from 1624 loaded into the town navigation set.
int32_t LoadOriginalTownNrResource();
// The last step of a load: navigation, cached pixels, units inside walls,
// the battle counters and defaults.
void InitializeOriginalTownViewState();
// Releases the loaded scene; with none loaded only the navigation sets go.
void ReleaseOriginalTownSceneResources();
// Scales the scene town's garrison fields of this year by the survivors.
void FlushOriginalTownSceneStatAverages();
// Clears the cash share-out and the main and treasury buildings.
void ResetOriginalTownSceneBuildingState();
// Binds a building's (class 6) or decoration's (class 9) art and selects its
// animation.
void BindOriginalTownObjectResources(OriginalEntity* entity);

// Clean-up passes of the load.
void ReleaseOriginalTownSceneActionEntities(int32_t year);
void ReleaseOriginalStaleTownSceneEntities();
bool QueryOriginalTownSceneEntityAtPosition(const OriginalEntity* entity, int32_t kind, int32_t x, int32_t y);
void ReleaseOriginalTownUnitsAtExcludedPositions();

// The art list and its slots: g_townSpriteDescriptors names every slot's
// sprite bundle file (a row without a slot ends it), g_townResourceTable
// its path. The list is made once, on first use.
constexpr uint32_t kTownArtRows = 200;
extern OriginalSpriteDescriptor g_townSpriteDescriptors[kTownArtRows + 1];
extern OriginalTownResourceEntry g_townResourceTable[kTownArtSlots];
void PrepareOriginalTownArtList();
// The art slot's path as the art list names it, or null.
const char* OriginalTownArtPath(uint32_t slot);
// The path with the text from its last "." replaced by the extension.
void ReplaceOriginalPathExtension(const char* path, const char* extension, char* out, size_t size);

// The objects of one yearly town object file; 1 when a file with records
// was read (town_objects_load.cpp).
int32_t LoadOriginalTownObjects(int32_t town, int32_t year);
// The cash loot and the goods loot of a building of the owner town.
int32_t ScaleOriginalTownRecordValue(uint32_t ownerTown, float scale);
int32_t QueryOriginalTownRecordValueThreshold(uint32_t ownerTown, float scale);
