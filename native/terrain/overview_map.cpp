// The overview's image kept in step with the camera: redrawn whole when
// dirty or far moved, else scrolled through the spare surface with only
// the one or two exposed strips drawn, each pixel drawn given its noise.
#include "terrain/overview_map.h"

#include <cstdlib>
#include <utility>

#include "entity/image_vars.h"
#include "gfx/display_context.h"
#include "runtime/image_vars.h"
#include "runtime/random.h"
#include "shell/image_vars.h"
#include "terrain/image_vars.h"

namespace {

constexpr int32_t kLast = kOverviewPixels - 1;
constexpr int32_t kCentreX = 9536, kCentreY = 18368;
constexpr RECT kNone = {1, 1, 0, 0};  // an empty strip
constexpr DWORD kLockWait = 0x1;

ShimSurface*& Current() { return reinterpret_cast<ShimSurface*&>(g_overviewSurface); }
ShimSurface*& Spare() { return reinterpret_cast<ShimSurface*&>(g_overviewSpareSurface); }

// OriginalRand & 3 added to each pixel of the rectangles, row by row, the
// first rectangle first. A failed lock adds nothing.
void AddNoise(const RECT* rects, int32_t count) {
  ShimSurface* surface = Current();
  DDSURFACEDESC2 d{};
  d.dwSize = kSurfaceDescSize;
  if (surface->table->Lock(surface, nullptr, &d, kLockWait, nullptr) != S_OK) return;
  auto* pixels = static_cast<uint8_t*>(d.lpSurface);
  for (int32_t k = 0; k < count; ++k)
    for (int32_t y = rects[k].top; y <= rects[k].bottom; ++y)
      for (int32_t x = rects[k].left; x <= rects[k].right; ++x)
        pixels[y * d.lPitch + x] = static_cast<uint8_t>(pixels[y * d.lPitch + x] + (OriginalRand() & 3));
  surface->table->Unlock(surface, nullptr);
}

// The scroll of one case: the source rectangle of the current image (right
// and bottom exclusive), where it goes in the spare one, and the strips
// left to draw.
struct Scroll {
  RECT source;
  DWORD x, y;
  RECT first, second;
};

Scroll Plan(bool right, bool left, bool down, bool up, int32_t dx, int32_t dy) {
  const int32_t n = kOverviewPixels;
  LONG sl = right ? dx : 0, sr = left ? n - dx : n, st = down ? dy : 0, sb = up ? n - dy : n;
  Scroll s = {{sl, st, sr, sb}, static_cast<DWORD>(left ? dx : 0), static_cast<DWORD>(up ? dy : 0), kNone, kNone};
  RECT vertical = down ? RECT{0, n - dy, kLast, kLast} : RECT{0, 0, kLast, dy - 1};
  RECT horizontal = right ? RECT{n - dx, 0, kLast, kLast} : RECT{0, 0, dx - 1, kLast};
  // Beside a vertical strip the horizontal one stops short of it.
  if (down) horizontal.bottom = kLast - dy;
  if (up) horizontal.top = dy;
  if (down || up) {
    s.first = vertical;
    if (right || left) s.second = horizontal;
  } else {
    s.first = horizontal;
  }
  return s;
}

void ScrollImage(int32_t dx, int32_t dy) {
  bool right = g_overviewOriginX > g_previousOverviewX, left = g_overviewOriginX < g_previousOverviewX;
  bool down = g_overviewOriginY > g_previousOverviewY, up = g_overviewOriginY < g_previousOverviewY;
  Scroll s = Plan(right, left, down, up, dx, dy);
  Spare()->table->BltFast(Spare(), s.x, s.y, Current(), &s.source, DDBLTFAST_WAIT);
  std::swap(Current(), Spare());
  bool two = s.second.left <= s.second.right && s.second.top <= s.second.bottom;
  DrawOriginalTerrainOverview(&s.first, OriginalOverviewScaleIndex(), two ? &s.second : nullptr);
  const RECT strips[2] = {s.first, s.second};
  AddNoise(strips, 2);
}

int32_t Shift() { return OriginalOverviewScaleIndex() + 8; }

}  // namespace

void UpdateOriginalTerrainOverview() {
  if (Current() == nullptr || Spare() == nullptr) return;
  EnterOriginalSurfaceLock();
  int32_t scale = g_overviewScale;
  g_overviewOriginX = g_cameraOriginX - ((scale * kOverviewPixels - kCentreX) >> 1);
  g_overviewOriginY = g_cameraOriginY - ((scale * kOverviewPixels - kCentreY) >> 1);
  int32_t s = Shift();
  int32_t dx = std::abs((g_overviewOriginX >> s) - (g_previousOverviewX >> s));
  int32_t dy = std::abs((g_overviewOriginY >> s) - (g_previousOverviewY >> s));
  if (g_terrainOverviewDirty != 0 || dx > kOverviewPixels || dy > kOverviewPixels) {
    const RECT all = {0, 0, kLast, kLast};
    DrawOriginalTerrainOverview(&all, OriginalOverviewScaleIndex(), nullptr);
    AddNoise(&all, 1);
    g_terrainOverviewDirty = 0;
  } else if (dx == 0 && dy == 0) {
    LeaveOriginalSurfaceLock();
    return;
  } else {
    ScrollImage(dx, dy);
  }
  g_previousOverviewX = g_overviewOriginX;
  g_previousOverviewY = g_overviewOriginY;
  LeaveOriginalSurfaceLock();
}
