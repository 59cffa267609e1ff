// Loading one sprite entry: the RLE blob widened in place, or the atlas
// frames and their surface.
#include <cstring>

#include "gfx/display_context.h"
#include "gfx/rle_stream.h"
#include "gfx/sprite_bundle.h"
#include "gfx/whole_file.h"
#include "runtime/arena.h"
#include "runtime/byte_reader.h"
#include "runtime/file_descriptors.h"
#include "runtime/file_entries.h"
#include "runtime/file_fault.h"

namespace {

constexpr DWORD kLockWaitNoSysLock = 0x801;
constexpr uint8_t kAtlasKey = 255;

uint64_t FileLength(int file) {
  int32_t length = GetOriginalFileLength(file);
  return length > 0 ? static_cast<uint64_t>(length) : 0;
}

uint64_t RecordBytes(uint32_t count) { return uint64_t{count} * kFileSize_OriginalSpriteFrame; }

uint64_t AtlasBytes(const OriginalSpriteEntry* entry) { return uint64_t{entry->atlasRows} * entry->atlasRowBytes; }

// Names the entry's file (the bundle itself for bundled entries) once; 0.
int Damaged(const OriginalSpriteEntry* entry, const char* reason) {
  LogFileFault("sprites", reinterpret_cast<const char*>(entry->path), "refused: %s", reason);
  return 0;
}

// After the widening each stream is an offset from the block start; it must
// point inside the blob, and an RLE frame never has an owner.
int RebaseStreams(OriginalSpriteFrame* frames, uint32_t count, uint64_t blockLength) {
  for (uint32_t i = 0; i < count; ++i)
    if (reinterpret_cast<uintptr_t>(frames[i].stream) >= blockLength) return 0;
  for (uint32_t i = 0; i < count; ++i) {
    frames[i].stream = reinterpret_cast<uint8_t*>(frames) + reinterpret_cast<uintptr_t>(frames[i].stream);
    frames[i].ownerEntry = nullptr;
  }
  // A damaged stream would be read past its blob: such frames become empty.
  RleValidateFrames(frames, count, reinterpret_cast<const uint8_t*>(frames), blockLength);
  return 1;
}

// An "SB01" RLE entry: the blob must lie in the file and hold its records.
int LoadBundledRle(OriginalSpriteEntry* entry, int file) {
  uint32_t count = entry->frameCount;
  uint64_t block = uint64_t{entry->blobSize} + OriginalSpriteFrameBlobDelta(count);
  if (!RangeFits(entry->fileOffset, entry->blobSize, FileLength(file)) || entry->blobSize < RecordBytes(count) ||
      block > UINT32_MAX || uint64_t{count} * kSpriteFrameGrowth > UINT32_MAX)
    return Damaged(entry, "an entry's blob does not lie in the file or cannot hold its frames");
  auto* frames = static_cast<OriginalSpriteFrame*>(OriginalAllocate(static_cast<uint32_t>(block)));
  if (frames == nullptr) return 0;
  memset(frames, 0, block);
  entry->frames = frames;
  if (OriginalSeek(file, static_cast<int32_t>(entry->fileOffset), 0) < 0 ||
      ReadOriginalFully(file, frames, entry->blobSize) != entry->blobSize)
    return 0;
  ExpandOriginalSpriteFrameBlob(frames, entry->blobSize, count);
  ShiftOriginalSpriteFrameBlobStreams(frames, count);
  if (!RebaseStreams(frames, count, block)) return Damaged(entry, "a frame's stream lies outside its blob");
  entry->flags &= ~kSpriteEntryUnloaded;
  return 1;
}

int LoadOwnFileRle(OriginalSpriteEntry* entry) {
  OriginalSpriteFrame* frames = LoadOriginalSpriteFrameBlobFile(entry, entry->frameCount);
  if (frames == nullptr) return Damaged(entry, "it is missing or shorter than its frame records");
  entry->frames = frames;
  ShiftOriginalSpriteFrameBlobStreams(frames, entry->frameCount);
  if (!RebaseStreams(frames, entry->frameCount, OriginalAllocationSize(frames)))
    return Damaged(entry, "a frame's stream lies outside its blob");
  entry->flags &= ~kSpriteEntryUnloaded;
  return 1;
}

// Atlas frames at the file position; the frames and the pixels must be in the file.
int LoadAtlas(OriginalSpriteEntry* entry, int file, int always) {
  uint32_t count = entry->frameCount;
  int32_t at = OriginalSeek(file, 0, 1);
  if (at < 0 || !RangeFits(static_cast<uint64_t>(at), RecordBytes(count) + AtlasBytes(entry), FileLength(file)))
    return Damaged(entry, "an entry's frames and pixels run past its end");
  if (count > 0 || always) {
    uint64_t bytes = uint64_t{count} * sizeof(OriginalSpriteFrame);
    auto* frames = static_cast<OriginalSpriteFrame*>(OriginalAllocate(static_cast<uint32_t>(bytes)));
    if (frames == nullptr) return 0;
    memset(frames, 0, bytes);
    entry->frames = frames;
    if (!ReadOriginalSpriteFrameRecords(file, frames, count)) return 0;
    for (uint32_t i = 0; i < count; ++i) frames[i].ownerEntry = entry;
  }
  return BuildOriginalSpriteAtlas(entry, file);
}

int LoadBundled(OriginalSpriteEntry* entry, int file) {
  uint8_t header[kSpriteBundleHeaderSize];
  if (OriginalSeek(file, 0, 0) != 0 || ReadOriginalFully(file, header, sizeof header) != sizeof header) return 0;
  ByteReader r = ByteReaderOver(header, sizeof header);
  if (ByteReaderU32(&r) != kSpriteBundleMagic01) return 0;
  if (entry->flags & kSpriteEntryRleBlob) return LoadBundledRle(entry, file);
  if (OriginalSeek(file, static_cast<int32_t>(entry->fileOffset), 0) < 0) return 0;
  return LoadAtlas(entry, file, 0);
}

}  // namespace

