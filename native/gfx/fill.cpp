#include "gfx/fill.h"

#include <algorithm>
#include <cstring>

#include "gfx/display_context.h"

void FillOriginalSurfaceRectangle(ShimSurface* surface, const RECT* clip, int32_t left, int32_t top, int32_t right,
                                  int32_t bottom, uint8_t colour) {
  if (surface == nullptr) return;
  if (clip != nullptr) {
    left = std::max<int32_t>(left, clip->left);
    top = std::max<int32_t>(top, clip->top);
    right = std::min<int32_t>(right, clip->right);
    bottom = std::min<int32_t>(bottom, clip->bottom);
  }
  RECT rect = {left, top, static_cast<LONG>(std::min<int64_t>(int64_t{right} + 1, INT32_MAX)),
               static_cast<LONG>(std::min<int64_t>(int64_t{bottom} + 1, INT32_MAX))};
  DDBLTFX fx{};
  fx.dwSize = kBltFxSize;
  fx.dwFillColor = colour;
  EnterOriginalSurfaceLock();
  surface->table->Blt(surface, &rect, nullptr, nullptr, DDBLT_COLORFILL, &fx);
  LeaveOriginalSurfaceLock();
}

// A byte-wise head up to the first 4-byte-aligned address, the middle four
// pixels per 32-bit word, a byte-wise tail.
void CompositeOriginalRow(uint8_t* row, int64_t n, const uint8_t* blend) {
  int64_t i = 0;
  if (n >= 7) {
    int64_t head = static_cast<int64_t>((4 - (reinterpret_cast<uintptr_t>(row) & 3)) & 3);
    for (; i < head; ++i) row[i] = blend[row[i]];
    for (; i + 4 <= n; i += 4) {
      uint32_t word;
      memcpy(&word, row + i, 4);
      word = static_cast<uint32_t>(blend[word & 0xff]) | static_cast<uint32_t>(blend[(word >> 8) & 0xff]) << 8 |
             static_cast<uint32_t>(blend[(word >> 16) & 0xff]) << 16 | static_cast<uint32_t>(blend[word >> 24]) << 24;
      memcpy(row + i, &word, 4);
    }
  }
  for (; i < n; ++i) row[i] = blend[row[i]];
}

void CompositeOriginalSurfaceRectangle(ShimSurface* surface, const RECT* clip, int32_t left, int32_t top,
                                       int32_t right, int32_t bottom, uint8_t colour, const uint8_t* table) {
  if (surface == nullptr || table == nullptr) return;
  EnterOriginalSurfaceLock();
  DDSURFACEDESC2 d{};
  d.dwSize = kSurfaceDescSize;
  if (surface->table->Lock(surface, nullptr, &d, 0x801, nullptr) == S_OK) {
    int64_t l = std::max<int64_t>({left, clip != nullptr ? clip->left : 0, 0});
    int64_t t = std::max<int64_t>({top, clip != nullptr ? clip->top : 0, 0});
    int64_t r = std::min<int64_t>({right, clip != nullptr ? clip->right : INT32_MAX, int64_t{d.dwWidth} - 1});
    int64_t b = std::min<int64_t>({bottom, clip != nullptr ? clip->bottom : INT32_MAX, int64_t{d.dwHeight} - 1});
    auto* pixels = static_cast<uint8_t*>(d.lpSurface);
    for (int64_t y = t; r >= l && y <= b; ++y)
      CompositeOriginalRow(pixels + y * d.lPitch + l, r - l + 1, table + colour * 256);
    surface->table->Unlock(surface, nullptr);
  }
  LeaveOriginalSurfaceLock();
}
