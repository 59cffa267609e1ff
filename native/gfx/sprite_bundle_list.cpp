// The bundle ring, on-demand loading, release, restore and the descriptor tables.
#include <cstring>

#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/sprite_bundle.h"
#include "runtime/arena.h"
#include "runtime/file_descriptors.h"
#include "runtime/file_entries.h"
#include "runtime/image_vars.h"
#include "runtime/ring.h"

namespace {

constexpr HRESULT DDERR_SURFACELOST = static_cast<HRESULT>(0x887601C2u);

void Link(SpriteBundle* bundle) {
  RingAppend(g_spriteBundleHead, bundle);
  ++g_spriteBundleCount;
}

void Unlink(SpriteBundle* bundle) {
  if (bundle->next == nullptr) return;
  if (bundle->next == bundle) {
    g_spriteBundleHead = nullptr;
  } else {
    bundle->prev->next = bundle->next;
    bundle->next->prev = bundle->prev;
    if (g_spriteBundleHead == bundle) g_spriteBundleHead = bundle->next;
  }
  bundle->next = bundle->prev = nullptr;
  --g_spriteBundleCount;
}

}  // namespace

SpriteBundle* AllocateOriginalSpriteBundle() {
  auto* bundle = static_cast<SpriteBundle*>(OriginalAllocate(sizeof(SpriteBundle)));
  if (bundle == nullptr) return nullptr;
  memset(bundle, 0, sizeof *bundle);
  Link(bundle);
  return bundle;
}

void ReleaseSpriteEntry(OriginalSpriteEntry* entry) {
  if (entry->frames != nullptr) OriginalFree(entry->frames);
  entry->frames = nullptr;
  if (entry->atlasSurface != nullptr) {
    EnterOriginalSurfaceLock();
    auto* surface = static_cast<ShimSurface*>(entry->atlasSurface);
    surface->table->Release(surface);
    LeaveOriginalSurfaceLock();
    entry->atlasSurface = nullptr;
  }
  entry->flags |= kSpriteEntryUnloaded;
}

void ReleaseSpriteBundleEntries(SpriteBundle* bundle) {
  if (bundle == nullptr || bundle->entries == nullptr) return;
  for (uint32_t i = 0; i < bundle->entryCount; ++i) ReleaseSpriteEntry(&bundle->entries[i]);
}

void ReleaseSpriteBundle(SpriteBundle* bundle) {
  if (bundle == nullptr) return;
  ReleaseSpriteBundleEntries(bundle);
  if (bundle->entries != nullptr) OriginalFree(bundle->entries);
  bundle->entries = nullptr;
  Unlink(bundle);
  OriginalFree(bundle);
}

void ReleaseSpriteBundleHandle(SpriteBundle** slot) {
  if (slot == nullptr) return;
  ReleaseSpriteBundle(*slot);
  *slot = nullptr;
}

void ReleaseOriginalSpriteDeviceResources() {
  g_spriteDirectDraw = nullptr;
  while (g_spriteBundleHead != nullptr) ReleaseSpriteBundle(g_spriteBundleHead);
}

int LoadExternalSpriteEntry(OriginalSpriteEntry* entry) {
  if (!(entry->flags & kSpriteEntryUnloaded)) return 1;
  int file = OriginalOpen(reinterpret_cast<const char*>(entry->path), kOpenBinary);
  if (file < 0) return 0;
  int ok = LoadSpriteEntry(entry, file);
  OriginalClose(file);
  return ok;
}

int LoadSpriteBundleEntries(SpriteBundle* bundle) {
  if (bundle == nullptr || bundle->entries == nullptr) return 1;
  int ok = 1;
  if (!(bundle->entries[0].flags & kSpriteEntryInBundleFile)) {
    for (uint32_t i = 0; i < bundle->entryCount; ++i) ok &= LoadExternalSpriteEntry(&bundle->entries[i]);
    return ok;
  }
  int file = OriginalOpen(reinterpret_cast<const char*>(bundle->entries[0].path), kOpenBinary);
  if (file < 0) return 0;
  for (uint32_t i = 0; i < bundle->entryCount; ++i)
    if (bundle->entries[i].flags & kSpriteEntryUnloaded) ok &= LoadSpriteEntry(&bundle->entries[i], file);
  OriginalClose(file);
  return ok;
}

int RefillOriginalSpriteAtlasFromFile(OriginalSpriteEntry* entry) {
  int file = OriginalOpen(reinterpret_cast<const char*>(entry->path), kOpenBinary);
  if (file < 0) return 0;
  uint64_t at = uint64_t{entry->frameCount} * kFileSize_OriginalSpriteFrame;
  if (entry->flags & kSpriteEntryInBundleFile) at += entry->fileOffset;
  int ok = at <= INT32_MAX && OriginalSeek(file, static_cast<int32_t>(at), 0) >= 0 &&
           ReadOriginalSpriteAtlasRows(file, entry);
  OriginalClose(file);
  return ok;
}

int RestoreOriginalSpriteEntrySurface(OriginalSpriteEntry* entry) {
  if (entry == nullptr) return 0;
  if (entry->flags & kSpriteEntryRleBlob) return 1;
  if (entry->flags & kSpriteEntryUnloaded) return 0;
  auto* surface = static_cast<ShimSurface*>(entry->atlasSurface);
  if (surface == nullptr) return 0;
  EnterOriginalSurfaceLock();
  int ok = 0;
  if (surface->table->IsLost(surface) == DDERR_SURFACELOST) {
    surface->table->Restore(surface);
    ok = RefillOriginalSpriteAtlasFromFile(entry);
    if (ok) SetOriginalSpriteAtlasKey(entry);
  }
  LeaveOriginalSurfaceLock();
  return ok;
}

int RestoreOriginalSpriteBundleSurfaces(SpriteBundle* bundle) {
  if (bundle == nullptr || bundle->entries == nullptr) return 1;
  int ok = 1;
  for (uint32_t i = 0; i < bundle->entryCount; ++i) ok &= RestoreOriginalSpriteEntrySurface(&bundle->entries[i]);
  return ok;
}

int RestoreAllOriginalSpriteBundleSurfaces() {
  int ok = 1;
  SpriteBundle* bundle = g_spriteBundleHead;
  for (int32_t i = 0; i < g_spriteBundleCount && bundle != nullptr; ++i, bundle = bundle->next)
    ok &= RestoreOriginalSpriteBundleSurfaces(bundle);
  return ok;
}

int LoadOriginalSpriteDescriptorList(OriginalSpriteDescriptor* table, uint8_t loadNow) {
  int loaded = 0;
  for (OriginalSpriteDescriptor* row = table; row != nullptr && row->slot != nullptr; ++row) {
    *row->slot = LoadSpriteBundle(row->fileName, loadNow);
    if (*row->slot != nullptr) ++loaded;
  }
  return loaded;
}

void ReleaseOriginalSpriteDescriptorList(OriginalSpriteDescriptor* table) {
  for (OriginalSpriteDescriptor* row = table; row != nullptr && row->slot != nullptr; ++row)
    if (*row->slot != nullptr) ReleaseSpriteBundleHandle(row->slot);
}