int LoadSpriteEntry(OriginalSpriteEntry* entry, int file) {
  int ok;
  if (entry->flags & kSpriteEntryInBundleFile)
    ok = LoadBundled(entry, file);
  else if (entry->flags & kSpriteEntryRleBlob)
    ok = LoadOwnFileRle(entry);
  else
    ok = LoadAtlas(entry, file, 1);
  // A bad entry is left unloaded with nothing held, as a missing file leaves it.
  if (!ok) ReleaseSpriteEntry(entry);
  entry->flags &= ~kSpriteEntryLoading;
  return ok;
}

uint32_t OriginalSpriteFrameBlobDelta(uint32_t frameCount) { return frameCount * kSpriteFrameGrowth; }

void ExpandOriginalSpriteFrameBlob(void* blob, uint32_t length, uint32_t frameCount) {
  if (frameCount == 0) return;
  auto* bytes = static_cast<uint8_t*>(blob);
  uint64_t records = RecordBytes(frameCount);
  if (length < records) return;  // nothing to convert: the caller refuses such blobs
  memmove(bytes + records + OriginalSpriteFrameBlobDelta(frameCount), bytes + records, length - records);
  // Last to first, each record copied out before its wider frame lands on it.
  for (uint32_t i = frameCount; i-- > 0;) {
    uint8_t record[kFileSize_OriginalSpriteFrame];
    memcpy(record, bytes + uint64_t{i} * kFileSize_OriginalSpriteFrame, sizeof record);
    OriginalSpriteFrame frame;
    Unpack_OriginalSpriteFrame(&frame, record);
    memcpy(bytes + uint64_t{i} * sizeof(OriginalSpriteFrame), &frame, sizeof frame);
  }
}

void ShiftOriginalSpriteFrameBlobStreams(OriginalSpriteFrame* frames, uint32_t frameCount) {
  uintptr_t shift = OriginalSpriteFrameBlobDelta(frameCount);
  for (uint32_t i = 0; i < frameCount; ++i)
    frames[i].stream = reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(frames[i].stream) + shift);
}

OriginalSpriteFrame* LoadOriginalSpriteFrameBlobFile(OriginalSpriteEntry* entry, uint32_t frameCount) {
  uint32_t length = 0;
  uint8_t* data = LoadWholeFile(reinterpret_cast<const char*>(entry->path), &length);
  if (data == nullptr || frameCount == 0) return reinterpret_cast<OriginalSpriteFrame*>(data);
  uint64_t block = uint64_t{length} + OriginalSpriteFrameBlobDelta(frameCount);
  // A blob shorter than its frame records is no blob.
  auto* frames = length >= RecordBytes(frameCount) && block <= UINT32_MAX &&
                         uint64_t{frameCount} * kSpriteFrameGrowth <= UINT32_MAX
                     ? static_cast<uint8_t*>(OriginalAllocate(static_cast<uint32_t>(block)))
                     : nullptr;
  if (frames != nullptr) {
    memset(frames, 0, block);
    memcpy(frames, data, length);
    ExpandOriginalSpriteFrameBlob(frames, length, frameCount);
  }
  OriginalFree(data);
  return reinterpret_cast<OriginalSpriteFrame*>(frames);
}

int ReadOriginalSpriteAtlasRows(int file, OriginalSpriteEntry* entry) {
  ShimSurface* surface = static_cast<ShimSurface*>(entry->atlasSurface);
  if (surface == nullptr) return 0;
  EnterOriginalSurfaceLock();
  DDSURFACEDESC2 desc{};
  desc.dwSize = kSurfaceDescSize;
  int ok = surface->table->Lock(surface, nullptr, &desc, kLockWaitNoSysLock, nullptr) == S_OK;
  if (ok) {
    auto* row = static_cast<uint8_t*>(desc.lpSurface);
    for (uint32_t y = 0; y < entry->atlasRows; ++y, row += desc.lPitch)
      ReadOriginalFully(file, row, entry->atlasRowBytes);
    entry->flags &= ~kSpriteEntryUnloaded;
    surface->table->Unlock(surface, nullptr);
  }
  LeaveOriginalSurfaceLock();
  return ok;
}

void SetOriginalSpriteAtlasKey(OriginalSpriteEntry* entry) {
  ShimSurface* surface = static_cast<ShimSurface*>(entry->atlasSurface);
  uint8_t key = entry->frameCount > 0 ? kAtlasKey : 0;
  DDCOLORKEY colorKey{key, key};
  surface->table->SetColorKey(surface, DDCKEY_SRCBLT, &colorKey);
}

int BuildOriginalSpriteAtlas(OriginalSpriteEntry* entry, int file) {
  DrawFace* device = OriginalSpriteDevice();
  if (device == nullptr) return 0;
  DDSURFACEDESC2 desc{};
  desc.dwSize = kSurfaceDescSize;
  desc.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
  desc.dwHeight = entry->atlasRows;
  desc.dwWidth = entry->atlasRowBytes;
  desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
  EnterOriginalSurfaceLock();
  ShimSurface* surface = nullptr;
  int ok = device->table->CreateSurface(device, &desc, &surface, nullptr) == S_OK && surface != nullptr;
  entry->atlasSurface = surface;
  if (ok) ok = ReadOriginalSpriteAtlasRows(file, entry);
  if (ok) SetOriginalSpriteAtlasKey(entry);
  LeaveOriginalSurfaceLock();
  return ok;
}
