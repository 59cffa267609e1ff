#include "hires/shadow_surfaces.h"

#include <cstdlib>
#include <cstring>

#include "hires/shadow_switch.h"
#include "platform/surface.h"
#include "platform/surface_live.h"
#include "runtime/log.h"

ShadowSurfaceRecord g_surfaces[kShadowSurfaceSlots];
int32_t g_surfaceCount = 0;
uint32_t g_reconcileClears = 0;

namespace {

uint8_t g_surfacesFullLogged = 0;

ShadowSurfaceRecord* FindRecord(const void* key) {
  for (ShadowSurfaceRecord& record : g_surfaces)
    if (record.inUse && record.surface == key) return &record;
  return nullptr;
}

ShadowSurfaceRecord* FreeSlot() {
  for (ShadowSurfaceRecord& record : g_surfaces)
    if (!record.inUse) return &record;
  return nullptr;
}

}  // namespace

// Mended: the plane sizes are checked products, so a huge surface gets no
// record instead of a short plane.
size_t ShadowPlaneBytes(int scale, uint32_t width, uint32_t height, size_t pixelBytes) {
  size_t bytes = pixelBytes;
  size_t factors[] = {static_cast<size_t>(scale), static_cast<size_t>(scale), width, height};
  for (size_t factor : factors)
    if (__builtin_mul_overflow(bytes, factor, &bytes)) return 0;
  return bytes;
}

void ShadowReleaseRecord(ShadowSurfaceRecord* record) {
  free(record->overlay);
  free(record->mirror);
  memset(record, 0, sizeof *record);
}

ShadowSurfaceRecord* SurfaceFor(void* surface) {
  if (ShadowSurfaceRecord* found = FindRecord(surface)) return found;
  uint8_t* pixels = nullptr;
  int32_t pitch = 0, width = 0, height = 0;
  if (surface == nullptr || !ShimSurfaceInfo(surface, &pixels, &pitch, &width, &height) || width <= 0 || height <= 0)
    return nullptr;
  ShadowSurfaceRecord* record = FreeSlot();
  if (record == nullptr) {
    if (!g_surfacesFullLogged)
      ReferenceLog("shadow: more than %d surfaces; the rest have no shadow", kShadowSurfaceSlots);
    g_surfacesFullLogged = 1;
    return nullptr;
  }
  memset(record, 0, sizeof *record);
  uint32_t w = static_cast<uint32_t>(width), h = static_cast<uint32_t>(height);
  size_t overlayBytes = ShadowPlaneBytes(g_scale, w, h, 4), mirrorBytes = ShadowPlaneBytes(1, w, h, 1);
  if (overlayBytes != 0 && mirrorBytes != 0) {
    record->overlay = static_cast<uint32_t*>(calloc(overlayBytes, 1));
    record->mirror = static_cast<uint8_t*>(calloc(mirrorBytes, 1));
  }
  if (record->overlay == nullptr || record->mirror == nullptr) {
    ShadowReleaseRecord(record);
    return nullptr;
  }
  record->surface = surface;
  record->width = w;
  record->height = h;
  record->inUse = 1;
  ++g_surfaceCount;
  return record;
}

ShadowSurfaceRecord* VirtualFor(void* buffer, int32_t pitch, int32_t width, int32_t height) {
  ShadowSurfaceRecord* record = FindRecord(buffer);
  if (width <= 0 || height <= 0 || pitch < kShadowVirtualPitchMin || pitch > kShadowVirtualPitchMax) return nullptr;
  uint32_t w = static_cast<uint32_t>(width < pitch ? width : pitch);
  uint32_t h = static_cast<uint32_t>(height) < kShadowVirtualHeightMax ? static_cast<uint32_t>(height)
                                                                        : kShadowVirtualHeightMax;
  if (record != nullptr) {
    if (!record->isVirtual) return record;
    return VirtualGrow(record, w, h) ? record : nullptr;
  }
  record = FreeSlot();
  if (record == nullptr) return nullptr;
  memset(record, 0, sizeof *record);
  record->surface = buffer;
  record->isVirtual = 1;
  record->pitch = pitch;
  if (!VirtualGrow(record, w, h)) {
    memset(record, 0, sizeof *record);
    return nullptr;
  }
  ++g_surfaceCount;
  record->inUse = 1;
  ReferenceLog("shadow: game-owned buffer %p (pitch %ld) shadowed as a virtual surface %lux%lu", buffer, pitch,
               record->width, record->height);
  return record;
}

ShimSurface* ShadowSurfaceForPixels(const void* address) {
  if (g_scale < 2 || address == nullptr) return nullptr;
  return ShimSurfaceFromPixels(address);
}
