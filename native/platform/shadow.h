// The high-resolution overlay renderer's switch and start-up calls. The
// renderer itself lives in a higher room, which registers its operations at
// start-up; unregistered, or while the scale is 1 (always, in this
// edition's program), every entry point answers off or returns at once.
#pragma once

// The renderer's operations behind the entry points of shadow.h and
// shadow_notify.h; a null operation keeps the entry point's off answer.
struct ShadowRendererOps {
  int (*scale)();
  void (*surfaceDestroyed)(void* surface);
  void (*flip)(void* front, void* back);
  void (*startLiveCache)();
  void (*shutdown)();
};
void SetShadowRendererOps(const ShadowRendererOps& ops);
const ShadowRendererOps& ShadowRenderer();

int ShadowScale();
int ShadowEnabled();
void ShadowTraceAll(int on);
// Whether the frame dump's traced range is running.
int ShadowTraceAllOn();
void ShadowStartLiveCache();
void ShadowShutdown();
