#include "gfx/sprite_hit_test.h"

#include "gfx/display_context.h"

namespace {

constexpr DWORD kLockWaitReadOnly = 0x11;
constexpr uint8_t kRleEndFrame = 0;
constexpr uint8_t kRleEndRow = 128;

// Walks the stream to row y and through it; a stream that overruns the
// frame's width or height answers transparent rather than read on.
int HitRle(const uint8_t* stream, int32_t width, int32_t x, int32_t y) {
  int32_t row = 0;
  int32_t column = 0;
  for (;;) {
    uint8_t code = *stream++;
    if (code == kRleEndFrame) return 0;
    if (code == kRleEndRow) {
      if (row == y) return 0;
      ++row;
      column = 0;
      continue;
    }
    int32_t run = code < kRleEndRow ? code : code - kRleEndRow;
    if (row == y && x >= column && x < column + run) return code < kRleEndRow;
    column += run;
    if (code < kRleEndRow) stream += code;
    if (column > width) return 0;
  }
}

}  // namespace

int HitTestOriginalSpriteFrame(const OriginalSpriteFrame* frame, int32_t x, int32_t y) {
  if (frame == nullptr || x < 0 || y < 0) return 0;
  auto width = static_cast<int32_t>(frame->width);
  auto height = static_cast<int32_t>(frame->height);
  if (x >= width || y >= height) return 0;
  if (frame->ownerEntry != nullptr) {
    const auto* entry = static_cast<const OriginalSpriteEntry*>(frame->ownerEntry);
    auto left = static_cast<int32_t>(reinterpret_cast<uintptr_t>(frame->stream));
    auto top = static_cast<int32_t>(frame->top);
    uint8_t pixel = ReadOriginalSurfacePixel(static_cast<ShimSurface*>(entry->atlasSurface), left + x, top + y);
    return pixel != 0 && pixel != 255;
  }
  if (frame->stream == nullptr) return 0;
  return HitRle(static_cast<const uint8_t*>(frame->stream), width, x, y);
}

uint8_t ReadOriginalSurfacePixel(ShimSurface* surface, int32_t x, int32_t y) {
  if (surface == nullptr) return 0;
  EnterOriginalSurfaceLock();
  DDSURFACEDESC2 desc{};
  desc.dwSize = kSurfaceDescSize;
  uint8_t pixel = 0;
  if (surface->table->Lock(surface, nullptr, &desc, kLockWaitReadOnly, nullptr) == S_OK) {
    pixel = ReadOriginalLockedPixel(&desc, x, y);
    surface->table->Unlock(surface, nullptr);
  }
  LeaveOriginalSurfaceLock();
  return pixel;
}

uint8_t ReadOriginalLockedPixel(const DDSURFACEDESC2* locked, int32_t x, int32_t y) {
  if (static_cast<uint32_t>(x) >= locked->dwWidth || static_cast<uint32_t>(y) >= locked->dwHeight) return 0;
  return static_cast<const uint8_t*>(locked->lpSurface)[static_cast<int64_t>(y) * locked->lPitch + x];
}
