// The platform's surface operations seen by the renderer: block transfers
// carry art and overlays from surface to surface, colour fills withdraw
// the overlay, a loaded bitmap brings its full-size art, and the composition
// reads the base palette. The hooks return at once while the scale is 1.
#pragma once

#include <cstdint>

#include "hires/shadow_surfaces.h"

void ShadowPrefetchBltFastNow(void* destination, void* source, int32_t sourceLeft, int32_t sourceTop);
void ShadowBltFastNow(void* destination, uint32_t x, uint32_t y, void* source, int32_t left, int32_t top,
                      int32_t right, int32_t bottom, int keyed, uint32_t keyLow, uint32_t keyHigh);
void ShadowColorFillNow(void* surface, int32_t left, int32_t top, int32_t right, int32_t bottom);
void ShadowBitmapSurfaceLoaded(void* surface, const char* path);
// The game rasterised the rectangle itself; the caller holds the lock.
void ShadowRasterCaptured(void* surface, int32_t left, int32_t top, int32_t right, int32_t bottom);
// The renderer lock for callers outside the renderer, only while it is on.
void ShadowEnter();
void ShadowLeave();
uint8_t ShadowBasePalette(uint32_t* destination);
uint8_t ShadowBasePaletteUnlocked(uint32_t** out);

// BlendFrame, where the source's 8-bit pixel under each overlay pixel is
// outside the key range.
void BlendFrameKeyed(ShadowSurfaceRecord* record, const uint32_t* art, int32_t artWidth, int32_t artHeight, int32_t x,
                     int32_t y, int32_t clipX0, int32_t clipY0, int32_t clipX1, int32_t clipY1, int mirrorX,
                     int mirrorY, const uint8_t* sourcePixels, int32_t sourcePitch, int32_t destinationX,
                     int32_t destinationY, int32_t sourceLeft, int32_t sourceTop, uint32_t keyLow, uint32_t keyHigh);
// Carries the overlays of virtual surfaces into the record wherever their
// pixels are found in it; the caller holds the lock.
void TransferVirtuals(ShadowSurfaceRecord* record, const uint8_t* pixels, int32_t pitch);
