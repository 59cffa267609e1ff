#include "hires/shadow_renderer.h"

#include "hires/shadow_blit.h"
#include "hires/shadow_cache.h"
#include "hires/shadow_compose.h"
#include "hires/shadow_diagnostics.h"
#include "hires/shadow_notify_draws.h"
#include "hires/shadow_switch.h"
#include "platform/shadow.h"

void RegisterShadowRenderer() {
  SetShadowRendererOps({.scale = HiresScale,
                        .surfaceDestroyed = HiresSurfaceDestroyed,
                        .flip = HiresFlip,
                        .startLiveCache = HiresStartLiveCache,
                        .shutdown = HiresShutdown,
                        .traceAll = ShadowTraceAllSet,
                        .copyOverlayMask = ShadowCopyOverlayMaskNow,
                        .countHook = ShadowCountHook,
                        .setCurrentFrame = ShadowSetCurrentFrame,
                        .spriteDrawn = ShadowSpriteDrawn,
                        .spriteDrawnToMemory = ShadowSpriteDrawnToMemory,
                        .surfaceForPixels = ShadowSurfaceForPixels,
                        .prefetchBltFast = ShadowPrefetchBltFastNow,
                        .bltFast = ShadowBltFastNow,
                        .colorFill = ShadowColorFillNow,
                        .compose = ShadowComposeFrame});
}
