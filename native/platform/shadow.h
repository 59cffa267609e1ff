// The high-resolution overlay renderer's switch and start-up calls. The
// renderer itself lives in a higher room, which registers its operations at
// start-up; unregistered, or while the scale is 1 (always, in this
// edition's program), every entry point answers off or returns at once.
#pragma once

#include <cstdint>

#include "platform/user_types.h"
#include "runtime/records.h"

struct ShimSurface;

// The renderer's operations behind the entry points of shadow.h and
// shadow_notify.h; a null operation keeps the entry point's off answer.
struct ShadowRendererOps {
  int (*scale)();
  void (*surfaceDestroyed)(void* surface);
  void (*flip)(void* front, void* back);
  void (*startLiveCache)();
  void (*shutdown)();
  void (*traceAll)(int on);
  int (*copyOverlayMask)(void* surface, uint32_t width, uint32_t height, uint32_t* pixels);
  // What the draw wrappers report while the scale is above 1.
  void (*countHook)(int kind, const OriginalSpriteFrame* frame);
  void (*setCurrentFrame)(const OriginalSpriteFrame* frame, int mirrorX, int mirrorY);
  void (*spriteDrawn)(ShimSurface* surface, const OriginalSpriteFrame* frame, int32_t x, int32_t y, const RECT* clip,
                      int mirrorX, int mirrorY);
  void (*spriteDrawnToMemory)(uint8_t* buffer, int32_t pitch, const OriginalSpriteFrame* frame, int32_t x, int32_t y,
                              const RECT* clip, int mirrorX, int mirrorY);
  ShimSurface* (*surfaceForPixels)(const void* address);
  // The surface operations and the composition of shadow_notify.h.
  void (*prefetchBltFast)(void* destination, void* source, int32_t sourceLeft, int32_t sourceTop);
  void (*bltFast)(void* destination, uint32_t x, uint32_t y, void* source, int32_t left, int32_t top, int32_t right,
                  int32_t bottom, int keyed, uint32_t keyLow, uint32_t keyHigh);
  void (*colorFill)(void* surface, int32_t left, int32_t top, int32_t right, int32_t bottom);
  int (*compose)(void* source, uint32_t width, uint32_t height, const uint32_t* colours,
                 void (*scaler)(const uint8_t*, int32_t, uint32_t, uint32_t, int, uint8_t*), uint8_t* scratch,
                 const uint8_t* indices, uint32_t* pixels);
};
void SetShadowRendererOps(const ShadowRendererOps& ops);
const ShadowRendererOps& ShadowRenderer();

int ShadowScale();
int ShadowEnabled();
void ShadowTraceAll(int on);
void ShadowStartLiveCache();
void ShadowShutdown();
