// Walks over the game's loaded sprite bundles, from a frame, an RLE stream
// or an atlas surface to the entry that owns it, with the small tables
// that remember their answers. Callers hold the renderer lock.
#pragma once

#include <cstdint>

#include "hires/shadow_identity.h"

constexpr int32_t kShadowAtlasSlots = 256;
constexpr int32_t kShadowStreamSlots = 1024;
// The walks give up after this many bundles, in case the ring is damaged.
constexpr int32_t kShadowBundleWalkLimit = 100000;

struct ShadowAtlasRecord {
  void* surface;
  OriginalSpriteEntry* entry;
  uint32_t entryIndex;
  char path[kShadowPathSize];
};

struct ShadowStreamSlot {
  const void* stream;
  OriginalSpriteEntry* entry;  // null: the last walk found none
  OriginalSpriteFrame* frames;
  uint32_t frameCount;
  uint32_t entryIndex;
  uint32_t frameIndex;
  char path[kShadowPathSize];
  void* bundleHead;
  uint32_t bundleCount;
};

extern ShadowAtlasRecord g_atlas[kShadowAtlasSlots];
extern int32_t g_atlasCount;
extern ShadowStreamSlot g_streamIdentity[kShadowStreamSlots];

// The slot of a stream pointer in g_streamIdentity.
inline uint32_t ShadowStreamSlotOf(const void* stream) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(stream) >> 3) & (kShadowStreamSlots - 1);
}

ShadowIdentityEntry* IdentityWalk(const OriginalSpriteFrame* frame);
OriginalSpriteEntry* AtlasEntryFor(void* surface, uint32_t* entryIndex);
const OriginalSpriteFrame* StreamWalk(const void* stream, ShadowStreamSlot* slot);
// Copies an entry's path into a path field: at most 127 characters.
void ShadowCopyEntryPath(char* path, const OriginalSpriteEntry* entry);
