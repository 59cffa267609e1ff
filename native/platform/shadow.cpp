#include "platform/shadow.h"

namespace {
ShadowRendererOps g_rendererOps;
}  // namespace

void SetShadowRendererOps(const ShadowRendererOps& ops) { g_rendererOps = ops; }

const ShadowRendererOps& ShadowRenderer() { return g_rendererOps; }

// Without a registered renderer the layer is off.
int ShadowScale() { return g_rendererOps.scale != nullptr ? g_rendererOps.scale() : 1; }
int ShadowEnabled() { return ShadowScale() > 1 ? 1 : 0; }
// The frame dump's traced range is followed whether or not the renderer is on.
void ShadowTraceAll(int on) {
  if (g_rendererOps.traceAll != nullptr) g_rendererOps.traceAll(on);
}
// The scale is decided here, on the main thread, before any worker or the
// presenter asks for it.
void ShadowStartLiveCache() {
  if (ShadowScale() > 1 && g_rendererOps.startLiveCache != nullptr) g_rendererOps.startLiveCache();
}
// The renderer's own shutdown returns at once when it never went on.
void ShadowShutdown() {
  if (g_rendererOps.shutdown != nullptr) g_rendererOps.shutdown();
}
