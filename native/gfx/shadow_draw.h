// The overlay renderer's draw wrappers. With the renderer off (always, in
// this edition) each one only calls the toolkit's own function with the
// same arguments. They belong to the overlay renderer but live beside the
// toolkit, which calls them on every draw (see gfx/README.md).
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"
#include "runtime/records.h"

void ShadowDrawSpriteFrameToDirectDrawSurface(ShimSurface* surface, const RECT* clip,
                                              const OriginalSpriteFrame* frame, int32_t x, int32_t y);
void ShadowDrawSpriteFrameReverseXToDirectDrawSurface(ShimSurface* surface, const RECT* clip,
                                                      const OriginalSpriteFrame* frame, int32_t x, int32_t y);
void ShadowDrawSpriteFrameReverseYToDirectDrawSurface(ShimSurface* surface, const RECT* clip,
                                                      const OriginalSpriteFrame* frame, int32_t x, int32_t y);
void ShadowDrawSpriteFrameReverseXYToDirectDrawSurface(ShimSurface* surface, const RECT* clip,
                                                       const OriginalSpriteFrame* frame, int32_t x, int32_t y);

void ShadowDrawRleFrameToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip,
                                      const OriginalSpriteFrame* frame, int32_t x, int32_t y);
void ShadowDrawRleFrameReverseXToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip,
                                              const OriginalSpriteFrame* frame, int32_t x, int32_t y);
void ShadowDrawRleFrameReverseYToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip,
                                              const OriginalSpriteFrame* frame, int32_t x, int32_t y);
void ShadowDrawRleFrameReverseXYToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip,
                                               const OriginalSpriteFrame* frame, int32_t x, int32_t y);

void ShadowDrawOriginalText(ShimSurface* surface, const RECT* clip, OriginalSpriteEntry* entry, int32_t x, int32_t y,
                            uint32_t flags, const char* text, const uint8_t* params, const uint8_t* blendTable,
                            const uint8_t* rowSpacing);
void ShadowCompositeOriginalSurfaceRectangle(ShimSurface* surface, const RECT* clip, int32_t left, int32_t top,
                                             int32_t right, int32_t bottom, uint8_t colour, const uint8_t* table);
