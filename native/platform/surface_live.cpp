#include "platform/surface_live.h"

#include "platform/ddraw_lock.h"
#include "platform/object_pool.h"
#include "platform/surface_bits.h"

namespace {
ShimSurface* g_liveSurfaces[kLiveSurfaceLimit];
int32_t g_liveCount;
}  // namespace

void LiveAdd(ShimSurface* surface) {
  DrawLockGuard guard;
  if (g_liveCount < kLiveSurfaceLimit) g_liveSurfaces[g_liveCount++] = surface;
}

void LiveRemove(ShimSurface* surface) {
  DrawLockGuard guard;
  for (int32_t i = 0; i < g_liveCount; ++i) {
    if (g_liveSurfaces[i] != surface) continue;
    g_liveSurfaces[i] = g_liveSurfaces[--g_liveCount];
    g_liveSurfaces[g_liveCount] = nullptr;
    return;
  }
}

int32_t LiveCount() {
  DrawLockGuard guard;
  return g_liveCount;
}

ShimSurface* ShimSurfaceFromPixels(const void* address) {
  auto a = reinterpret_cast<uintptr_t>(address);
  DrawLockGuard guard;
  for (int32_t i = 0; i < g_liveCount; ++i) {
    ShimSurface* s = g_liveSurfaces[i];
    auto start = reinterpret_cast<uintptr_t>(s->pixels);
    if (s->pixels != nullptr && a >= start && a < start + static_cast<uint64_t>(s->pitch) * s->height) return s;
  }
  return nullptr;
}

void LiveResetPool() {
  {
    DrawLockGuard guard;
    for (int32_t i = 0; i < g_liveCount; ++i) {
      DestroyBits(g_liveSurfaces[i]);
      g_liveSurfaces[i] = nullptr;
    }
    g_liveCount = 0;
  }
  PlatformPoolReset();
}
