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
};
void SetShadowRendererOps(const ShadowRendererOps& ops);
const ShadowRendererOps& ShadowRenderer();

int ShadowScale();
int ShadowEnabled();
void ShadowTraceAll(int on);
void ShadowStartLiveCache();
void ShadowShutdown();
