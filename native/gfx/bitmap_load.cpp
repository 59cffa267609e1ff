// The two bitmap loaders over the shared header parser and decoders.
#include <cstring>

#include "gfx/bitmap.h"
#include "gfx/display_context.h"
#include "gfx/whole_file.h"
#include "runtime/arena.h"
#include "runtime/byte_reader.h"
#include "runtime/file_descriptors.h"
#include "runtime/file_entries.h"
#include "runtime/file_fault.h"

namespace {

constexpr uint32_t kHeadersSize = 54;

// Once per file: the first reason found is the one named.
void RefuseBitmap(const char* path, const char* reason) { LogFileFault("bitmap", path, "refused: %s", reason); }
constexpr uint32_t kScratchSpare = 16;
constexpr DWORD kBitmapSurfaceFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PIXELFORMAT;
constexpr DWORD kBitmapSurfaceCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
constexpr DWORD kLockWaitNoSysLock = 0x801;

DDSURFACEDESC2 BitmapSurfaceDesc(uint32_t width, uint32_t rows) {
  DDSURFACEDESC2 desc{};
  desc.dwSize = kSurfaceDescSize;
  desc.dwFlags = kBitmapSurfaceFlags;
  desc.ddsCaps.dwCaps = kBitmapSurfaceCaps;
  desc.ddpfPixelFormat.dwSize = kPixelFormatSize;
  desc.ddpfPixelFormat.dwFlags = DDPF_PALETTEINDEXED8 | DDPF_RGB;
  desc.ddpfPixelFormat.dwRGBBitCount = 8;
  desc.dwWidth = width;
  desc.dwHeight = rows;
  return desc;
}

// Fills a locked surface from the pixel data after the colour table.
void FillSurface(const uint8_t* pixels, uint64_t size, const BitmapInfo* info, const DDSURFACEDESC2* locked) {
  auto* out = static_cast<uint8_t*>(locked->lpSurface);
  uint64_t stride = static_cast<uint64_t>(locked->lPitch);
  if (info->compression == 1)
    DecodeBitmapRle8(pixels, size, info, out, stride);
  else if (info->compression == 0)
    CopyBitmapRows(pixels, size, info, info->width, out, stride);
}

// Creates, locks and fills the surface inside the surface lock.
int BuildSurface(const uint8_t* pixels, uint64_t size, const BitmapInfo* info, ShimSurface** slot) {
  DrawFace* device = OriginalGraphicsDevice();
  if (device == nullptr) return 0;
  DDSURFACEDESC2 desc = BitmapSurfaceDesc(info->width, info->rows);
  EnterOriginalSurfaceLock();
  int ok = device->table->CreateSurface(device, &desc, slot, nullptr) == S_OK && *slot != nullptr;
  DDSURFACEDESC2 locked{};
  locked.dwSize = kSurfaceDescSize;
  if (ok) ok = (*slot)->table->Lock(*slot, nullptr, &locked, kLockWaitNoSysLock, nullptr) == S_OK;
  if (ok) {
    FillSurface(pixels, size, info, &locked);
    (*slot)->table->Unlock(*slot, nullptr);
  }
  LeaveOriginalSurfaceLock();
  return ok;
}

}  // namespace

int Load8BitBmpSurface(const char* path, ShimSurface** slot, PALETTEENTRY* palette, int32_t* width, int32_t* height) {
  uint32_t size = 0;
  uint8_t* data = LoadWholeFile(path, &size);
  if (data == nullptr) return 0;
  BitmapInfo info{};
  int ok = ParseBitmapInfo(data, size, &info) && info.bitsPerPixel == 8;
  if (!ok) RefuseBitmap(path, "its header is not that of an 8-bit bitmap");
  // The colour table must be in the file, and so must every stored row of
  // an uncompressed picture.
  uint64_t tableBytes = 4ull * info.colours;
  ok = ok && RangeFits(kHeadersSize, tableBytes, size) && info.width <= INT32_MAX - 3;
  const uint8_t* pixels = data + (ok ? kHeadersSize + tableBytes : 0);
  uint64_t pixelBytes = ok ? size - kHeadersSize - tableBytes : 0;
  ok = ok && BitmapRowsFit(&info, pixelBytes);
  if (ok && info.compression == 0) {
    uint64_t stride = (info.width + 3ull) & ~3ull;
    ok = RangeFits(0, stride * (info.rows - 1) + info.width, pixelBytes);
  }
  if (!ok) RefuseBitmap(path, "its colours or rows run past its end");
  if (ok) {
    if (width != nullptr) *width = static_cast<int32_t>(info.width);
    if (height != nullptr) *height = static_cast<int32_t>(info.rows);
    ok = BuildSurface(pixels, pixelBytes, &info, slot);
  }
  if (ok && palette != nullptr) CopyBitmapPalette(data + kHeadersSize, info.colours, palette);
  OriginalFree(data);
  return ok;
}

