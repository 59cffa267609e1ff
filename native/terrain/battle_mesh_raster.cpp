// The work pixels of the battle mesh: a node's tile shaded bilinearly over
// its four corner shades into its block, and entities stamped into them.
#include <cstring>

#include "entity/entity.h"
#include "gfx/animation_bundle.h"
#include "gfx/animation_draw.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/rle_blit.h"
#include "shell/image_vars.h"
#include "terrain/battle_mesh.h"
#include "terrain/image_vars.h"

namespace {

constexpr uint32_t kStampedClass = 12;
constexpr uint32_t kInstanceHoldsFrame = 0x10000;

// Four texels of the row shaded at s, s + step, ...; the first in the
// lowest byte.
uint32_t ShadeFour(const uint8_t* texels, const uint8_t* table, int32_t* s, int32_t step) {
  uint32_t out = 0;
  for (int32_t k = 0; k < 4; ++k) {
    out |= uint32_t{table[texels[k] * 256 + ((*s >> 8) & 255)]} << (8 * k);
    *s += step;
  }
  return out;
}

bool BlockInsideWork(int32_t x, int32_t y) {
  return x >= 0 && y >= 0 && x <= kTerrainWorkWidth - kTerrainTileWidth && y <= kTerrainWorkHeight - kTerrainTileRows;
}

void StampCels(const OriginalAnimationNode* step, const DDSURFACEDESC2* work, const RECT* clip, int32_t x,
               int32_t y) {
  if (step == nullptr || AnimationChildCount(step) <= 0) return;
  const auto* cel = static_cast<const OriginalAnimationNode*>(step->child);
  for (int32_t i = 0; cel != nullptr && i < AnimationChildCount(step); ++i, ++cel) {
    const OriginalSpriteFrame* frame = AnimationCelFrame(cel);
    if (frame == nullptr) continue;
    // Kept: the mirror bits are not applied; every cel is drawn forward.
    int32_t cx = x + static_cast<int32_t>(cel->x), cy = y + static_cast<int32_t>(cel->y);
    if ((cel->flags & kAnimationCelTranslucent) != 0)
      CompositeRleFrameToLockedBuffer(work, clip, frame, cx, cy,
                                      g_uiRenderContext != nullptr ? g_uiRenderContext->blendTable : nullptr);
    else
      DrawRleFrameToLockedBuffer(work, clip, frame, cx, cy);
  }
}

}  // namespace

const uint8_t* OriginalTerrainTileAt(int32_t x, int32_t y) {
  if (g_terrainTexturePixels == nullptr || x < 0 || y < 0) return nullptr;
  if (int64_t{x} + kTerrainTileWidth > g_terrainTextureWidth || int64_t{y} + kTerrainTileRows > g_terrainTextureHeight)
    return nullptr;
  return g_terrainTexturePixels + int64_t{y} * g_terrainTextureWidth + x;
}

// Shading runs from the NW shade toward the SW one along a work row (the
// node's y) and from the west edge toward the east one down the 64 rows.
void RasterizeOriginalTerrainCacheBlock() {
  const OriginalTerrainNode* n = g_terrainStripNode;
  // Mended: without work pixels, a fade table or a readable tile (or with
  // a block outside the work pixels) nothing is written.
  if (n == nullptr || g_terrainWorkPixels == nullptr || g_terrainShadeTable == nullptr || n->texturePixels == nullptr)
    return;
  if (!BlockInsideWork(g_terrainCacheX, g_terrainCacheY)) return;
  g_terrainRasterLeftLevel = n->shadeNW * 256;
  g_terrainRasterRightLevel = n->shadeSW * 256;
  g_terrainRasterLeftStep = (n->shadeNE * 256 - g_terrainRasterLeftLevel) >> 6;
  g_terrainRasterRightStep = (n->shadeSE * 256 - g_terrainRasterRightLevel) >> 6;
  g_terrainBlockTexturePitch = n->textureStride;
  uint8_t* to = g_terrainWorkPixels + g_terrainCacheY * kTerrainWorkWidth + g_terrainCacheX;
  const uint8_t* from = n->texturePixels;
  for (int32_t row = 0; row < kTerrainTileRows; ++row) {
    int32_t step = (g_terrainRasterRightLevel - g_terrainRasterLeftLevel) >> 5;
    int32_t s = g_terrainRasterLeftLevel;
    for (int32_t t = 0; t < kTerrainTileWidth; t += 4) {
      uint32_t four = ShadeFour(from + t, g_terrainShadeTable, &s, step);
      memcpy(to + t, &four, 4);
    }
    g_terrainRasterLeftLevel += g_terrainRasterLeftStep;
    g_terrainRasterRightLevel += g_terrainRasterRightStep;
    to += kTerrainWorkWidth;
    from += g_terrainBlockTexturePitch;
  }
}

void WorldToTerrainWorkCoordinates(int32_t x, int32_t y, int32_t* column, int32_t* row) {
  *column = ((y >> 4) - (g_cameraOriginY >> 4)) >> 1;
  *row = (x >> 4) - (g_cameraOriginX >> 4);
}

void StampOriginalEntityIntoTerrain(OriginalEntity* entity, const RECT* clip) {
  RECT all = {0, 0, kTerrainWorkWidth - 1, kTerrainWorkHeight - 1};
  RECT rect = clip != nullptr ? *clip : all;
  g_rleDrawClipRect[0] = rect.left, g_rleDrawClipRect[1] = rect.top;
  g_rleDrawClipRect[2] = rect.right, g_rleDrawClipRect[3] = rect.bottom;
  if (entity == nullptr || g_terrainWorkPixels == nullptr) return;
  // Mended: the work pixels' own size bounds every cel, whatever the
  // rectangle says.
  DDSURFACEDESC2 work{};
  work.dwSize = kSurfaceDescSize;
  work.dwWidth = kTerrainWorkWidth;
  work.dwHeight = kTerrainWorkHeight;
  work.lPitch = kTerrainWorkWidth;
  work.lpSurface = g_terrainWorkPixels;
  work.ddpfPixelFormat.dwRGBBitCount = 8;
  int32_t column = 0, row = 0;
  WorldToTerrainWorkCoordinates(EntityX(entity), EntityY(entity), &column, &row);
  if ((entity->animation.flags & kInstanceHoldsFrame) != 0) return;
  EnterOriginalSurfaceLock();
  StampCels(static_cast<const OriginalAnimationNode*>(entity->animation.stepNode), &work, &rect, column, row);
  LeaveOriginalSurfaceLock();
}

void StampOriginalTerrainEntities(const RECT* clip) {
  auto* entity = static_cast<OriginalEntity*>(g_entityClassSlots[kStampedClass].head);
  uint32_t count = g_entityClassSlots[kStampedClass].count;
  for (uint32_t n = 0; n < count && entity != nullptr; ++n) {
    StampOriginalEntityIntoTerrain(entity, clip);
    entity = static_cast<OriginalEntity*>(entity->classNext);
  }
}
