// The road from a game draw to painted art: after the game drew a sprite
// frame or a picture, the notification withdraws the overlay where 8-bit
// pixels changed behind its back, seeds the surface's plate once, blends
// the cached replacement (or button art) and refreshes the mirror. Art not
// yet cached is only prefetched; the draw stays 8-bit until the worker has
// it. Clips are inclusive rectangles of the destination; null is all of it.
#pragma once

#include <cstdint>

#include "hires/shadow_surfaces.h"
#include "platform/user_types.h"
#include "runtime/records.h"

struct ShimSurface;

// Button art for sprite frames, registered by the extensions above this
// room; unregistered there is none.
struct ShadowButtonArtOps {
  int (*find)(const char* path, uint32_t entry, uint32_t frame, uint32_t* width, uint32_t* height);
  const uint32_t* (*pixels)(int index, int scale, uint32_t* width, uint32_t* height);
};
void SetShadowButtonArt(const ShadowButtonArtOps& ops);

// Ordinary draws are traced one in this many, at most kShadowBlendTraceLimit lines.
constexpr uint32_t kShadowBlendTraceEvery = 500;
constexpr uint32_t kShadowBlendTraceLimit = 4000;

extern thread_local const OriginalSpriteFrame* t_currentFrame;
extern thread_local int t_currentMirrorX;
extern thread_local int t_currentMirrorY;
extern uint32_t g_blendCount;
extern uint32_t g_blendTraces;

// Whether this traced draw or transfer writes its line (trace level 2).
bool ShadowBlendSampled();

void ShadowSetCurrentFrame(const OriginalSpriteFrame* frame, int mirrorX, int mirrorY);
void ShadowSpriteDrawn(ShimSurface* surface, const OriginalSpriteFrame* frame, int32_t x, int32_t y, const RECT* clip,
                       int mirrorX, int mirrorY);
void ShadowSpriteDrawnToMemory(uint8_t* buffer, int32_t pitch, const OriginalSpriteFrame* frame, int32_t x, int32_t y,
                               const RECT* clip, int mirrorX, int mirrorY);
void ShadowImageDrawn(ShimSurface* surface, const uint32_t* pixels, uint32_t artWidth, uint32_t artHeight, int32_t x,
                      int32_t y, int32_t width, int32_t height, const RECT* clip);
// The body of both sprite notifications; the caller holds the lock.
void SpriteDrawnOn(ShadowSurfaceRecord* record, const OriginalSpriteFrame* frame, int32_t x, int32_t y,
                   const RECT* clip, int mirrorX, int mirrorY);
// Copies the surface's plate art over the whole overlay, once; the caller
// holds the lock.
void SeedPlate(ShadowSurfaceRecord* record);
