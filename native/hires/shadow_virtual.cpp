// Virtual surfaces: growing their planes, and finding their pixels again in
// a surface they were copied to.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "hires/shadow_blit.h"
#include "hires/shadow_diagnostics.h"
#include "hires/shadow_surfaces.h"
#include "hires/shadow_switch.h"
#include "runtime/log.h"

namespace {

constexpr int32_t kMatchSpan = 64;
constexpr int32_t kMatchSamples = 5;
// A placement is searched this far into the surface, both ends included.
constexpr int32_t kSearchColumns = 256;
constexpr int32_t kSearchRows = 64;

bool Placed(ShadowSurfaceRecord* virt, const ShadowSurfaceRecord* record, const uint8_t* pixels, int32_t pitch,
            int32_t cw, int32_t ch) {
  if (virt->matchValid && virt->matchSurface == record->surface &&
      VirtualMatchesAt(virt, record, pixels, pitch, virt->matchX, virt->matchY, cw, ch))
    return true;
  // A known placement that no longer matches is left alone until new art is drawn.
  if (!virt->dirty && virt->matchValid && virt->matchSurface == record->surface) return false;
  for (int32_t y = 0; y <= kSearchRows; ++y)
    for (int32_t x = 0; x <= kSearchColumns; ++x) {
      if (!VirtualMatchesAt(virt, record, pixels, pitch, x, y, cw, ch)) continue;
      virt->matchX = x;
      virt->matchY = y;
      virt->matchValid = 1;
      virt->matchSurface = record->surface;
      virt->dirty = 0;
      if (g_trace >= 1)
        ReferenceLog("shadow: virtual surface %p found in surface %p at (%d,%d), %lux%lu", virt->surface,
                     record->surface, x, y, static_cast<uint32_t>(cw), static_cast<uint32_t>(ch));
      return true;
    }
  if (ShadowTracingAll()) ReferenceLog("shadow: virtual %p not found in surface %p", virt->surface, record->surface);
  return false;
}

void Carry(const ShadowSurfaceRecord* virt, ShadowSurfaceRecord* record, const uint8_t* pixels, int32_t pitch,
           int32_t cw, int32_t ch) {
  int s = g_scale;
  int32_t rows = std::min<int32_t>(ch, static_cast<int32_t>(record->height) - virt->matchY);
  int32_t columns = std::min<int32_t>(cw, static_cast<int32_t>(record->width) - virt->matchX);
  size_t virtWidth = static_cast<size_t>(s) * virt->width, ownWidth = static_cast<size_t>(s) * record->width;
  const auto* buffer = static_cast<const uint8_t*>(virt->surface);
  uint32_t carried = 0, skipped = 0;
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c) {
      const uint32_t* from = virt->overlay + static_cast<size_t>(r) * s * virtWidth + static_cast<size_t>(c) * s;
      bool same = buffer[static_cast<ptrdiff_t>(r) * virt->pitch + c] ==
                  pixels[static_cast<ptrdiff_t>(virt->matchY + r) * pitch + virt->matchX + c];
      if ((from[0] >> 24) != 0) ++(same ? carried : skipped);
      if (!same) continue;
      uint32_t* to = record->overlay + static_cast<size_t>(virt->matchY + r) * s * ownWidth +
                     static_cast<size_t>(virt->matchX + c) * s;
      for (int i = 0; i < s; ++i)
        for (int j = 0; j < s; ++j)
          if ((from[i * virtWidth + j] >> 24) != 0) to[i * ownWidth + j] = from[i * virtWidth + j];
    }
  if (ShadowTracingAll())
    ReferenceLog("shadow: transfer from virtual %p into %p at (%d,%d): %lu cells carried, %lu skipped (pixels differ)",
                 virt->surface, record->surface, virt->matchX, virt->matchY, carried, skipped);
}

}  // namespace

int VirtualGrow(ShadowSurfaceRecord* record, uint32_t width, uint32_t height) {
  if (record->overlay != nullptr && record->width >= width && record->height >= height) return 1;
  uint32_t pitch = record->pitch > 0 ? static_cast<uint32_t>(record->pitch) : 0;
  uint32_t newWidth = width > record->width ? width : record->width;
  uint32_t newHeight = height > record->height ? height : record->height;
  if (newWidth > pitch) newWidth = pitch;
  if (newHeight > kShadowVirtualHeightMax) newHeight = kShadowVirtualHeightMax;
  size_t overlayBytes = ShadowPlaneBytes(g_scale, newWidth, newHeight, 4);
  size_t mirrorBytes = ShadowPlaneBytes(1, newWidth, newHeight, 1);
  if (overlayBytes == 0 || mirrorBytes == 0) return 0;
  auto* overlay = static_cast<uint32_t*>(calloc(overlayBytes, 1));
  auto* mirror = static_cast<uint8_t*>(calloc(mirrorBytes, 1));
  if (overlay == nullptr || mirror == nullptr) {
    free(overlay);
    free(mirror);
    return 0;
  }
  free(record->overlay);
  free(record->mirror);
  record->overlay = overlay;
  record->mirror = mirror;
  record->mirrorValid = 0;
  record->matchValid = 0;
  record->width = newWidth;
  record->height = newHeight;
  return 1;
}

int VirtualMatchesAt(const ShadowSurfaceRecord* record, const ShadowSurfaceRecord* destination,
                     const uint8_t* pixels, int32_t pitch, int32_t x, int32_t y, int32_t width, int32_t height) {
  int32_t n = width < kMatchSpan ? width : kMatchSpan;
  int64_t destinationWidth = destination->width, destinationHeight = destination->height;
  if (x < 0 || y < 0 || int64_t{x} + n > destinationWidth || height <= 7 || int64_t{y} + height > destinationHeight)
    return 0;
  if (n <= 0) return 0;
  bool middle = width > 3 * kMatchSpan && int64_t{x} + width / 2 + kMatchSpan <= destinationWidth;
  const auto* buffer = static_cast<const uint8_t*>(record->surface);
  for (int32_t k = 1; k <= kMatchSamples; ++k) {
    int32_t r = static_cast<int32_t>(int64_t{height} * k / (kMatchSamples + 1));
    const uint8_t* own = buffer + static_cast<ptrdiff_t>(r) * record->pitch;
    const uint8_t* there = pixels + static_cast<ptrdiff_t>(y + r) * pitch + x;
    if (memcmp(own, there, static_cast<size_t>(n)) != 0) return 0;
    if (middle && memcmp(own + width / 2, there + width / 2, kMatchSpan) != 0) return 0;
  }
  return 1;
}

void TransferVirtuals(ShadowSurfaceRecord* record, const uint8_t* pixels, int32_t pitch) {
  for (ShadowSurfaceRecord& virt : g_surfaces) {
    if (!virt.inUse || !virt.isVirtual || virt.overlay == nullptr || virt.width == 0 || virt.height == 0 ||
        &virt == record)
      continue;
    int32_t cw = static_cast<int32_t>(std::min(virt.width, record->width));
    int32_t ch = static_cast<int32_t>(std::min(virt.height, record->height));
    Reconcile(&virt, static_cast<const uint8_t*>(virt.surface), virt.pitch, 0, 0, static_cast<int32_t>(virt.width),
              static_cast<int32_t>(virt.height));
    if (Placed(&virt, record, pixels, pitch, cw, ch)) Carry(&virt, record, pixels, pitch, cw, ch);
  }
}
