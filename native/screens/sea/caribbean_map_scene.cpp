// The map picture's draw callback (control 1000): picture and legend, wind,
// the fleet's track and planned route, the markers and entities, the hover,
// and the zoomed camera's clamps.
#include "screens/sea/caribbean_map_scene.h"

#include <algorithm>

#include "entity/action_tree.h"
#include "entity/entity.h"
#include "entity/image_vars.h"
#include "entity/world_geometry.h"
#include "extras/map_pins.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/line.h"
#include "gfx/shadow_draw.h"
#include "gfx/ui_root_window.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kLegendX = 66, kLegendY = 114;

// The unzoomed picture is the atlas of entry 18, copied whole.
void CopyMapPicture(const RECT& r) {
  const SpriteBundle* bundle = g_caribbeanMapSprites;
  ShimSurface* back = g_backBufferSurface;
  if (bundle == nullptr || kMapPictureEntry >= bundle->entryCount || back == nullptr) return;
  const OriginalSpriteEntry& e = bundle->entries[kMapPictureEntry];
  auto* atlas = static_cast<ShimSurface*>(e.atlasSurface);
  if (atlas == nullptr) return;
  RECT whole{0, 0, static_cast<LONG>(e.atlasRowBytes), static_cast<LONG>(e.atlasRows)};
  EnterOriginalSurfaceLock();
  back->table->BltFast(back, static_cast<DWORD>(r.left), static_cast<DWORD>(r.top), atlas, &whole, DDBLTFAST_WAIT);
  LeaveOriginalSurfaceLock();
}

void DrawFrame(const RECT* clip, uint32_t entry, uint32_t frame, int32_t x, int32_t y) {
  if (const OriginalSpriteFrame* f = OriginalMapSpriteFrame(entry, frame))
    ShadowDrawSpriteFrameToDirectDrawSurface(g_backBufferSurface, clip, f, x, y);
}

void DrawPicture(const RECT* clip, const RECT& r) {
  if ((g_worldMapFlags & kWorldMapZoomed) == 0) {
    g_cameraOriginX = g_cameraOriginY = 0;
    CopyMapPicture(r);
    if ((g_worldMapFlags & kWorldMapShowLegend) != 0)
      DrawFrame(clip, kLegendEntry, 0, r.left + kLegendX, r.top + kLegendY);
    return;
  }
  DrawFrame(clip, kZoomedPictureEntry, 0, g_mapDrawOffsetX, g_mapDrawOffsetY);
}

void Line(const RECT* clip, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour) {
  int32_t sx0 = 0, sy0 = 0, sx1 = 0, sy1 = 0;
  WorldToScreen(x0, y0, &sx0, &sy0);
  WorldToScreen(x1, y1, &sx1, &sy1);
  DrawOriginalSurfaceLine(g_backBufferSurface, clip, sx0, sy0, sx1, sy1, colour);
}

// As many lines as track points: newest to the flagship, then each older.
void DrawTrack(const RECT* clip, OriginalShip* flagship) {
  const OriginalEntityClassSlot& slot = g_entityClassSlots[kTrackPointClass];
  auto* point = static_cast<OriginalEntity*>(slot.head);
  if (point == nullptr) return;
  Line(clip, EntityX(point), EntityY(point), EntityX(&flagship->header), EntityY(&flagship->header), kMapTrackColour);
  for (uint32_t i = 1; i < slot.count; ++i) {
    auto* older = static_cast<OriginalEntity*>(point->classNext);
    if (older == nullptr || older == slot.head) return;
    Line(clip, EntityX(point), EntityY(point), EntityX(older), EntityY(older), kMapTrackColour);
    point = older;
  }
}

int32_t PointX(OriginalEntityActionNode* n) { return static_cast<int32_t>(*OriginalActionParameter(n, 0)); }
int32_t PointY(OriginalEntityActionNode* n) { return static_cast<int32_t>(*OriginalActionParameter(n, 1)); }

void DrawRoute(const RECT* clip, OriginalShip* flagship) {
  OriginalEntityActionNode* at = FindOriginalEntityActionByTag(&flagship->header.actionRoot, kKindPlayerRoute);
  if (at == nullptr) return;
  Line(clip, EntityX(&flagship->header), EntityY(&flagship->header), PointX(at), PointY(at), kMapRouteColour);
  // Bounded by the pool's size: a broken sibling ring cannot loop.
  for (int guard = 0; guard < 65536; ++guard) {
    auto* next = static_cast<OriginalEntityActionNode*>(at->siblingNext);
    if (next == nullptr || next == at) return;
    auto kind = static_cast<int32_t>(next->value);
    if (kind == kKindTownArrival || kind == kKindBase) return;
    Line(clip, PointX(at), PointY(at), PointX(next), PointY(next), kMapRouteColour);
    at = next;
  }
}