namespace {

// The pixel bytes the header's sizes promise, refused (0) when they are
// negative or more than the file holds after the colour table.
int PixelByteCount(int descriptor, const BitmapInfo* info, uint32_t* count) {
  int32_t position = OriginalSeek(descriptor, 0, 1);
  int32_t length = GetOriginalFileLength(descriptor);
  if (position < 0 || length < position || info->fileSize < info->pixelOffset) return 0;
  *count = info->fileSize - info->pixelOffset;
  return *count <= static_cast<uint32_t>(length - position);
}

// Reads count bytes of pixel data into a zeroed scratch block with spare
// zero bytes.
uint8_t* ReadScratch(int descriptor, uint32_t count) {
  auto* scratch = static_cast<uint8_t*>(OriginalAllocate(count + kScratchSpare));
  if (scratch == nullptr) return nullptr;
  memset(scratch, 0, count + kScratchSpare);
  ReadOriginalFully(descriptor, scratch, count);
  return scratch;
}

uint8_t* AllocateRows(uint64_t rowBytes, uint32_t rows) {
  uint64_t total = rowBytes * rows;
  if (total > UINT32_MAX) return nullptr;
  auto* out = static_cast<uint8_t*>(OriginalAllocate(static_cast<uint32_t>(total)));
  if (out != nullptr) memset(out, 0, total);
  return out;
}

uint8_t* DecodeScratch(int descriptor, const BitmapInfo* info, uint32_t count, uint64_t rowBytes, uint8_t* out) {
  uint8_t* scratch = ReadScratch(descriptor, count);
  int ok = scratch != nullptr;
  if (ok && info->bitsPerPixel == 8 && info->compression == 1)
    DecodeBitmapRle8(scratch, count, info, out, rowBytes);
  else if (ok && (info->bitsPerPixel == 1 || info->compression == 0))
    ok = CopyBitmapRows(scratch, count, info, static_cast<uint32_t>(rowBytes), out, rowBytes);
  if (scratch != nullptr) OriginalFree(scratch);
  if (ok) return out;
  OriginalFree(out);
  return nullptr;
}

uint8_t* LoadPixelsFrom(int descriptor, const BitmapInfo* info, PALETTEENTRY* palette) {
  uint64_t tableBytes = 4ull * info->colours;
  uint64_t rowBytes = 0;
  if (info->bitsPerPixel == 1) {
    OriginalSeek(descriptor, static_cast<int32_t>(tableBytes), 1);
    rowBytes = (info->width + 31ull) / 32 * 4;
  } else if (info->bitsPerPixel == 8) {
    uint8_t table[1024];
    if (ReadOriginalFully(descriptor, table, static_cast<uint32_t>(tableBytes)) != tableBytes) return nullptr;
    if (palette != nullptr) CopyBitmapPalette(table, info->colours, palette);
    rowBytes = info->width;
  } else {
    return nullptr;
  }
  uint32_t count = 0;
  if (!PixelByteCount(descriptor, info, &count) || !BitmapRowsFit(info, count)) return nullptr;
  uint8_t* out = AllocateRows(rowBytes, info->rows);
  if (out == nullptr) return nullptr;
  return DecodeScratch(descriptor, info, count, rowBytes, out);
}

}  // namespace

uint8_t* LoadOriginalBitmapPixels(const char* path, PALETTEENTRY* palette, uint32_t* width, uint32_t* height) {
  int descriptor = OriginalOpen(path, kOpenBinary);
  if (descriptor < 0) return nullptr;
  uint8_t headers[kHeadersSize];
  BitmapInfo info{};
  uint8_t* out = nullptr;
  if (ReadOriginalFully(descriptor, headers, kHeadersSize) == kHeadersSize &&
      ParseBitmapInfo(headers, kHeadersSize, &info)) {
    if (width != nullptr) *width = info.width;
    if (height != nullptr) *height = info.rows;
    out = LoadPixelsFrom(descriptor, &info, palette);
    if (out == nullptr) RefuseBitmap(path, "its colours or pixels run past its end, or it has no 1 or 8 bits a pixel");
  } else {
    RefuseBitmap(path, "its header is not that of a bitmap");
  }
  OriginalClose(descriptor);
  return out;
}
