// The fleet bars (controls 90-94) and the wind arrows over the map.
#include "entity/heading.h"
#include "entity/image_vars.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/shadow_draw.h"
#include "gfx/ui_root_types.h"
#include "screens/sea/caribbean_map_handler.h"
#include "screens/sea/caribbean_map_scene.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "ships/fleet.h"
#include "ships/ship.h"
#include "world/wind.h"

namespace {

constexpr int32_t kCrewBar = 4;
// The commodity behind each supply bar: food, rum, fruit, livestock.
constexpr uint32_t kBarCommodity[4] = {0, 1, 5, 6};
constexpr float kNeedUnits = 1.0f / 2048.0f;
constexpr uint32_t kArrowsPerRow = 10;
constexpr uint32_t kMirrorX = 0x1, kMirrorY = 0x2;
constexpr DWORD kLockWaitNoSystemLock = 0x801;
constexpr int32_t kWorldWidth = 245760000, kWorldHeight = 163840000;
constexpr int32_t kSampleStart = 8388608, kSampleStep = 16777216, kScreenStep = 49, kScreenInset = 24;
constexpr int32_t kZoomedSampleHalf = 4194304, kZoomedSampleStep = 8388608, kZoomedStepX = 53, kZoomedStepY = 54;
constexpr uint32_t kZoomedSampleMask = ~0x7fffffu;

void DrawBar(const RECT* clip, const RECT& r, uint32_t height, uint32_t entry, uint32_t frame) {
  RECT narrowed = *clip;
  narrowed.top = narrowed.bottom - static_cast<LONG>(height);
  if (const OriginalSpriteFrame* f = OriginalMapSpriteFrame(entry, frame))
    ShadowDrawSpriteFrameToDirectDrawSurface(g_backBufferSurface, &narrowed, f, r.left, r.top);
}

template <typename Sum>
double FleetSum(Sum sum) {
  double total = 0;
  if (OriginalShip* flagship = OriginalPrimaryShip())
    ForEachOriginalShipOfFleet(flagship, [&](OriginalShip* s) { total += sum(s); });
  return total;
}

void DrawArrow(const DDSURFACEDESC2* locked, const RECT* clip, int32_t wx, int32_t wy, int32_t sx, int32_t sy) {
  uint8_t heading = 0, strength = 0;
  SampleOriginalWindAtWorld(wx, wy, &heading, &strength);
  uint32_t s = strength / 16u;
  if (s == 0) return;
  WindArrow arrow = OriginalWindArrowFor(QuantizeOriginalHeading(heading, 16), s);
  const OriginalSpriteFrame* f = OriginalMapSpriteFrame(kWindArrowEntry, arrow.frame);
  if (f == nullptr) return;
  int32_t x = sx - static_cast<int32_t>(f->width) / 2, y = sy - static_cast<int32_t>(f->height) / 2;
  switch (arrow.mirror) {
    case 0: ShadowDrawRleFrameToLockedBuffer(locked, clip, f, x, y); return;
    case kMirrorX: ShadowDrawRleFrameReverseXToLockedBuffer(locked, clip, f, x, y); return;
    case kMirrorY: ShadowDrawRleFrameReverseYToLockedBuffer(locked, clip, f, x, y); return;
    default: ShadowDrawRleFrameReverseXYToLockedBuffer(locked, clip, f, x, y); return;
  }
}

void DrawArrows(const DDSURFACEDESC2* locked, const RECT* clip, const RECT& r) {
  if ((g_worldMapFlags & kWorldMapZoomed) == 0) {
    for (int32_t row = 0, wy = kSampleStart; wy < kWorldHeight; ++row, wy += kSampleStep)
      for (int32_t c = 0, wx = kSampleStart; wx < kWorldWidth; ++c, wx += kSampleStep)
        DrawArrow(locked, clip, wx, wy, r.left + kScreenInset + kScreenStep * c,
                  r.top + kScreenInset + kScreenStep * row);
    return;
  }
  int32_t wy = static_cast<int32_t>(static_cast<uint32_t>(g_cameraOriginY) & kZoomedSampleMask) + kZoomedSampleHalf;
  int32_t x0 = static_cast<int32_t>(static_cast<uint32_t>(g_cameraOriginX) & kZoomedSampleMask) + kZoomedSampleHalf;
  int32_t sy = wy / kZoomedMapScaleY - g_cameraOriginY / kZoomedMapScaleY + r.top;
  for (; sy < r.bottom + kZoomedStepY; wy += kZoomedSampleStep, sy += kZoomedStepY) {
    int32_t sx = x0 / kZoomedMapScaleX - g_cameraOriginX / kZoomedMapScaleX + r.left;
    for (int32_t wx = x0; sx < r.right + kZoomedStepX; wx += kZoomedSampleStep, sx += kZoomedStepX)
      DrawArrow(locked, clip, wx, wy, sx, sy);
  }
}

}  // namespace

WindArrow OriginalWindArrowFor(uint8_t d, uint32_t s) {
  // Mended: a strength past the row draws the row's last frame.
  if (s >= kArrowsPerRow) s = kArrowsPerRow - 1;
  if (d <= 4) return {d * kArrowsPerRow + s, 0};
  if (d <= 8) return {(8u - d) * kArrowsPerRow + s, kMirrorY};
  if (d <= 12) return {(d - 8u) * kArrowsPerRow + s, kMirrorX | kMirrorY};
  return {(16u - d) * kArrowsPerRow + s, kMirrorX};
}

void DrawOriginalCaribbeanFleetBar(OriginalControlNode* control, const RECT* clip, const RECT* rectangle) {
  int32_t k = control->id - kMapFirstBarControl;
  auto h = static_cast<uint32_t>(rectangle->bottom - rectangle->top);
  if (k == kCrewBar) {
    // Mended: nobody aboard at activation leaves the crew bar's scale 0: no bar.
    if (g_fleetBarMaxTotal == 0) return;
    double persons = FleetSum([](const OriginalShip* s) {
      return double(s->sailorCount) + s->gunnerCount + s->marineCount + s->officerCount + s->prisonerCount +
             s->passengerCount;
    });
    DrawBar(clip, *rectangle, static_cast<uint32_t>(h * persons / g_fleetBarMaxTotal), kCrewBarEntry, 0);
    return;
  }
  if (k < 0 || k > 3) return;
  uint32_t commodity = kBarCommodity[k];
  double stock = FleetSum([&](const OriginalShip* s) { return double(s->cargoAmounts[commodity]); });
  if (stock == 0) return;
  float need = g_fleetSupplyNeeds[k] * kNeedUnits;
  // Kept: the bar is not capped; more than the need draws past the control.
  uint32_t height = need == 0 ? h : static_cast<uint32_t>(h * stock / need);
  DrawBar(clip, *rectangle, height, kSupplyBarEntry, static_cast<uint32_t>(k));
}

void DrawOriginalCaribbeanEnvironmentOverlay(OriginalControlNode*, const RECT* clip, const RECT* rectangle) {
  ShimSurface* back = g_backBufferSurface;
  if (back == nullptr) return;
  EnterOriginalSurfaceLock();
  DDSURFACEDESC2 d{};
  d.dwSize = kSurfaceDescSize;
  if (back->table->Lock(back, nullptr, &d, kLockWaitNoSystemLock, nullptr) == S_OK) {
    DrawArrows(&d, clip, *rectangle);
    back->table->Unlock(back, nullptr);
  }
  LeaveOriginalSurfaceLock();
}
