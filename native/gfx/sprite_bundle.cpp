// Sprite bundle files (".spb"), little-endian:
//   offset size     field
//   0      4        magic "SB00" (entries in files of their own) or "SB01" (entries inside)
//   4      4        entry count N
//   8      N x 152  entry records:
//     0 char[116] stored name (NUL-terminated, not trusted to be)
//     116 u32 fileOffset ("SB01": data offset from the file start)
//     120 u32 blobSize ("SB01" RLE entries: bytes of the frame blob)
//     124 u32 reserved; 128 u32 atlasSurface (0); 132 u32 frames (0)
//     136 u32 frameCount; 140 u32 flags (0x1 RLE blob, 0x4 unloaded, 0x40 in bundle file)
//     144 u32 atlasRowBytes; 148 u32 atlasRows
// Entry data, at fileOffset ("SB01") or from the start of the entry's own
// file ("SB00": the bundle path cut at its last "." plus the stored name):
//   frameCount x 28-byte frame records:
//     0 stream (RLE: offset from the blob start; atlas: left column)
//     4 top; 8 right; 12 bottom (inclusive); 16 width; 20 height; 24 ownerEntry (0)
//   then the RLE streams (RLE entries) or atlasRows rows of atlasRowBytes
//   pixels, top row first, unpadded (atlas entries).
// Every count, size and offset is checked against the file or blob length
// in 64-bit arithmetic before anything is allocated or read.
#include "gfx/sprite_bundle.h"

#include <cstring>

#include "gfx/image_vars.h"
#include "gfx/whole_file.h"
#include "runtime/arena.h"
#include "runtime/byte_reader.h"
#include "runtime/file_descriptors.h"
#include "runtime/file_entries.h"
#include "runtime/file_fault.h"

namespace {

// A stored name that climbs out of its directory stays unloadable.
bool ClimbsOut(const char* name) {
  const char* part = name;
  for (const char* at = name;; ++at) {
    if (*at == '/' || *at == '\\' || *at == 0) {
      if (at - part == 2 && part[0] == '.' && part[1] == '.') return true;
      if (*at == 0) return false;
      part = at + 1;
    }
  }
}

// Copies the header's entries into a zeroed native array; null for a
// header whose count the file cannot hold.
OriginalSpriteEntry* ReadEntries(int file, uint32_t count, bool* refused) {
  int32_t fileLength = GetOriginalFileLength(file);
  uint64_t length = fileLength > 0 ? static_cast<uint64_t>(fileLength) : 0;
  *refused = !RangeFits(kSpriteBundleHeaderSize, uint64_t{count} * kFileSize_OriginalSpriteEntry, length);
  if (*refused) return nullptr;
  uint64_t bytes = uint64_t{count} * sizeof(OriginalSpriteEntry);
  auto* entries = static_cast<OriginalSpriteEntry*>(OriginalAllocate(static_cast<uint32_t>(bytes)));
  if (entries == nullptr) return nullptr;
  memset(entries, 0, bytes);
  if (!ReadOriginalSpriteEntryRecords(file, entries, count)) {
    OriginalFree(entries);
    *refused = true;
    return nullptr;
  }
  return entries;
}

void PrepareEntries(SpriteBundle* bundle, const char* path, int ownFiles) {
  for (uint32_t i = 0; i < bundle->entryCount; ++i) {
    OriginalSpriteEntry* entry = &bundle->entries[i];
    char stored[kSpriteEntryPathSize + 1];
    memcpy(stored, entry->path, kSpriteEntryPathSize);
    stored[kSpriteEntryPathSize] = 0;
    BuildSpriteEntryPath(entry, path, stored, ownFiles);
    // The run-time fields are the loader's, whatever the file holds there.
    entry->atlasSurface = nullptr;
    entry->frames = nullptr;
    entry->flags |= kSpriteEntryUnloaded;
  }
}

}  // namespace

