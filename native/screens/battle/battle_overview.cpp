#include "screens/battle/battle_overview.h"

#include "entity/entity.h"
#include "entity/image_vars.h"
#include "gfx/circle.h"
#include "gfx/display_context.h"
#include "gfx/fill.h"
#include "gfx/image_vars.h"
#include "gfx/line.h"
#include "gfx/rle_blit.h"
#include "gfx/shadow_draw.h"
#include "hires/shadow_battle.h"
#include "runtime/image_vars.h"
#include "shell/image_vars.h"
#include "shell/panel_controls.h"
#include "ships/image_vars.h"
#include "ships/ship.h"
#include "terrain/image_vars.h"
#include "town/image_vars.h"

namespace {

constexpr DWORD kLockWaitNoSystemLock = 0x801;
constexpr int32_t kCircleWorldRadius = 10240;
constexpr uint8_t kLastMarkedUnitType = 18;
constexpr uint8_t kButtonDragging = 0x10, kEdgeDragReleased = 0x40;
constexpr int32_t kSpeedMarkInset = 3, kSpeedMarkStep = 5;

// The map point of a world point inside the map window: the differences
// taken as unsigned numbers, so a point left of or above the origin wraps
// far outside.
bool MapPoint(const OriginalEntity* e, const RECT& r, int32_t* x, int32_t* y) {
  uint32_t scale = static_cast<uint32_t>(g_overviewScale);
  if (scale == 0) return false;
  uint32_t dx = e->x - static_cast<uint32_t>(g_overviewOriginX);
  uint32_t dy = e->y - static_cast<uint32_t>(g_overviewOriginY);
  uint32_t window = static_cast<uint32_t>(kOverviewWindow) * scale;
  if (dx >= window || dy >= window) return false;
  *x = r.left + static_cast<int32_t>(dx / scale);
  *y = r.top + static_cast<int32_t>(dy / scale);
  return true;
}

// Mended: a pixel is written only inside the clip and the locked buffer.
void PutPixel(const DDSURFACEDESC2& d, const RECT* clip, int32_t x, int32_t y, uint8_t colour) {
  if (clip != nullptr && (x < clip->left || x > clip->right || y < clip->top || y > clip->bottom)) return;
  if (x < 0 || y < 0 || static_cast<DWORD>(x) >= d.dwWidth || static_cast<DWORD>(y) >= d.dwHeight) return;
  static_cast<uint8_t*>(d.lpSurface)[static_cast<int64_t>(y) * d.lPitch + x] = colour;
}

uint8_t SideColour(const OriginalEntity* e) {
  return e->allegiance == kAllegiancePlayer ? kOverviewOwnColour : kOverviewOtherColour;
}

template <typename Visit>
void ForEachOfClass(uint32_t entityClass, Visit visit) {
  const OriginalEntityClassSlot& slot = g_entityClassSlots[entityClass];
  auto* e = static_cast<OriginalEntity*>(slot.head);
  for (uint32_t n = 0; e != nullptr && n < slot.count; ++n) {
    auto* next = static_cast<OriginalEntity*>(e->classNext);
    visit(e);
    if (next == slot.head) return;
    e = next;
  }
}

void DrawShips(const DDSURFACEDESC2& d, const RECT* clip, const RECT& r) {
  ForEachOfClass(kShipClass, [&](OriginalEntity* e) {
    int32_t x = 0, y = 0;
    if ((e->flags & kEntityInactive) != 0 || !MapPoint(e, r, &x, &y)) return;
    uint32_t frame = e->allegiance == kAllegiancePlayer ? kOverviewOwnFrame : kOverviewOtherFrame;
    if (const OriginalSpriteFrame* f = OriginalBundleSpriteFrame(g_battleSprites, kOverviewShipEntry, frame))
      DrawRleFrameToLockedBuffer(&d, clip, f, x - kOverviewMarkSize / 2, y - kOverviewMarkSize / 2);
  });
}

void DrawPoints(const DDSURFACEDESC2& d, const RECT* clip, const RECT& r) {
  ForEachOfClass(kClass14, [&](OriginalEntity* e) {
    int32_t x = 0, y = 0;
    if (MapPoint(e, r, &x, &y)) PutPixel(d, clip, x, y, SideColour(e));
  });
  ForEachOfClass(kUnitClass, [&](OriginalEntity* e) {
    const auto* unit = reinterpret_cast<const OriginalUnit*>(e);
    int32_t x = 0, y = 0;
    if ((e->flags & kEntityInactive) != 0 || unit->unitType > kLastMarkedUnitType || unit->inScene != 1 ||
        unit->insideBuilding != 0 || !MapPoint(e, r, &x, &y))
      return;
    PutPixel(d, clip, x, y, SideColour(e));
  });
}

void DrawBuildings(const DDSURFACEDESC2& d, const RECT* clip, const RECT& r) {
  ForEachOfClass(kBuildingClass, [&](OriginalEntity* e) {
    int32_t x = 0, y = 0;
    if (!MapPoint(e, r, &x, &y)) return;
    auto* building = reinterpret_cast<OriginalBuilding*>(e);
    DrawOriginalTownObjectPolygonOutlines(building, x, y, &d, clip);
  });
}

void DrawOverlay(const DDSURFACEDESC2& d, const RECT* clip, const RECT& r) {
  DrawShips(d, clip, r);
  DrawPoints(d, clip, r);
  DrawBuildings(d, clip, r);
  int32_t cx = (r.left + r.right + 1) / 2, cy = (r.top + r.bottom + 1) / 2;
  int32_t radius = g_overviewScale != 0 ? kCircleWorldRadius / g_overviewScale : 0;
  DrawPaletteCircleToLockedBuffer(&d, clip, cx, cy, radius, kCentreCircleColour);
  DrawPaletteCircleToLockedBuffer(&d, clip, cx - 1, cy - 1, radius, kCentreCircleLight);
}

void DrawDragRectangle(const RECT* clip, uint8_t colour) {
  ShimSurface* back = g_backBufferSurface;
  int32_t x0 = g_leftDragOriginX, y0 = g_leftDragOriginY, x1 = g_pointerPositionX, y1 = g_pointerPositionY;
  DrawOriginalSurfaceLine(back, clip, x0, y0, x1, y0, colour);
  DrawOriginalSurfaceLine(back, clip, x0, y1, x1, y1, colour);
  DrawOriginalSurfaceLine(back, clip, x0, y0, x0, y1, colour);
  DrawOriginalSurfaceLine(back, clip, x1, y0, x1, y1, colour);
}

void DrawSpeedMarks(const RECT* clip, const RECT& r) {
  if (g_gameSpeedLevel <= 1) return;
  const OriginalSpriteFrame* f = OriginalBundleSpriteFrame(g_battleSprites, kSpeedMarkEntry, 0);
  if (f == nullptr) return;
  int32_t x = r.left + kSpeedMarkInset;
  for (uint32_t n = g_gameSpeedLevel; n != 0; n >>= 1, x += kSpeedMarkStep)
    ShadowDrawSpriteFrameToDirectDrawSurface(g_backBufferSurface, clip, f, x, r.top + kSpeedMarkInset);
}

}  // namespace

