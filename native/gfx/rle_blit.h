// The sprite-frame blitters: RLE frames drawn, composited through the
// 256 x 256 blend table or mask-filled into an 8-bit destination at a point,
// clipped to an inclusive rectangle, in four mirror modes (forward, x, y,
// both); atlas frames are block-transferred by the surface draws.
//
// Three layers per operation: a surface front end (locks the surface inside
// the surface lock), a locked-buffer variant (the caller locked it) and a
// core that runs on the blit state of gfx/image.def. Direct core callers set
// the whole state, skip flag 0, while holding the surface lock.
//
// A pixel is written only where it lies inside the clip rectangle, the
// frame's own width x height rectangle and the destination's size (where
// known): a damaged stream can never write past any of them.
#pragma once

#include <cstdint>

#include "gfx/rle_core.h"
#include "platform/ddraw_types.h"
#include "runtime/records.h"

void DrawSpriteFrameToDirectDrawSurface(ShimSurface* surface, const RECT* clip, const OriginalSpriteFrame* frame,
                                        int32_t x, int32_t y);
void DrawSpriteFrameReverseXToDirectDrawSurface(ShimSurface* surface, const RECT* clip,
                                                const OriginalSpriteFrame* frame, int32_t x, int32_t y);
void DrawSpriteFrameReverseYToDirectDrawSurface(ShimSurface* surface, const RECT* clip,
                                                const OriginalSpriteFrame* frame, int32_t x, int32_t y);
void DrawSpriteFrameReverseXYToDirectDrawSurface(ShimSurface* surface, const RECT* clip,
                                                 const OriginalSpriteFrame* frame, int32_t x, int32_t y);

void DrawRleFrameToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip, const OriginalSpriteFrame* frame,
                                int32_t x, int32_t y);
void DrawRleFrameReverseXToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip,
                                        const OriginalSpriteFrame* frame, int32_t x, int32_t y);
void DrawRleFrameReverseYToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip,
                                        const OriginalSpriteFrame* frame, int32_t x, int32_t y);
void DrawRleFrameReverseXYToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip,
                                         const OriginalSpriteFrame* frame, int32_t x, int32_t y);

void DrawRleForwardXYCore();
void DrawRleReverseXCore();
void DrawRleReverseYCore();
void DrawRleReverseXYCore();

// The forward composite writes table[source x 256 + destination], the
// mirrored ones table[destination x 256 + source]. A null table draws nothing.
void CompositeRleForwardXYToDirectDrawSurface(ShimSurface* surface, const RECT* clip,
                                              const OriginalSpriteFrame* frame, int32_t x, int32_t y,
                                              const uint8_t* table);
void CompositeRleReverseXToSurface(ShimSurface* surface, const RECT* clip, const OriginalSpriteFrame* frame,
                                   int32_t x, int32_t y, const uint8_t* table);
void CompositeRleReverseYToSurface(ShimSurface* surface, const RECT* clip, const OriginalSpriteFrame* frame,
                                   int32_t x, int32_t y, const uint8_t* table);
void CompositeRleReverseXYToSurface(ShimSurface* surface, const RECT* clip, const OriginalSpriteFrame* frame,
                                    int32_t x, int32_t y, const uint8_t* table);

void CompositeRleFrameToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip,
                                     const OriginalSpriteFrame* frame, int32_t x, int32_t y, const uint8_t* table);
// The mirrored locked-buffer composites work from their arguments alone.
void CompositeRleReverseXToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip,
                                        const OriginalSpriteFrame* frame, int32_t x, int32_t y,
                                        const uint8_t* table);
void CompositeRleReverseYToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip,
                                        const OriginalSpriteFrame* frame, int32_t x, int32_t y,
                                        const uint8_t* table);
void CompositeRleReverseXYToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip,
                                         const OriginalSpriteFrame* frame, int32_t x, int32_t y,
                                         const uint8_t* table);

void CompositeRleForwardXYCore();

void FillSpriteFrameMaskToDirectDrawSurface(ShimSurface* surface, const RECT* clip, const OriginalSpriteFrame* frame,
                                            int32_t x, int32_t y, uint8_t index);
void FillRleFrameMaskToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip, const OriginalSpriteFrame* frame,
                                    int32_t x, int32_t y, uint8_t index);
void FillRleFrameMaskCore();

// The frame's shape in one colour through the table: each covered pixel d
// becomes table[colour x 256 + d]; the frame's own values are not read.
void CompositeRleMaskToSurface(ShimSurface* surface, const RECT* clip, const OriginalSpriteFrame* frame, int32_t x,
                               int32_t y, uint8_t colour, const uint8_t* table);
void CompositeRleMaskToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip,
                                    const OriginalSpriteFrame* frame, int32_t x, int32_t y, uint8_t colour,
                                    const uint8_t* table);
