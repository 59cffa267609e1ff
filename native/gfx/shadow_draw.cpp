#include "gfx/shadow_draw.h"

#include "gfx/fill.h"
#include "gfx/rle_blit.h"
#include "gfx/text.h"

void ShadowDrawSpriteFrameToDirectDrawSurface(ShimSurface* surface, const RECT* clip,
                                              const OriginalSpriteFrame* frame, int32_t x, int32_t y) {
  DrawSpriteFrameToDirectDrawSurface(surface, clip, frame, x, y);
}
void ShadowDrawSpriteFrameReverseXToDirectDrawSurface(ShimSurface* surface, const RECT* clip,
                                                      const OriginalSpriteFrame* frame, int32_t x, int32_t y) {
  DrawSpriteFrameReverseXToDirectDrawSurface(surface, clip, frame, x, y);
}
void ShadowDrawSpriteFrameReverseYToDirectDrawSurface(ShimSurface* surface, const RECT* clip,
                                                      const OriginalSpriteFrame* frame, int32_t x, int32_t y) {
  DrawSpriteFrameReverseYToDirectDrawSurface(surface, clip, frame, x, y);
}
void ShadowDrawSpriteFrameReverseXYToDirectDrawSurface(ShimSurface* surface, const RECT* clip,
                                                       const OriginalSpriteFrame* frame, int32_t x, int32_t y) {
  DrawSpriteFrameReverseXYToDirectDrawSurface(surface, clip, frame, x, y);
}

void ShadowDrawRleFrameToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip,
                                      const OriginalSpriteFrame* frame, int32_t x, int32_t y) {
  DrawRleFrameToLockedBuffer(locked, clip, frame, x, y);
}
void ShadowDrawRleFrameReverseXToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip,
                                              const OriginalSpriteFrame* frame, int32_t x, int32_t y) {
  DrawRleFrameReverseXToLockedBuffer(locked, clip, frame, x, y);
}
void ShadowDrawRleFrameReverseYToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip,
                                              const OriginalSpriteFrame* frame, int32_t x, int32_t y) {
  DrawRleFrameReverseYToLockedBuffer(locked, clip, frame, x, y);
}
void ShadowDrawRleFrameReverseXYToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip,
                                               const OriginalSpriteFrame* frame, int32_t x, int32_t y) {
  DrawRleFrameReverseXYToLockedBuffer(locked, clip, frame, x, y);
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
