#include "entity/locked_draw.h"

#include <algorithm>
#include <cstring>

#include "gfx/circle.h"
#include "gfx/line.h"

namespace {

int BytesPerPixel(const DDSURFACEDESC2* s) {
  DWORD bits = s->ddpfPixelFormat.dwRGBBitCount;
  return bits == 8 || bits == 16 || bits == 32 ? static_cast<int>(bits / 8) : 0;
}

// Mended: the clip is cut to the surface as well, as the shared stepper
// does: a clip larger than the surface must not write beside it.
struct Span {
  int64_t first, last;
};

bool ClampSpan(int64_t a, int64_t b, int64_t low, int64_t high, int64_t size, Span* span) {
  if (a > b) std::swap(a, b);
  span->first = std::max({a, low, int64_t{0}});
  span->last = std::min({b, high, size - 1});
  return span->first <= span->last;
}

void Put(uint8_t* at, int bytes, uint32_t colour) {
  uint8_t v[4] = {static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8), static_cast<uint8_t>(colour >> 16),
                  static_cast<uint8_t>(colour >> 24)};
  memcpy(at, v, static_cast<size_t>(bytes));
}

void Column(const DDSURFACEDESC2* s, const RECT& c, int64_t x, int32_t y0, int32_t y1, uint32_t colour, int bytes) {
  Span rows;
  if (x < c.left || x > c.right || x < 0 || x >= s->dwWidth) return;
  if (!ClampSpan(y0, y1, c.top, c.bottom, s->dwHeight, &rows)) return;
  auto* base = static_cast<uint8_t*>(s->lpSurface) + x * bytes;
  for (int64_t y = rows.first; y <= rows.last; ++y) Put(base + y * s->lPitch, bytes, colour);
}

void Row(const DDSURFACEDESC2* s, const RECT& c, int64_t y, int32_t x0, int32_t x1, uint32_t colour, int bytes) {
  Span columns;
  if (y < c.top || y > c.bottom || y < 0 || y >= s->dwHeight) return;
  if (!ClampSpan(x0, x1, c.left, c.right, s->dwWidth, &columns)) return;
  auto* at = static_cast<uint8_t*>(s->lpSurface) + y * s->lPitch;
  if (bytes == 1) {
    memset(at + columns.first, static_cast<uint8_t>(colour), static_cast<size_t>(columns.last - columns.first + 1));
    return;
  }
  for (int64_t x = columns.first; x <= columns.last; ++x) Put(at + x * bytes, bytes, colour);
}

}  // namespace

void DrawOriginalLockedLine(const DDSURFACEDESC2* surface, const RECT* clip, int32_t x0, int32_t y0, int32_t x1,
                            int32_t y1, uint32_t colour) {
  int bytes = BytesPerPixel(surface);
  if (surface->lpSurface == nullptr || bytes == 0) return;
  if (x0 == x1) return Column(surface, *clip, x0, y0, y1, colour, bytes);
  if (y0 == y1) return Row(surface, *clip, y0, x0, x1, colour, bytes);
  if (bytes == 1) StepOriginalSurfaceLine(surface, clip, x0, y0, x1, y1, colour);
}

void DrawOriginalLockedEllipse(const DDSURFACEDESC2* surface, const RECT* clip, int32_t cx, int32_t cy,
                               uint32_t radiusX, uint32_t radiusY, uint8_t colour) {
  if (surface->lpSurface == nullptr || surface->ddpfPixelFormat.dwRGBBitCount != 8) return;
  DrawPaletteEllipseToLockedBuffer(surface, clip, cx, cy, radiusX, radiusY, colour);
}
