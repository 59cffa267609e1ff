#include "gfx/line.h"

#include <algorithm>
#include <cstring>

#include "gfx/display_context.h"

namespace {

struct Clip {
  int64_t left, top, right, bottom;
};

Clip ClipOf(const RECT* clip, int64_t width, int64_t height) {
  if (clip == nullptr) return {0, 0, width - 1, height - 1};
  return {clip->left, clip->top, clip->right, clip->bottom};
}

void ColourFill(ShimSurface* surface, LONG left, LONG top, LONG right, LONG bottom, uint32_t colour) {
  RECT rect = {left, top, right, bottom};
  DDBLTFX fx{};
  fx.dwSize = kBltFxSize;
  fx.dwFillColor = colour;
  EnterOriginalSurfaceLock();
  surface->table->Blt(surface, &rect, nullptr, nullptr, DDBLT_COLORFILL, &fx);
  LeaveOriginalSurfaceLock();
}

// Both end points are drawn.
void VerticalLine(ShimSurface* surface, const Clip& c, int64_t x, int64_t y0, int64_t y1, uint32_t colour) {
  if (x < c.left || x > c.right) return;
  if (y0 > y1) std::swap(y0, y1);
  if (y1 < c.top || y0 > c.bottom) return;
  y0 = std::max(y0, c.top);
  y1 = std::min(y1, c.bottom);
  ColourFill(surface, static_cast<LONG>(x), static_cast<LONG>(y0), static_cast<LONG>(x + 1),
             static_cast<LONG>(y1 + 1), colour);
}

void HorizontalLine(ShimSurface* surface, const Clip& c, int64_t y, int64_t x0, int64_t x1, uint32_t colour) {
  if (y < c.top || y > c.bottom) return;
  if (x0 > x1) std::swap(x0, x1);
  if (x1 < c.left || x0 > c.right) return;
  x0 = std::max(x0, c.left);
  x1 = std::min(x1, c.right);
  ColourFill(surface, static_cast<LONG>(x0), static_cast<LONG>(y), static_cast<LONG>(x1 + 1),
             static_cast<LONG>(y + 1), colour);
}

void PutPixel(uint8_t* at, int bytes, uint32_t colour) {
  uint8_t v[4] = {static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8), static_cast<uint8_t>(colour >> 16),
                  static_cast<uint8_t>(colour >> 24)};
  memcpy(at, v, static_cast<size_t>(bytes));
}

int32_t Md(int64_t a, int64_t b, int64_t c) {
  return OriginalMulDiv(static_cast<int32_t>(a), static_cast<int32_t>(b), static_cast<int32_t>(c));
}

}  // namespace

int32_t OriginalMulDiv(int32_t a, int32_t b, int32_t c) {
  if (c == 0) return -1;
  int64_t p = static_cast<int64_t>(a) * b;
  int64_t q = p / c, r = p % c;
  if (2 * (r < 0 ? -r : r) >= (c < 0 ? -static_cast<int64_t>(c) : c)) q += ((p < 0) != (c < 0)) ? -1 : 1;
  return static_cast<int32_t>(q);
}

void StepOriginalSurfaceLine(const DDSURFACEDESC2* locked, const RECT* clip, int32_t ax0, int32_t ay0, int32_t ax1,
                             int32_t ay1, uint32_t colour) {
  int bits = static_cast<int>(locked->ddpfPixelFormat.dwRGBBitCount);
  if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return;
  Clip c = ClipOf(clip, locked->dwWidth, locked->dwHeight);
  int64_t x0 = ax0, y0 = ay0, x1 = ax1, y1 = ay1;
  if (x0 > x1) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  if (x0 > c.right || x1 < c.left) return;
  if ((y0 < c.top && y1 < c.top) || (y0 > c.bottom && y1 > c.bottom)) return;
  int64_t dx = x1 - x0, dy = y1 - y0;
  if (x0 < c.left) {
    int64_t ye = y0 + Md(c.left - x0, dy, dx);
    if (ye < c.top) {
      x0 += Md(c.top - y0, dx, dy), y0 = c.top;
    } else if (ye > c.bottom) {
      x0 += Md(c.bottom - y0, dx, dy), y0 = c.bottom;
    } else {
      x0 = c.left, y0 = ye;
    }
  } else if (y0 < c.top) {
    x0 += Md(c.top - y0, dx, dy), y0 = c.top;
  } else if (y0 > c.bottom) {
    x0 += Md(c.bottom - y0, dx, dy), y0 = c.bottom;
  }
  int64_t endY = y1, h = x1 - x0;
  int64_t edgeY = x1 > c.right ? y0 + Md(c.right - x0, dy, dx) : y1;
  if (edgeY < c.top) {
    endY = c.top, h = Md(c.top - y0, dx, dy);
  } else if (edgeY > c.bottom) {
    endY = c.bottom, h = Md(c.bottom - y0, dx, dy);
  } else {
    endY = edgeY, h = x1 > c.right ? c.right - x0 : x1 - x0;
  }
  int64_t v = endY > y0 ? endY - y0 : y0 - endY;
  if (h < 0) return;
  // Rounding at the edges must not carry a pixel outside the clip or the
  // surface: each one is checked before it is written.
  Clip inside = {std::max<int64_t>(c.left, 0), std::max<int64_t>(c.top, 0),
                 std::min<int64_t>(c.right, locked->dwWidth - 1), std::min<int64_t>(c.bottom, locked->dwHeight - 1)};
  auto* pixels = static_cast<uint8_t*>(locked->lpSurface);
  int bytes = bits / 8;
  int64_t px = x0, py = y0, rowStep = y0 < endY ? 1 : -1;
  auto plot = [&] {
    if (px >= inside.left && px <= inside.right && py >= inside.top && py <= inside.bottom)
      PutPixel(pixels + py * locked->lPitch + px * bytes, bytes, colour);
  };
  if (h >= v) {
    for (int64_t e = 2 * v - h, i = 0; i < h; ++i) {
      plot();
      ++px;
      if (e > 0) {
        e += 2 * v - 2 * h;
        py += rowStep;
      } else {
        e += 2 * v;
      }
    }
  } else {
    for (int64_t e = 2 * h - v, i = 0; i < v; ++i) {
      plot();
      if (e > 0) {
        ++px;
        e += 2 * h - 2 * v;
      } else {
        e += 2 * h;
      }
      py += rowStep;
    }
  }
}

void DrawOriginalSurfaceLine(ShimSurface* surface, const RECT* clip, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                             uint32_t colour) {
  if (surface == nullptr) return;
  Clip c = ClipOf(clip, surface->width, surface->height);
  if (x0 == x1) return VerticalLine(surface, c, x0, y0, y1, colour);
  if (y0 == y1) return HorizontalLine(surface, c, y0, x0, x1, colour);
  EnterOriginalSurfaceLock();
  DDSURFACEDESC2 d{};
  d.dwSize = kSurfaceDescSize;
  if (surface->table->Lock(surface, nullptr, &d, 0x1, nullptr) == S_OK) {
    StepOriginalSurfaceLine(&d, clip, x0, y0, x1, y1, colour);
    surface->table->Unlock(surface, nullptr);
  }
  LeaveOriginalSurfaceLock();
}
