// The sailing view's sea effects and its scenery. Sea sparkles (class 2,
// flag 0x1, painted by the scene in the colour of their phase) age every
// other step and go past phase 8; sea animations (class 2, background
// queue) play one of animations 1 to 16 of g_sailMainAnimations on open
// water until it stops. Beaches, mountains and town icons (class 8) come
// from "Data/Beaches.dat", "Data/Mountains.dat" and "Data/Towns.dat": an
// i32 count, then 16-byte records (i32 x, i32 y, i32 index, u16 frame,
// u8 kind, one byte of padding); the kind (0x10 town icon, 0x04 beach,
// 0x02 mountain) is the entity's placement flags byte.
#pragma once

#include <cstdint>

#include "entity/entity.h"
#include "runtime/records.h"

constexpr const char* kBeachPlacementsPath = "Data/Beaches.dat";
constexpr const char* kMountainPlacementsPath = "Data/Mountains.dat";
constexpr const char* kTownPlacementsPath = "Data/Towns.dat";
constexpr uint32_t kSceneryPlacementSize = 16;
constexpr uint32_t kSailingSparkleFlag = 0x1;
// The square around the flagship effects spawn in.
constexpr int32_t kSailingEffectSpan = 1392640;
constexpr int32_t kSailingLastSparklePhase = 8;

// One placement record as the files hold it.
struct SceneryPlacementRecord {
  int32_t x, y, index;
  uint16_t frame;
  uint8_t kind;
};

// Tries once to spawn a sparkle on any water near the flagship.
void CreateOriginalSailingPixelEffect();
// Ages the sparkle every other step; false when it was released.
int UpdateOriginalSailingPixelEffect(OriginalEntity* entity);
// Tries once to spawn a sea animation on open water near the flagship.
void CreateOriginalSailingAnimationEffect();
// False (released) once the animation stopped playing.
int UpdateOriginalSailingAnimationEffect(OriginalEntity* entity);
void DrawOriginalSailingAnimationEffect(OriginalEntity* entity, int32_t x, int32_t y);
// The spawn point: a random point of the square centred on (x, y).
void PickOriginalSailingEffectPoint(int32_t x, int32_t y, int32_t* outX, int32_t* outY);

// Reads the three placement files into scenery entities; the count made.
int32_t LoadOriginalSailingSceneryEntities();
// Reads one file's records: the count read, 0 when the file is missing.
// A negative count reads none; a short record ends the file.
int32_t ReadOriginalSceneryPlacements(const char* path, void (*take)(const SceneryPlacementRecord&, int32_t, void*),
                                      void* context);
void DrawOriginalSailingScenery(OriginalEntity* entity, int32_t x, int32_t y);
void DrawOriginalSailingTown(OriginalEntity* entity, int32_t x, int32_t y);

// Puts the effects' and scenery's callbacks into their slots of the
// entity callback table (saved effects keep them by slot).
void RegisterOriginalSailingEffectCallbacks();
