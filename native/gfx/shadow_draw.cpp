#include "gfx/shadow_draw.h"

#include "gfx/fill.h"
#include "gfx/rle_blit.h"
#include "gfx/text.h"
#include "platform/shadow.h"

namespace {

using SpriteDraw = void (*)(ShimSurface*, const RECT*, const OriginalSpriteFrame*, int32_t, int32_t);
using LockedDraw = void (*)(const DDSURFACEDESC2*, const RECT*, const OriginalSpriteFrame*, int32_t, int32_t);

// The renderer is told of the frame while the game draws it (a transfer
// from the frame's atlas is attributed to it), then of the finished draw.
void SpriteFrameDrawn(SpriteDraw draw, ShimSurface* surface, const RECT* clip, const OriginalSpriteFrame* frame,
                      int32_t x, int32_t y, int mirrorX, int mirrorY) {
  if (!ShadowEnabled()) {
    draw(surface, clip, frame, x, y);
    return;
  }
  const ShadowRendererOps& renderer = ShadowRenderer();
  RECT copy = clip != nullptr ? *clip : RECT{};
  if (renderer.countHook != nullptr) renderer.countHook(0, frame);
  if (renderer.setCurrentFrame != nullptr) renderer.setCurrentFrame(frame, mirrorX, mirrorY);
  draw(surface, clip, frame, x, y);
  if (renderer.setCurrentFrame != nullptr) renderer.setCurrentFrame(nullptr, 0, 0);
  if (renderer.spriteDrawn != nullptr)
    renderer.spriteDrawn(surface, frame, x, y, clip != nullptr ? &copy : nullptr, mirrorX, mirrorY);
}

// A locked buffer is a surface's memory or a buffer of the game's own.
void LockedFrameDrawn(LockedDraw draw, const DDSURFACEDESC2* locked, const RECT* clip, const OriginalSpriteFrame* frame,
                      int32_t x, int32_t y, int mirrorX, int mirrorY) {
  RECT copy = clip != nullptr ? *clip : RECT{};
  draw(locked, clip, frame, x, y);
  if (!ShadowEnabled() || locked == nullptr) return;
  const ShadowRendererOps& renderer = ShadowRenderer();
  ShimSurface* surface = renderer.surfaceForPixels != nullptr ? renderer.surfaceForPixels(locked->lpSurface) : nullptr;
  if (renderer.countHook != nullptr) renderer.countHook(surface != nullptr ? 1 : 2, frame);
  const RECT* reported = clip != nullptr ? &copy : nullptr;
  if (surface != nullptr && renderer.spriteDrawn != nullptr)
    renderer.spriteDrawn(surface, frame, x, y, reported, mirrorX, mirrorY);
  else if (surface == nullptr && renderer.spriteDrawnToMemory != nullptr)
    renderer.spriteDrawnToMemory(static_cast<uint8_t*>(locked->lpSurface), locked->lPitch, frame, x, y, reported,
                                 mirrorX, mirrorY);
}

}  // namespace

void ShadowDrawSpriteFrameToDirectDrawSurface(ShimSurface* surface, const RECT* clip,
                                              const OriginalSpriteFrame* frame, int32_t x, int32_t y) {
  SpriteFrameDrawn(DrawSpriteFrameToDirectDrawSurface, surface, clip, frame, x, y, 0, 0);
}
void ShadowDrawSpriteFrameReverseXToDirectDrawSurface(ShimSurface* surface, const RECT* clip,
                                                      const OriginalSpriteFrame* frame, int32_t x, int32_t y) {
  SpriteFrameDrawn(DrawSpriteFrameReverseXToDirectDrawSurface, surface, clip, frame, x, y, 1, 0);
}
void ShadowDrawSpriteFrameReverseYToDirectDrawSurface(ShimSurface* surface, const RECT* clip,
                                                      const OriginalSpriteFrame* frame, int32_t x, int32_t y) {
  SpriteFrameDrawn(DrawSpriteFrameReverseYToDirectDrawSurface, surface, clip, frame, x, y, 0, 1);
}
void ShadowDrawSpriteFrameReverseXYToDirectDrawSurface(ShimSurface* surface, const RECT* clip,
                                                       const OriginalSpriteFrame* frame, int32_t x, int32_t y) {
  SpriteFrameDrawn(DrawSpriteFrameReverseXYToDirectDrawSurface, surface, clip, frame, x, y, 1, 1);
}

void ShadowDrawRleFrameToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip,
                                      const OriginalSpriteFrame* frame, int32_t x, int32_t y) {
  LockedFrameDrawn(DrawRleFrameToLockedBuffer, locked, clip, frame, x, y, 0, 0);
}
void ShadowDrawRleFrameReverseXToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip,
                                              const OriginalSpriteFrame* frame, int32_t x, int32_t y) {
  LockedFrameDrawn(DrawRleFrameReverseXToLockedBuffer, locked, clip, frame, x, y, 1, 0);
}
void ShadowDrawRleFrameReverseYToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip,
                                              const OriginalSpriteFrame* frame, int32_t x, int32_t y) {
  LockedFrameDrawn(DrawRleFrameReverseYToLockedBuffer, locked, clip, frame, x, y, 0, 1);
}
void ShadowDrawRleFrameReverseXYToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip,
                                               const OriginalSpriteFrame* frame, int32_t x, int32_t y) {
  LockedFrameDrawn(DrawRleFrameReverseXYToLockedBuffer, locked, clip, frame, x, y, 1, 1);
}

void ShadowDrawOriginalText(ShimSurface* surface, const RECT* clip, OriginalSpriteEntry* entry, int32_t x, int32_t y,
                            uint32_t flags, const char* text, const uint8_t* params, const uint8_t* blendTable,
                            const uint8_t* rowSpacing) {
  DrawOriginalText(surface, clip, entry, x, y, flags, text, params, blendTable, rowSpacing);
}
void ShadowCompositeOriginalSurfaceRectangle(ShimSurface* surface, const RECT* clip, int32_t left, int32_t top,
                                             int32_t right, int32_t bottom, uint8_t colour, const uint8_t* table) {
  CompositeOriginalSurfaceRectangle(surface, clip, left, top, right, bottom, colour, table);
}