int BuildSpriteEntryPath(OriginalSpriteEntry* entry, const char* bundlePath, const char* storedName, int ownFile) {
  char* out = reinterpret_cast<char*>(entry->path);
  memset(out, 0, kSpriteEntryPathSize);
  size_t keep = strlen(bundlePath);
  size_t nameLength = 0;
  if (ownFile) {
    if (ClimbsOut(storedName)) return 0;
    if (const char* dot = strrchr(bundlePath, '.')) keep = static_cast<size_t>(dot - bundlePath);
    nameLength = strlen(storedName);
  }
  // The path and its terminator must fit the 116-byte field.
  if (keep + nameLength >= kSpriteEntryPathSize) return 0;
  memcpy(out, bundlePath, keep);
  memcpy(out + keep, storedName, nameLength);
  return 1;
}

int ReadOriginalSpriteEntryRecords(int file, OriginalSpriteEntry* entries, uint32_t count) {
  uint64_t bytes = uint64_t{count} * kFileSize_OriginalSpriteEntry;
  if (bytes > UINT32_MAX) return 0;
  auto* raw = static_cast<uint8_t*>(OriginalAllocate(static_cast<uint32_t>(bytes)));
  if (raw == nullptr) return 0;
  uint32_t got = ReadOriginalFully(file, raw, static_cast<uint32_t>(bytes));
  int ok = Unpack_OriginalSpriteEntryArray(entries, raw, count, got);
  OriginalFree(raw);
  return ok;
}

int ReadOriginalSpriteFrameRecords(int file, OriginalSpriteFrame* frames, uint32_t count) {
  uint64_t bytes = uint64_t{count} * kFileSize_OriginalSpriteFrame;
  if (bytes > UINT32_MAX) return 0;
  auto* raw = static_cast<uint8_t*>(OriginalAllocate(static_cast<uint32_t>(bytes)));
  if (raw == nullptr) return 0;
  uint32_t got = ReadOriginalFully(file, raw, static_cast<uint32_t>(bytes));
  int ok = Unpack_OriginalSpriteFrameArray(frames, raw, count, got);
  OriginalFree(raw);
  return ok;
}

SpriteBundle* LoadSpriteBundle(const char* path, uint8_t loadNow) {
  SpriteBundle* bundle = AllocateOriginalSpriteBundle();
  if (bundle == nullptr) return nullptr;
  int file = path != nullptr ? OriginalOpen(path, kOpenBinary) : -1;
  if (file < 0) {
    ReleaseSpriteBundle(bundle);
    return nullptr;
  }
  uint8_t header[kSpriteBundleHeaderSize];
  ByteReader r = ByteReaderOver(header, ReadOriginalFully(file, header, sizeof header));
  uint32_t magic = ByteReaderU32(&r);
  uint32_t count = ByteReaderU32(&r);
  bool known = ByteReaderOk(&r) && (magic == kSpriteBundleMagic00 || magic == kSpriteBundleMagic01);
  if (!ByteReaderOk(&r))
    LogFileFault("sprites", path, "refused: it is shorter than its %u-byte header", kSpriteBundleHeaderSize);
  else if (!known)
    LogFileFault("sprites", path, "refused: it is no sprite bundle (magic 0x%08x)", magic);
  // A header the file cannot hold gives an empty bundle, as another magic does.
  bool refused = !known;
  OriginalSpriteEntry* entries = known ? ReadEntries(file, count, &refused) : nullptr;
  if (known && refused)
    LogFileFault("sprites", path, "refused: its %u entries do not fit its %d bytes", count, GetOriginalFileLength(file));
  if (entries == nullptr && !refused) {
    ReleaseSpriteBundle(bundle);
    OriginalClose(file);
    return nullptr;
  }
  if (entries != nullptr) {
    bundle->entries = entries;
    bundle->entryCount = count;
    PrepareEntries(bundle, path, magic == kSpriteBundleMagic00);
    if (loadNow && magic == kSpriteBundleMagic00) LoadSpriteBundleEntries(bundle);
    if (loadNow && magic == kSpriteBundleMagic01)
      for (uint32_t i = 0; i < count; ++i) LoadSpriteEntry(&bundle->entries[i], file);
  }
  OriginalClose(file);
  return bundle;
}
