// Colour fills and rectangles the game rasterised itself: the overlay is
// withdrawn there, so the new 8-bit pixels show scaled.
#include <algorithm>
#include <cstring>

#include "hires/shadow_blit.h"
#include "hires/shadow_cache.h"
#include "hires/shadow_diagnostics.h"
#include "hires/shadow_identity.h"
#include "hires/shadow_notify_draws.h"
#include "hires/shadow_switch.h"
#include "platform/surface.h"
#include "runtime/log.h"

namespace {

// Clears the clamped rectangle's cells and takes its pixels into the mirror.
void Withdraw(ShadowSurfaceRecord* record, const uint8_t* pixels, int32_t pitch, int32_t left, int32_t top,
              int32_t right, int32_t bottom) {
  if (!record->mirrorValid) Reconcile(record, pixels, pitch, 0, 0, 0, 0);
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, static_cast<int32_t>(record->width));
  bottom = std::min(bottom, static_cast<int32_t>(record->height));
  if (left >= right || top >= bottom) return;
  size_t s = static_cast<size_t>(g_scale), overlayWidth = s * record->width;
  for (size_t row = top * s; row < bottom * s; ++row)
    memset(record->overlay + row * overlayWidth + left * s, 0, (right - left) * s * 4);
  for (int32_t y = top; y < bottom; ++y)
    memcpy(record->mirror + static_cast<size_t>(y) * record->width + left,
           pixels + static_cast<ptrdiff_t>(y) * pitch + left, static_cast<size_t>(right - left));
}

// The surface's pixels, when the platform knows it at least as large as its record.
bool KnownPixels(const ShadowSurfaceRecord* record, uint8_t** pixels, int32_t* pitch) {
  int32_t width = 0, height = 0;
  return ShimSurfaceInfo(record->surface, pixels, pitch, &width, &height) &&
         width >= static_cast<int32_t>(record->width) && height >= static_cast<int32_t>(record->height);
}

}  // namespace

void ShadowColorFillNow(void* surface, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (g_scale < 2) return;
  if (surface != nullptr) {
    ShadowIdentity plate;
    int found = 0;
    {
      ShadowLockGuard guard;
      found = IdentifyWholeAtlas(surface, &plate);
    }
    if (found) PrefetchIdentity(plate);
  }
  ShadowLockGuard guard;
  ShadowSurfaceRecord* record = SurfaceFor(surface);
  if (ShadowTracingAll() && g_trace >= 2)
    ReferenceLog("shadow: colorfill on %p (%d,%d)-(%d,%d)", surface, left, top, right, bottom);
  uint8_t* pixels = nullptr;
  int32_t pitch = 0;
  if (record == nullptr || !KnownPixels(record, &pixels, &pitch)) return;
  SeedPlate(record);
  Withdraw(record, pixels, pitch, left, top, right, bottom);
}

void ShadowRasterCaptured(void* surface, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (g_scale < 2) return;
  ShadowSurfaceRecord* record = SurfaceFor(surface);
  uint8_t* pixels = nullptr;
  int32_t pitch = 0;
  if (record == nullptr || record->isVirtual || !KnownPixels(record, &pixels, &pitch)) return;
  Withdraw(record, pixels, pitch, left, top, right, bottom);
}
