#include "platform/shadow.h"

namespace {
int g_traceAll;
ShadowRendererOps g_rendererOps;
}  // namespace

void SetShadowRendererOps(const ShadowRendererOps& ops) { g_rendererOps = ops; }

const ShadowRendererOps& ShadowRenderer() { return g_rendererOps; }

// Without a registered renderer the layer is off.
int ShadowScale() { return g_rendererOps.scale != nullptr ? g_rendererOps.scale() : 1; }
int ShadowEnabled() { return ShadowScale() > 1 ? 1 : 0; }
void ShadowTraceAll(int on) { g_traceAll = on; }
int ShadowTraceAllOn() { return g_traceAll; }
// The scale is decided here, on the main thread, before any worker or the
// presenter asks for it.
void ShadowStartLiveCache() {
  if (ShadowScale() > 1 && g_rendererOps.startLiveCache != nullptr) g_rendererOps.startLiveCache();
}
// The renderer's own shutdown returns at once when it never went on.
void ShadowShutdown() {
  if (g_rendererOps.shutdown != nullptr) g_rendererOps.shutdown();
}
