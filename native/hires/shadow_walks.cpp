#include "hires/shadow_walks.h"

#include <cstring>

#include "gfx/image_vars.h"
#include "gfx/sprite_bundle.h"

ShadowAtlasRecord g_atlas[kShadowAtlasSlots];
int32_t g_atlasCount = 0;
ShadowStreamSlot g_streamIdentity[kShadowStreamSlots];

namespace {

// Visits the entries of every loaded bundle in ring order until visit
// answers true; false when none did.
template <typename Visit>
bool WalkEntries(Visit visit) {
  SpriteBundle* head = g_spriteBundleHead;
  SpriteBundle* bundle = head;
  for (int32_t walked = 0; bundle != nullptr && walked < kShadowBundleWalkLimit; ++walked) {
    for (uint32_t i = 0; i < bundle->entryCount && bundle->entries != nullptr; ++i)
      if (visit(&bundle->entries[i], i)) return true;
    bundle = bundle->next;
    if (bundle == head) break;
  }
  return false;
}

bool HoldsFrames(const OriginalSpriteEntry* entry) {
  return entry->frames != nullptr && entry->frameCount > 0 && (entry->flags & kSpriteEntryUnloaded) == 0;
}

bool SamePath(const char* recorded, const OriginalSpriteEntry* entry) {
  char path[kShadowPathSize];
  ShadowCopyEntryPath(path, entry);
  return strncmp(recorded, path, kShadowPathSize) == 0;
}

}  // namespace

void ShadowCopyEntryPath(char* path, const OriginalSpriteEntry* entry) {
  size_t length = strnlen(reinterpret_cast<const char*>(entry->path), sizeof entry->path);
  if (length > kShadowPathSize - 1) length = kShadowPathSize - 1;
  memcpy(path, entry->path, length);
  path[length] = 0;
}

ShadowIdentityEntry* IdentityWalk(const OriginalSpriteFrame* frame) {
  OriginalSpriteEntry* found = nullptr;
  uint32_t foundIndex = 0;
  WalkEntries([&](OriginalSpriteEntry* entry, uint32_t index) {
    if (!HoldsFrames(entry)) return false;
    auto* frames = static_cast<const OriginalSpriteFrame*>(entry->frames);
    if (frame < frames || frame >= frames + entry->frameCount) return false;
    found = entry;
    foundIndex = index;
    return true;
  });
  if (found == nullptr) return nullptr;
  // A full table keeps its first half and overwrites the rest in turn.
  int32_t slot = g_identityCount < kShadowIdentitySlots ? g_identityCount : kShadowIdentitySlots / 2;
  g_identityCount = slot + 1;
  g_identityRecent = slot;
  ShadowIdentityEntry& record = g_identity[slot];
  record.frames = static_cast<OriginalSpriteFrame*>(found->frames);
  record.frameCount = found->frameCount;
  record.spriteEntry = found;
  ShadowCopyEntryPath(record.path, found);
  record.entryIndex = foundIndex;
  return &record;
}

OriginalSpriteEntry* AtlasEntryFor(void* surface, uint32_t* entryIndex) {
  for (int32_t i = 0; i < g_atlasCount; ++i) {
    ShadowAtlasRecord& record = g_atlas[i];
    if (record.surface != surface) continue;
    if (record.entry->atlasSurface == surface && SamePath(record.path, record.entry)) {
      if (entryIndex != nullptr) *entryIndex = record.entryIndex;
      return record.entry;
    }
    g_atlas[i] = g_atlas[--g_atlasCount];
    break;
  }
  OriginalSpriteEntry* found = nullptr;
  uint32_t foundIndex = 0;
  WalkEntries([&](OriginalSpriteEntry* entry, uint32_t index) {
    if (entry->atlasSurface != surface) return false;
    found = entry;
    foundIndex = index;
    return true;
  });
  if (found == nullptr) return nullptr;
  if (g_atlasCount == kShadowAtlasSlots) g_atlasCount = kShadowAtlasSlots / 2;
  ShadowAtlasRecord& record = g_atlas[g_atlasCount++];
  record.surface = surface;
  record.entry = found;
  record.entryIndex = foundIndex;
  ShadowCopyEntryPath(record.path, found);
  if (entryIndex != nullptr) *entryIndex = foundIndex;
  return found;
}

const OriginalSpriteFrame* StreamWalk(const void* stream, ShadowStreamSlot* slot) {
  slot->stream = stream;
  slot->entry = nullptr;
  slot->bundleHead = g_spriteBundleHead;
  slot->bundleCount = static_cast<uint32_t>(g_spriteBundleCount);
  const OriginalSpriteFrame* match = nullptr;
  WalkEntries([&](OriginalSpriteEntry* entry, uint32_t index) {
    if (!HoldsFrames(entry) || entry->atlasSurface != nullptr) return false;
    auto* frames = static_cast<OriginalSpriteFrame*>(entry->frames);
    for (uint32_t f = 0; f < entry->frameCount; ++f) {
      if (frames[f].stream != stream || frames[f].ownerEntry != nullptr) continue;
      slot->entry = entry;
      slot->frames = frames;
      slot->frameCount = entry->frameCount;
      slot->entryIndex = index;
      slot->frameIndex = f;
      ShadowCopyEntryPath(slot->path, entry);
      match = &frames[f];
      return true;
    }
    return false;
  });
  return match;
}