bool IsHighlighted(int32_t index) { return index == g_mapSelectedIndex; }
bool IsDestination(int32_t index) { return index == og_alias_g_shipDestinationTownIndex; }

void RaiseMarker(OriginalEntity* hovered, OriginalSceneryEntity* marker) {
  g_hoveredTownIndex = marker->markerIndex;
  ActivateOriginalControlRoot(g_townNameRoot, kPlaceBelowPointer);
  if ((marker->markerKind & kMarkerTreasure) != 0) {
    SetOriginalMapMarkerFrame(hovered, kTreasureMarkerEntry, 1);
  } else {
    int32_t i = marker->markerIndex;
    SetOriginalMapMarkerFrame(hovered, OriginalTownMarkerEntry(i), IsHighlighted(i) ? 2 : IsDestination(i) ? 3 : 1);
  }
  g_lastHoveredMarker = hovered;
}

void LowerLastMarker() {
  OriginalSceneryEntity* marker = OriginalMapMarkerOf(g_lastHoveredMarker, 0);
  if (marker != nullptr && (marker->header.flags & kEntityReleased) == 0) {
    int32_t i = marker->markerIndex;
    // Kept: lowered, town 9 takes entry 22 too; the next frame choice puts 46 back.
    if ((marker->markerKind & kMarkerTreasure) != 0)
      SetOriginalMapMarkerFrame(&marker->header, kTreasureMarkerEntry, 0);
    else
      SetOriginalMapMarkerFrame(&marker->header, kTownMarkerEntry, IsHighlighted(i) ? 2 : IsDestination(i) ? 3 : 0);
  }
  CloseOriginalControlRoot(g_townNameRoot);
}

void UpdateHover() {
  if (g_topmostUiRoot != g_currentUiRoot) g_hoveredEntity = nullptr;
  OriginalEntity* hovered = g_hoveredEntity;
  if (hovered == nullptr || (g_worldMapFlags & kWorldMapArrived) != 0) {
    LowerLastMarker();
    return;
  }
  OriginalSceneryEntity* marker = OriginalMapMarkerOf(hovered, kMarkerTown | kMarkerTreasure);
  if (marker != nullptr) RaiseMarker(hovered, marker);
}

int32_t Clamp(int32_t v, int32_t low, int32_t high) { return std::min(std::max(v, low), high); }

void FollowFlagship(const RECT& v, OriginalShip* flagship) {
  int32_t cx = EntityX(&flagship->header) - (v.right / 2) * kZoomedMapScaleX;
  int32_t cy = EntityY(&flagship->header) - (v.bottom / 2) * kZoomedMapScaleY;
  int32_t ox = -(cx / kZoomedMapScaleX - v.left), oy = -(cy / kZoomedMapScaleY - v.top);
  if (ox > 0) ox = 0, cx = v.left * kZoomedMapScaleX;
  if (ox < kSceneOffsetMinX) ox = kSceneOffsetMinX, cx = (v.left - kSceneOffsetMinX) * kZoomedMapScaleX;
  if (oy > 0) oy = 0, cy = v.top * kZoomedMapScaleY;
  if (oy < kSceneOffsetMinY) oy = kSceneOffsetMinY, cy = (v.top - kSceneOffsetMinY) * kZoomedMapScaleY;
  g_cameraOriginX = cx, g_cameraOriginY = cy;
  g_mapPanOffsetX = g_mapDrawOffsetX = ox;
  g_mapPanOffsetY = g_mapDrawOffsetY = oy;
}

void UpdateZoomedCamera(OriginalShip* flagship) {
  if ((g_worldMapFlags & kWorldMapZoomed) == 0) return;
  RECT v = OriginalViewportRectangle();
  if ((g_worldMapFlags & kWorldMapVoyage) != 0 && flagship != nullptr) {
    FollowFlagship(v, flagship);
    return;
  }
  int32_t ox = Clamp(-g_mapPanOffsetX, kSceneOffsetMinX, 0), oy = Clamp(-g_mapPanOffsetY, kSceneOffsetMinY, 0);
  g_cameraOriginX = (v.left - ox) * kZoomedMapScaleX;
  g_cameraOriginY = (v.top - oy) * kZoomedMapScaleY;
  g_mapDrawOffsetX = ox, g_mapDrawOffsetY = oy;
}

}  // namespace

void RenderCaribbeanMapScene(OriginalControlNode* control, const RECT* clip, const RECT* rectangle) {
  DrawPicture(clip, *rectangle);
  if ((g_worldMapFlags & kWorldMapShowWind) != 0) DrawOriginalCaribbeanEnvironmentOverlay(control, clip, rectangle);
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship != nullptr) {
    DrawTrack(clip, flagship);
    DrawRoute(clip, flagship);
  }
  UpdateOriginalCaribbeanMarkerFrames();
  MapPinsRenderQueuedEntitiesToBackbuffer(nullptr);
  UpdateHover();
  UpdateZoomedCamera(flagship);
}
