// What the DirectDraw objects and the presenter tell the high-resolution
// renderer. Each reaches the registered renderer while its scale is above
// 1; otherwise it returns at once and the composition hooks report that
// they did nothing.
#pragma once

#include <cstdint>

void ShadowSurfaceDestroyed(void* surface);
void ShadowFlip(void* primary, void* backBuffer);
void ShadowPrefetchBltFast(void* destination, void* source, int32_t sourceLeft, int32_t sourceTop);
void ShadowBltFast(void* destination, uint32_t x, uint32_t y, void* source, int32_t left, int32_t top, int32_t right,
                   int32_t bottom, int keyed, uint32_t keyLow, uint32_t keyHigh);
void ShadowColorFill(void* surface, int32_t left, int32_t top, int32_t right, int32_t bottom);

// The index scaler the renderer may be handed: indices, pitch, width,
// height, factor, output.
using ShadowIndexScaler = void (*)(const uint8_t*, int32_t, uint32_t, uint32_t, int, uint8_t*);
// Non-zero when the renderer composed the frame into pixels.
int ShadowCompose(void* source, uint32_t width, uint32_t height, const uint32_t* colours, ShadowIndexScaler scaler,
                  uint8_t* scratch, const uint8_t* indices, uint32_t* pixels);
// Non-zero when the overlay's mask was written into pixels.
int ShadowCopyOverlayMask(void* source, uint32_t width, uint32_t height, uint32_t* pixels);
