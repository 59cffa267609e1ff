// Virtual surfaces: growing their planes, and finding their pixels again in
// a surface they were copied to.
#include <cstdlib>
#include <cstring>

#include "hires/shadow_surfaces.h"
#include "hires/shadow_switch.h"

namespace {

constexpr int32_t kMatchSpan = 64;
constexpr int32_t kMatchSamples = 5;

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
