// Drawing the sailing view's sea area: the visible part of the cache, the
// sea sparkles, the queued entities and the ring around the near town.

#include "entity/entity.h"
#include "entity/world_geometry.h"
#include "extras/map_pins.h"
#include "gfx/circle.h"
#include "gfx/display_context.h"
#include "gfx/draw_state.h"
#include "gfx/image_vars.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/sailing_effects.h"
#include "shell/image_vars.h"
#include "shell/timestamp_counter.h"
#include "terrain/image_vars.h"
#include "world/image_vars.h"
#include "world/town_records.h"

uint8_t g_targetTownIndex = kNoTargetTown;

namespace {

constexpr DWORD kBackBufferLockFlags = 0x801;  // wait, no system lock
constexpr uint8_t kSparkleColours[kSparklePhaseCount] = {185, 200, 205, 202, 198, 193, 187, 180, 176};
// The cache starts one cell before the camera's cell.
constexpr int32_t kCacheMargin = 16;
constexpr int32_t kCellMask = 15;

// The camera in sailing pixels: 2,560 world units, as 512 x 5.
int32_t SailingPixel(int32_t world) { return (world >> 9) / 5; }

void CopyCache(const RECT* rectangle) {
  int32_t left = (SailingPixel(g_cameraOriginX) & kCellMask) + kCacheMargin;
  int32_t top = (SailingPixel(g_cameraOriginY) & kCellMask) + kCacheMargin;
  RECT from = {left, top, left + rectangle->right - rectangle->left + 1, top + rectangle->bottom - rectangle->top + 1};
  EnterOriginalSurfaceLock();
  ShimSurface* back = g_backBufferSurface;
  if (back != nullptr && g_sailingCacheSurface != nullptr)
    back->table->BltFast(back, static_cast<DWORD>(rectangle->left), static_cast<DWORD>(rectangle->top),
                         g_sailingCacheSurface, &from, DDBLTFAST_WAIT);
  LeaveOriginalSurfaceLock();
}

// Each of the four pixels moves right by one or not, by the counter's low bit.
void PaintSparkle(const DDSURFACEDESC2* back, int32_t x, int32_t y, uint8_t colour) {
  auto* bits = static_cast<uint8_t*>(back->lpSurface);
  for (int32_t k = 0; k < 4; ++k) {
    int32_t row = y + k / 2;
    int32_t column = x + static_cast<int32_t>(ReadOriginalTimestampCounterLow() & 1);
    bits[static_cast<int64_t>(row) * back->lPitch + column] = colour;
  }
}

void PaintSparkles(const DDSURFACEDESC2* back) {
  OriginalEntityClassSlot& effects = g_entityClassSlots[kEffectClass];
  auto* e = static_cast<OriginalEntity*>(effects.head);
  for (uint32_t i = 0; e != nullptr && i < effects.count; ++i, e = static_cast<OriginalEntity*>(e->classNext)) {
    if ((e->flags & kSailingSparkleFlag) == 0) continue;
    auto phase = static_cast<uint32_t>(reinterpret_cast<OriginalBuildingMarkerEffect*>(e)->lifetime);
    if (phase >= kSparklePhaseCount) continue;  // no colour beyond the last phase
    int32_t x = -1, y = -1;
    WorldToScreen(EntityX(e), EntityY(e), &x, &y);
    if (static_cast<uint32_t>(x) < back->dwWidth - 2 && static_cast<uint32_t>(y) < back->dwHeight - 2)
      PaintSparkle(back, x, y, kSparkleColours[phase]);
  }
}

void DrawSparkles() {
  EnterOriginalSurfaceLock();
  ShimSurface* back = g_backBufferSurface;
  DDSURFACEDESC2 locked{};
  locked.dwSize = kSurfaceDescSize;
  if (back != nullptr && back->table->Lock(back, nullptr, &locked, kBackBufferLockFlags, nullptr) == S_OK) {
    PaintSparkles(&locked);
    back->table->Unlock(back, nullptr);
  }
  LeaveOriginalSurfaceLock();
}

// The ring shows while the near town, not a fleet, is the selection.
void DrawTownRing() {
  uint8_t town = g_targetTownIndex;
  if (town == kNoTargetTown || town >= kTownCount) return;
  if (g_selectedNearbyIndex >= kNearbyEntitySlots || g_nearbyEntities[g_selectedNearbyIndex] != nullptr) return;
  const OriginalTownIconPosition& icon = g_townIconPositionsX[town];
  int32_t x = 0, y = 0;
  WorldToScreen(static_cast<int32_t>(icon.x), static_cast<int32_t>(icon.y), &x, &y);
  for (int32_t radius : kTownRingRadii)
    DrawPaletteCircleOutline(g_backBufferSurface, &g_drawClipRect, x, y, radius, kTownRingColour);
}

}  // namespace

void RenderSailingScene(OriginalControlNode*, const RECT* clip, const RECT* rectangle) {
  CopyCache(rectangle);
  DrawSparkles();
  MapPinsRenderQueuedEntitiesToBackbuffer(const_cast<RECT*>(clip));
  DrawTownRing();
}
