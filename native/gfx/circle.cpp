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

// The four mirror images of a traced point, rows top to bottom.
void Quadrants(const Plot& p, int64_t cx, int64_t cy, int64_t x, int64_t y) {
  const int64_t points[4][2] = {{cx - x, cy - y}, {cx + x, cy - y}, {cx - x, cy + y}, {cx + x, cy + y}};
  PlotRows(p, points, 4);
}

// Two-region midpoint ellipse, decision terms scaled by 4 to stay integral:
// x steps while the slope is shallower than 45 degrees, then y steps down
// to the centre row.
void Ellipse(const Plot& p, int64_t cx, int64_t cy, int64_t rx, int64_t ry) {
  if (p.pixels == nullptr) return;
  const int64_t ends[2][2] = {{cx, cy - ry}, {cx, cy + ry}};
  PlotRows(p, ends, 2);
  int64_t rx2 = rx * rx, ry2 = ry * ry, x = 0, y = ry, px = 0, py = 2 * rx2 * y;
  int64_t d = 4 * ry2 - 4 * rx2 * ry + rx2;
  while (px < py) {
    ++x;
    px += 2 * ry2;
    if (d < 0) {
      d += 4 * (ry2 + px);
    } else {
      --y;
      py -= 2 * rx2;
      d += 4 * (ry2 + px - py);
    }
    Quadrants(p, cx, cy, x, y);
  }
  d = ry2 * (2 * x + 1) * (2 * x + 1) + 4 * rx2 * (y - 1) * (y - 1) - 4 * rx2 * ry2;
  while (y > 0) {
    --y;
    py -= 2 * rx2;
    if (d > 0) {
      d += 4 * (rx2 - py);
    } else {
      ++x;
      px += 2 * ry2;
      d += 4 * (rx2 - py + px);
    }
    Quadrants(p, cx, cy, x, y);
  }
  // A flat ellipse can reach the centre row before x reaches the radius; the
  // centre row runs on to the side points.
  while (x < rx) {
    ++x;
    Quadrants(p, cx, cy, x, 0);
  }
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
  Ellipse(PlotOf(locked, clip, colour), cx, cy, radius, radius);
}

void DrawPaletteEllipseToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip, int32_t cx, int32_t cy,
                                      uint32_t radiusX, uint32_t radiusY, uint8_t colour) {
  if (locked == nullptr) return;
  Ellipse(PlotOf(locked, clip, colour), cx, cy, radiusX, radiusY);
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
