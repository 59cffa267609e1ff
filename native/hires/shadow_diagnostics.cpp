#include "hires/shadow_diagnostics.h"

#include <cstdlib>

#include "hires/shadow_cache.h"
#include "hires/shadow_surfaces.h"
#include "hires/shadow_switch.h"
#include "platform/surface.h"
#include "runtime/log.h"

uint32_t g_traceAll = 0;
uint32_t g_hookCounts[3] = {};
uint8_t g_hookReportArmed = 0;
uint32_t g_missedDestinations = 0;

namespace {

uint32_t Bump(uint32_t* counter) { return __atomic_add_fetch(counter, 1, __ATOMIC_RELAXED); }

}  // namespace

void ShadowTraceAllSet(int on) {
  __atomic_store_n(&g_traceAll, on != 0 ? 1u : 0u, __ATOMIC_RELAXED);
  if (g_trace >= 2) ReferenceLog("shadow: trace-all %s", on != 0 ? "on" : "off");
}

int ShadowCopyOverlayMaskNow(void* surface, uint32_t width, uint32_t height, uint32_t* pixels) {
  if (g_trace < 2 || g_scale < 2 || pixels == nullptr) return 0;
  ShadowLockGuard guard;
  ShadowSurfaceRecord* found = nullptr;
  for (ShadowSurfaceRecord& record : g_surfaces)
    if (record.inUse && record.surface == surface) {
      found = &record;
      break;
    }
  if (found == nullptr || found->width != width || found->height != height || found->overlay == nullptr) return 0;
  size_t count = ShadowPlaneBytes(g_scale, width, height, 1);
  for (size_t i = 0; i < count; ++i) pixels[i] = (found->overlay[i] >> 24) != 0 ? 0xFFFFFFFFu : 0xFF000000u;
  return 1;
}

void ShadowNoteMissedDestination(const void* pixels, int32_t pitch, uint32_t width, uint32_t height) {
  if (g_trace < 2 || Bump(&g_missedDestinations) > kShadowMissedLogged) return;
  ReferenceLog("shadow: missed destination pixels=%p pitch=%ld %lux%lu; live shim surfaces:", pixels, pitch, width,
               height);
  ShadowLockGuard guard;
  for (const ShadowSurfaceRecord& record : g_surfaces) {
    uint8_t* bits = nullptr;
    int32_t surfacePitch = 0, surfaceWidth = 0, surfaceHeight = 0;
    if (!record.inUse || !ShimSurfaceInfo(record.surface, &bits, &surfacePitch, &surfaceWidth, &surfaceHeight))
      continue;
    ReferenceLog("shadow:   surface %p bits %p..%p %lux%lu pitch %ld", record.surface, bits,
                 bits + static_cast<ptrdiff_t>(surfaceHeight) * surfacePitch, surfaceWidth, surfaceHeight,
                 surfacePitch);
  }
}

void ShadowCountHook(int kind, const OriginalSpriteFrame* frame) {
  if (kind < kShadowHookSurface || kind > kShadowHookLockedMemory) return;
  if (!__atomic_exchange_n(&g_hookReportArmed, 1, __ATOMIC_ACQ_REL)) atexit(ReportHooksAtExit);
  uint32_t count = Bump(&g_hookCounts[kind]);
  if (kind != kShadowHookLockedMemory || g_trace < 2 || count > kShadowMemoryDrawsLogged) return;
  ReferenceLog("shadow: locked-buffer draw of a %lux%lu frame (owner %p) at %p into memory that is no shim surface",
               frame != nullptr ? frame->width : 0, frame != nullptr ? frame->height : 0,
               frame != nullptr ? frame->ownerEntry : nullptr, frame);
}

// Text glyphs are counted once the text painting counts them; 0 until then.
void ReportHooksAtExit() {
  ReferenceLog("shadow: hook entries: %ld surface wrappers, %ld locked-buffer wrappers, %ld locked-buffer wrappers "
               "with no shim surface; %lu frame lookups (%lu hits, %lu misses), %lu cached frames (%lu MB); text "
               "glyphs %lu (%lu from the pack)",
               g_hookCounts[0], g_hookCounts[1], g_hookCounts[2], g_lookups, g_hits, g_misses, g_cacheEntries,
               static_cast<uint32_t>(g_cacheBytes >> 20), 0u, 0u);
}
