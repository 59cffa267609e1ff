// The battle render: 28 terrain strips into the software frame buffer,
// each followed by the entities whose foot lies behind the next strip, then
// the visible 608 x 576 pixels copied into the back buffer.
#include <cstring>

#include "entity/entity.h"
#include "entity/entity_render.h"
#include "entity/entity_update.h"
#include "gfx/display_context.h"
#include "gfx/draw_state.h"
#include "gfx/image_vars.h"
#include "hires/shadow_battle.h"
#include "shell/image_vars.h"
#include "terrain/battle_render.h"
#include "terrain/image_vars.h"

namespace {

constexpr DWORD kLockWaitNoSystemLock = 0x801;
constexpr int32_t kStripWorldHeight = 1024;
constexpr int32_t kStripScreenStep = 8192;  // 32 pixels in 8.8 fixed point
constexpr uint32_t kStripWorkStep = 32;
constexpr int32_t kViewportControlId = 100;
constexpr uint8_t kProbeMark = 255;
constexpr uint32_t kChestKind = 20;

struct BattlePass {
  RECT viewport;
  uint8_t* probe;  // the pointer's pixel in the frame buffer, or null
  uint32_t nextBackground, nextInteractive;
  OriginalTerrainNode* coveredRow;  // the strip row under the pointer
  int32_t coveredScreenY, coveredWorldY;
};

void PointDrawSurfaceAtFrameBuffer() {
  g_drawSurfaceDesc = DDSURFACEDESC2{};
  g_drawSurfaceDesc.dwSize = kSurfaceDescSize;
  g_drawSurfaceDesc.dwWidth = kSoftwareFrameBufferWidth;
  g_drawSurfaceDesc.dwHeight = kSoftwareFrameBufferHeight;
  g_drawSurfaceDesc.lPitch = kSoftwareFrameBufferWidth;
  g_drawSurfaceDesc.lpSurface = g_softwareFrameBuffer;
  g_drawSurfaceDesc.ddpfPixelFormat.dwRGBBitCount = 8;
}

// Mended: a viewport rectangle larger than the frame buffer must not put
// the probe outside it.
uint8_t* PointerProbe(const RECT& v) {
  int64_t x = g_pointerPositionX, y = g_pointerPositionY;
  if (x < v.left || x > v.right || y < v.top || y > v.bottom) return nullptr;
  if (x - v.left >= kSoftwareFrameBufferWidth || y - v.top >= kSoftwareFrameBufferHeight) return nullptr;
  return g_softwareFrameBuffer + (y - v.top) * kSoftwareFrameBufferWidth + (x - v.left);
}

// Effects drawn over a ship hide it; of the town objects only the chest
// is picked.
void ApplyHoverRule(OriginalEntity* e) {
  switch (e->entityClass) {
    case 1:
    case 4:
    case 6:
    case 16:
      if ((e->flags & kEntityNotHoverable) == 0) g_hoveredEntity = e;
      return;
    case 7:
      if (reinterpret_cast<const OriginalClass7Entity*>(e)->kind == kChestKind) g_hoveredEntity = e;
      return;
    default:
      if ((e->flags & kEntityNotHoverable) == 0) g_hoveredEntity = nullptr;
  }
}

void DrawEntry(BattlePass& pass, const OriginalEntityDrawEntry& entry, bool hoverable) {
  OriginalEntity* e = entry.entity;
  uint8_t before = pass.probe != nullptr ? *pass.probe : 0;
  reinterpret_cast<OriginalEntityDrawCallback>(e->drawCallback)(e, entry.x - pass.viewport.left,
                                                                entry.y - pass.viewport.top);
  if (hoverable && pass.probe != nullptr && *pass.probe != before) ApplyHoverRule(e);
}

// An entry waits behind an earlier one whose key is not yet below the
// boundary: the queues are not sorted by depth key.
void DrawQueueUpTo(BattlePass& pass, const OriginalEntityDrawQueue& queue, uint32_t* next, bool hoverable, bool all,
                   uint32_t boundary) {
  while (*next < queue.count && (all || queue.entries[*next].entity->depthKey < boundary))
    DrawEntry(pass, queue.entries[(*next)++], hoverable);
}

void DrawEntitiesUpTo(BattlePass& pass, bool all, uint32_t boundary) {
  DrawQueueUpTo(pass, og_ext_g_backgroundDrawQueue, &pass.nextBackground, false, all, boundary);
  DrawQueueUpTo(pass, og_ext_g_interactiveDrawQueue, &pass.nextInteractive, true, all, boundary);
}

void RenderStrip(BattlePass& pass, OriginalTerrainNode* row, int strip, int32_t boundary) {
  g_terrainStripNode = row;
  g_terrainStripWork = g_terrainWorkPixels != nullptr ? g_terrainWorkPixels + strip * kStripWorkStep : nullptr;
  uint8_t saved = 0;
  if (pass.probe != nullptr) saved = *pass.probe, *pass.probe = kProbeMark;
  ShadowRenderOriginalTerrainStrip();
  if (pass.probe == nullptr) return;
  if (*pass.probe == kProbeMark) {
    *pass.probe = saved;
  } else {
    pass.coveredRow = row;
    pass.coveredScreenY = g_terrainStripYFixed8 >> 8;
    pass.coveredWorldY = boundary - kStripWorldHeight;
  }
}

// The world point of the terrain under the pointer, between the covering
// cell's upper and lower edges.
void LocatePointerOnTerrain(const BattlePass& pass) {
  int32_t c = ((g_cameraOriginX >> 4) & 63) - pass.viewport.left + g_pointerPositionX;
  OriginalTerrainNode* node = pass.coveredRow;
  for (int32_t i = 0; i < (c >> 6) && node != nullptr; ++i) node = node->right;
  if (node == nullptr) return;
  int32_t s = pass.coveredScreenY, f = c & 63;
  int32_t nw = node->heightNW >> 8, ne = node->heightNE >> 8, sw = node->heightSW >> 8, se = node->heightSE >> 8;
  int32_t upper = nw + s + (((ne - nw) * f) >> 6);
  int32_t lower = sw + s + 32 + (((se - sw) * f) >> 6);
  g_pointerTerrainWorldY =
      lower == upper
          ? pass.coveredWorldY
          : ((g_pointerPositionY - pass.viewport.top - upper) << 5) / (lower - upper) * 32 + pass.coveredWorldY;
  g_pointerTerrainWorldX = (g_pointerPositionX - pass.viewport.left) * 16 + g_cameraOriginX;
}

// Mended: rows and columns that would fall outside the back buffer are cut,
// whatever the viewport rectangle says.
void CopyViewportToBackBuffer(const RECT& v) {
  ShimSurface* surface = g_backBufferSurface;
  if (surface == nullptr) return;
  EnterOriginalSurfaceLock();
  DDSURFACEDESC2 d{};
  d.dwSize = kSurfaceDescSize;
  if (surface->table->Lock(surface, nullptr, &d, kLockWaitNoSystemLock, nullptr) == S_OK) {
    int64_t left = v.left, top = v.top, width = kBattleViewportWidth, height = kBattleViewportHeight;
    int64_t skipX = left < 0 ? -left : 0, skipY = top < 0 ? -top : 0;
    if (left + width > d.dwWidth) width = int64_t{d.dwWidth} - left;
    if (top + height > d.dwHeight) height = int64_t{d.dwHeight} - top;
    auto* to = static_cast<uint8_t*>(d.lpSurface);
    for (int64_t row = skipY; row < height && width > skipX; ++row)
      memcpy(to + (top + row) * d.lPitch + left + skipX,
             g_softwareFrameBuffer + (kBattleViewportFirstRow + row) * kSoftwareFrameBufferWidth + skipX,
             static_cast<size_t>(width - skipX));
    surface->table->Unlock(surface, nullptr);
  }
  LeaveOriginalSurfaceLock();
}

}  // namespace

