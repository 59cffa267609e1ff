#include "hires/shadow_bitmap.h"

#include <algorithm>
#include <cstring>

#include "gfx/bitmap.h"
#include "hires/shadow_art.h"
#include "hires/shadow_blit.h"
#include "hires/shadow_switch.h"
#include "platform/shadow.h"
#include "platform/surface.h"
#include "runtime/log.h"
#include "runtime/format.h"

namespace {

constexpr size_t kArtPathSize = 300;

}  // namespace

int ShadowLoad8BitBmpSurface(const char* path, ShimSurface** slot, PALETTEENTRY* palette, int32_t* width,
                             int32_t* height) {
  int loaded = Load8BitBmpSurface(path, slot, palette, width, height);
  if (loaded && slot != nullptr && ShadowEnabled()) ShadowBitmapSurfaceLoaded(*slot, path);
  return loaded;
}

void ShadowBitmapSurfaceLoaded(void* surface, const char* path) {
  if (surface == nullptr || path == nullptr || g_scale < 2) return;
  int s = g_scale;
  char artPath[kArtPathSize], fallback[kArtPathSize];
  OriginalSnprintf(artPath, sizeof artPath, "%s.%dx.png", path, s);
  OriginalSnprintf(fallback, sizeof fallback, "%s.2x.png", path);
  uint32_t artWidth = 0, artHeight = 0, channels = 0;
  uint32_t* art = ShadowLoadScaledPng(artPath, fallback, s, &artWidth, &artHeight, &channels);
  if (art == nullptr) return;
  // Grey art is a picture of its own, not a mask.
  if (channels == 1)
    for (size_t i = 0, n = size_t{artWidth} * artHeight; i < n; ++i) art[i] = 0xFF000000u | (art[i] & 0xFF) * 0x010101u;
  uint32_t surfaceWidth = 0, surfaceHeight = 0;
  bool placed = false;
  {
    ShadowLockGuard guard;
    ShadowSurfaceRecord* record = SurfaceFor(surface);
    uint8_t* pixels = nullptr;
    int32_t pitch = 0, w = 0, h = 0;
    if (record != nullptr) {
      surfaceWidth = record->width;
      surfaceHeight = record->height;
    }
    if (record != nullptr && ShimSurfaceInfo(surface, &pixels, &pitch, &w, &h) &&
        uint64_t{artWidth} == uint64_t{record->width} * s && uint64_t{artHeight} == uint64_t{record->height} * s) {
      memcpy(record->overlay, art, size_t{artWidth} * artHeight * 4);
      record->keyedOverlay = 1;
      uint32_t rows = std::min<uint32_t>(record->height, static_cast<uint32_t>(h));
      uint32_t columns = std::min<uint32_t>(record->width, static_cast<uint32_t>(w));
      for (uint32_t y = 0; y < rows; ++y)
        memcpy(record->mirror + size_t{y} * record->width, pixels + static_cast<ptrdiff_t>(y) * pitch, columns);
      record->mirrorValid = 1;
      placed = true;
      if (g_trace != 0) ReferenceLog("shadow: %s -> surface %p overlay from %s", path, surface, artPath);
    }
  }
  if (!placed)
    ReferenceLog("shadow: %s is %lux%lu, the surface %lux%lu at %dx; ignored", artPath, artWidth, artHeight,
                 surfaceWidth, surfaceHeight, s);
  ShadowFreePixels(art);
}
