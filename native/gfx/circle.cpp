#include "gfx/circle.h"

#include <algorithm>

#include "gfx/display_context.h"

namespace {

struct Plot {
  uint8_t* pixels;
  int64_t pitch;
  int64_t left, top, right, bottom;
  uint8_t colour;
};

Plot PlotOf(const DDSURFACEDESC2* locked, const RECT* clip, uint8_t colour) {
  int64_t w = locked->dwWidth, h = locked->dwHeight;
  Plot p = {static_cast<uint8_t*>(locked->lpSurface), locked->lPitch, 0, 0, w - 1, h - 1, colour};
  if (clip != nullptr) {
    p.left = std::max<int64_t>(p.left, clip->left);
    p.top = std::max<int64_t>(p.top, clip->top);
    p.right = std::min<int64_t>(p.right, clip->right);
    p.bottom = std::min<int64_t>(p.bottom, clip->bottom);
  }
  return p;
}

// Points of one step in row order; false once a row lies below the clip,
// which ends the step.
bool PlotRows(const Plot& p, const int64_t (*points)[2], int count) {
  for (int i = 0; i < count; ++i) {
    int64_t x = points[i][0], y = points[i][1];
    if (y > p.bottom) return false;
    if (y >= p.top && x >= p.left && x <= p.right) p.pixels[y * p.pitch + x] = p.colour;
  }
  return true;
}

void Octants(const Plot& p, int64_t cx, int64_t cy, int64_t x, int64_t y) {
  const int64_t points[8][2] = {{cx - x, cy - y}, {cx + x, cy - y}, {cx - y, cy - x}, {cx + y, cy - x},
                                {cx - y, cy + x}, {cx + y, cy + x}, {cx - x, cy + y}, {cx + x, cy + y}};
  PlotRows(p, points, 8);
}

void Circle(const Plot& p, int64_t cx, int64_t cy, int64_t r) {
  if (p.pixels == nullptr) return;
  const int64_t axis[4][2] = {{cx, cy - r}, {cx - r, cy}, {cx + r, cy}, {cx, cy + r}};
  PlotRows(p, axis, 4);
  if (r <= 0) return;
  int64_t x = 0, y = r, d = 1 - r, dE = 3, dSE = 5 - 2 * r;
  do {
    if (d < 0) {
      d += dE;
      dSE += 2;
    } else {
      d += dSE;
      dSE += 4;
      --y;
    }
    dE += 2;
    ++x;
    Octants(p, cx, cy, x, y);
  } while (x < y);
}

}  // namespace

void DrawPaletteCircleOctants(const DDSURFACEDESC2* locked, const RECT* clip, int32_t cx, int32_t cy, int32_t x,
                              int32_t y, uint8_t colour) {
  if (locked == nullptr || locked->lpSurface == nullptr) return;
  Octants(PlotOf(locked, clip, colour), cx, cy, x, y);
}

void DrawPaletteCircleToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip, int32_t cx, int32_t cy,
                                     int32_t radius, uint8_t colour) {
  if (locked == nullptr) return;
  Circle(PlotOf(locked, clip, colour), cx, cy, radius);
}

void DrawPaletteCircleOutline(ShimSurface* surface, const RECT* clip, int32_t cx, int32_t cy, int32_t radius,
                              uint8_t colour) {
  if (surface == nullptr) return;
  EnterOriginalSurfaceLock();
  DDSURFACEDESC2 d{};
  d.dwSize = kSurfaceDescSize;
  // Wait, write-only.
  if (surface->table->Lock(surface, nullptr, &d, 0x21, nullptr) == S_OK) {
    DrawPaletteCircleToLockedBuffer(&d, clip, cx, cy, radius, colour);
    surface->table->Unlock(surface, nullptr);
  }
  LeaveOriginalSurfaceLock();
}