void OriginalRenderBattleOverviewMap(OriginalControlNode*, const RECT* clip, const RECT* rectangle) {
  ShimSurface* back = g_backBufferSurface;
  auto* overview = static_cast<ShimSurface*>(g_overviewSurface);
  if (rectangle == nullptr || back == nullptr) return;
  EnterOriginalSurfaceLock();
  if (overview != nullptr)
    back->table->BltFast(back, static_cast<DWORD>(rectangle->left), static_cast<DWORD>(rectangle->top), overview,
                         nullptr, DDBLTFAST_WAIT);
  DDSURFACEDESC2 d{};
  d.dwSize = kSurfaceDescSize;
  if (back->table->Lock(back, nullptr, &d, kLockWaitNoSystemLock, nullptr) == S_OK) {
    DrawOverlay(d, clip, *rectangle);
    back->table->Unlock(back, nullptr);
  }
  LeaveOriginalSurfaceLock();
}

void RenderBattleViewportOverlay(OriginalControlNode*, const RECT* clip, const RECT* rectangle) {
  {
    TownSceneGuard guard;
    ShadowRenderBattleViewport(rectangle);
  }
  if (g_topmostUiRoot == g_currentUiRoot && g_battleTarget == nullptr) {
    if ((g_pointerButtons & kButtonDragging) != 0)
      DrawDragRectangle(clip, kDragColour);
    else if ((g_pointerEdges & kEdgeDragReleased) != 0)
      DrawDragRectangle(clip, kDragEndColour);
  }
  if (rectangle != nullptr) DrawSpeedMarks(clip, *rectangle);
}

void DrawOriginalBattleControl31Fill(OriginalControlNode*, const RECT* clip, const RECT* rectangle) {
  if (rectangle == nullptr) return;
  FillOriginalSurfaceRectangle(g_backBufferSurface, clip, rectangle->left, rectangle->top, rectangle->right,
                               rectangle->bottom, kControl31Colour);
}