void RenderBattleViewport(const RECT* viewport) {
  g_hoveredEntity = nullptr;
  if (viewport == nullptr || g_softwareFrameBuffer == nullptr) return;
  BattlePass pass = {*viewport, PointerProbe(*viewport), 0, 0, nullptr, 0, 0};
  auto boundary = static_cast<int32_t>(static_cast<uint32_t>(g_cameraOriginY) & ~1023u);
  // The first strip is the node row above the camera's, as the strip's y
  // and the work slices are laid out.
  OriginalTerrainNode* row = OriginalTerrainRecordAt_00479590(g_cameraOriginX, g_cameraOriginY);
  if (row != nullptr) row = row->up;
  PointDrawSurfaceAtFrameBuffer();
  g_terrainStripX = -((g_cameraOriginX >> 4) & 63);
  g_terrainStripYFixed8 = (-(g_cameraOriginY & 0x3e0) - kStripWorldHeight) * 8;
  for (int strip = 0; strip < kBattleStripCount; ++strip) {
    RenderStrip(pass, row, strip, boundary);
    if (row != nullptr) row = row->down;
    DrawEntitiesUpTo(pass, false, static_cast<uint32_t>(boundary));
    boundary += kStripWorldHeight;
    g_terrainStripYFixed8 += kStripScreenStep;
  }
  DrawEntitiesUpTo(pass, true, 0);
  if (pass.coveredRow != nullptr) LocatePointerOnTerrain(pass);
  CopyViewportToBackBuffer(pass.viewport);
  if (g_uiCurrentNode != nullptr && g_uiCurrentNode->id != kViewportControlId) g_hoveredEntity = nullptr;
}
