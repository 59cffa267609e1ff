// Sprite bundles (".spb"): lists of sprite entries, each a numbered set of
// frames, either RLE streams in one block or rectangles of an 8-bit atlas
// surface with colour key 255. Entries load now or on demand; every bundle
// is on one ring until released. The layout is described in sprite_bundle.cpp.
#pragma once

#include <cstdint>

#include "runtime/records.h"

constexpr uint32_t kSpriteBundleMagic00 = 0x30304253;  // "SB00"
constexpr uint32_t kSpriteBundleMagic01 = 0x31304253;  // "SB01"
constexpr uint32_t kSpriteBundleHeaderSize = 8;
constexpr uint32_t kSpriteEntryPathSize = 116;
constexpr uint32_t kSpriteFrameGrowth = sizeof(OriginalSpriteFrame) - kFileSize_OriginalSpriteFrame;

constexpr uint32_t kSpriteEntryRleBlob = 0x1;
constexpr uint32_t kSpriteEntryLoading = 0x2;
constexpr uint32_t kSpriteEntryUnloaded = 0x4;
constexpr uint32_t kSpriteEntryInBundleFile = 0x40;

struct SpriteBundle {
  SpriteBundle* next;
  SpriteBundle* prev;
  OriginalSpriteEntry* entries;
  uint32_t entryCount;
};

struct OriginalSpriteDescriptor {
  char fileName[128];
  SpriteBundle** slot;  // null ends the table
};

SpriteBundle* LoadSpriteBundle(const char* path, uint8_t loadNow);
SpriteBundle* AllocateOriginalSpriteBundle();
int ReadOriginalSpriteEntryRecords(int file, OriginalSpriteEntry* entries, uint32_t count);
int LoadSpriteEntry(OriginalSpriteEntry* entry, int file);
int LoadExternalSpriteEntry(OriginalSpriteEntry* entry);
int LoadSpriteBundleEntries(SpriteBundle* bundle);
int ReadOriginalSpriteFrameRecords(int file, OriginalSpriteFrame* frames, uint32_t count);
OriginalSpriteFrame* LoadOriginalSpriteFrameBlobFile(OriginalSpriteEntry* entry, uint32_t frameCount);
uint32_t OriginalSpriteFrameBlobDelta(uint32_t frameCount);
// The blob must have room for length + 12 x count bytes and hold count records.
void ExpandOriginalSpriteFrameBlob(void* blob, uint32_t length, uint32_t frameCount);
void ShiftOriginalSpriteFrameBlobStreams(OriginalSpriteFrame* frames, uint32_t frameCount);
void ReleaseSpriteEntry(OriginalSpriteEntry* entry);
void ReleaseSpriteBundleEntries(SpriteBundle* bundle);
void ReleaseSpriteBundle(SpriteBundle* bundle);
void ReleaseSpriteBundleHandle(SpriteBundle** slot);
void ReleaseOriginalSpriteDeviceResources();
int RestoreAllOriginalSpriteBundleSurfaces();
int RestoreOriginalSpriteBundleSurfaces(SpriteBundle* bundle);
int RestoreOriginalSpriteEntrySurface(OriginalSpriteEntry* entry);
int RefillOriginalSpriteAtlasFromFile(OriginalSpriteEntry* entry);
int ReadOriginalSpriteAtlasRows(int file, OriginalSpriteEntry* entry);
int LoadOriginalSpriteDescriptorList(OriginalSpriteDescriptor* table, uint8_t loadNow);
void ReleaseOriginalSpriteDescriptorList(OriginalSpriteDescriptor* table);

// Helpers of the bundle's files.
// The entry's path: "SB00" glues the stored name to the bundle path cut at
// its last "."; "SB01" uses the bundle path. 0 (path left empty) when it
// does not fit or the stored name climbs out of its directory.
int BuildSpriteEntryPath(OriginalSpriteEntry* entry, const char* bundlePath, const char* storedName, int ownFile);
// Creates, fills and keys the atlas surface from the open file; 0 on failure.
int BuildOriginalSpriteAtlas(OriginalSpriteEntry* entry, int file);
void SetOriginalSpriteAtlasKey(OriginalSpriteEntry* entry);
