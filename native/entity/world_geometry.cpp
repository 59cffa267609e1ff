#include "entity/world_geometry.h"

#include "gfx/control_geometry.h"
#include "gfx/presentation_flags.h"
#include "entity/image_vars.h"
#include "gfx/image_vars.h"
#include "shell/image_vars.h"

namespace {

struct Scale {
  int32_t x, y;
};

// 0 for a view without world geometry.
int ViewScale(Scale* scale) {
  switch (g_activeViewId) {
    case kViewCaribbeanMap:
      // Atomic: the palette worker changes other bits of the flags.
      *scale = (__atomic_load_n(&g_presentationFlags, __ATOMIC_RELAXED) & kPresentationMapZoomed) != 0 ? Scale{kZoomedMapScaleX, kZoomedMapScaleY}
                                                                   : Scale{kMapScaleX, kMapScaleY};
      return 1;
    case kViewSailing:
      *scale = {kSailingScale, kSailingScale};
      return 1;
    case kViewBattle:
      *scale = {kBattleScaleX, kBattleScaleY};
      return 1;
    default:
      return 0;
  }
}

}  // namespace

RECT OriginalViewportRectangle() {
  RECT r{};
  ResolveOriginalControlRectangle(g_viewportNode, &r);
  return r;
}

void WorldToScreen(int32_t x, int32_t y, int32_t* sx, int32_t* sy) {
  Scale s;
  if (!ViewScale(&s)) return;
  RECT v = OriginalViewportRectangle();
  // Kept: point and origin are divided apart, each truncating toward zero.
  *sx = v.left + x / s.x - g_cameraOriginX / s.x;
  *sy = v.top + y / s.y - g_cameraOriginY / s.y;
}

void ScreenToWorld(int32_t sx, int32_t sy, int32_t* x, int32_t* y) {
  Scale s;
  if (!ViewScale(&s)) return;
  RECT v = OriginalViewportRectangle();
  bool unzoomedMap = g_activeViewId == kViewCaribbeanMap && (g_presentationFlags & kPresentationMapZoomed) == 0;
  *x = (unzoomedMap ? 0 : g_cameraOriginX) + (sx - v.left) * s.x;
  *y = (unzoomedMap ? 0 : g_cameraOriginY) + (sy - v.top) * s.y;
}

void OffsetOriginalPositionByHeading(int32_t x, int32_t y, uint8_t heading, int32_t distance, int32_t* outX,
                                     int32_t* outY) {
  const int32_t* sine = g_sinCosineTable;
  int64_t across = int64_t{sine[heading]} * distance >> 15;
  int64_t along = int64_t{distance} * sine[(heading + 64) & 255] >> 15;
  *outX = static_cast<int32_t>(x + across);
  *outY = static_cast<int32_t>(y - along);
}
