// Withdrawing the overlay where the game changed pixels behind the
// renderer's back, and blending art into an overlay.
#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "hires/shadow_diagnostics.h"
#include "hires/shadow_surfaces.h"
#include "hires/shadow_switch.h"

namespace {

// The widest vectors the processor has, chosen when the program loads; not
// in sanitizer builds, whose runtimes are not up yet when the choice runs.
#if defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__) && !defined(__SANITIZE_ADDRESS__)
#define SM_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define SM_VECTOR_CLONES
#endif

void ClearCell(ShadowSurfaceRecord* record, int scale, int32_t x, int32_t y) {
  size_t overlayWidth = static_cast<size_t>(scale) * record->width;
  uint32_t* cell = record->overlay + static_cast<size_t>(scale) * y * overlayWidth + static_cast<size_t>(scale) * x;
  for (int row = 0; row < scale; ++row, cell += overlayWidth)
    for (int column = 0; column < scale; ++column) cell[column] = 0;
}

uint32_t Channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xff; }


// Copies the opaque pixels of a run in one pass the compiler vectorises and
// tells whether translucent ones were met, which Blend then mixes over the
// pixels the copy left as they were.
SM_VECTOR_CLONES bool CopyOpaque(uint32_t* target, const uint32_t* source, int64_t count) {
  uint32_t translucent = 0;
  for (int64_t i = 0; i < count; ++i) {
    uint32_t alpha = source[i] >> 24;
    translucent |= static_cast<uint32_t>(alpha - 1u < 254u);
    target[i] = alpha == 255 ? source[i] : target[i];
  }
  return translucent != 0;
}

}  // namespace

uint32_t ShadowBlendPixel(uint32_t source, uint32_t destination) {
  uint32_t a = source >> 24;
  if (a == 0) return destination;
  if (a == 255 || (destination >> 24) == 0) return source;
  uint32_t out = ((destination >> 24) * (255 - a) / 255 + a) << 24;
  for (int shift : {0, 8, 16})
    out |= ((Channel(destination, shift) * (255 - a) + Channel(source, shift) * a) / 255) << shift;
  return out;
}

void Reconcile(ShadowSurfaceRecord* record, const uint8_t* pixels, int32_t pitch, int32_t x0, int32_t y0, int32_t x1,
               int32_t y1) {
  int32_t width = static_cast<int32_t>(record->width), height = static_cast<int32_t>(record->height);
  if (x0 < 0) x0 = 0;
  if (x1 > width) x1 = width;
  if (y1 > height) y1 = height;
  if (!record->mirrorValid) {
    for (int32_t y = 0; y < height; ++y)
      memcpy(record->mirror + static_cast<size_t>(y) * record->width, pixels + static_cast<ptrdiff_t>(y) * pitch,
             record->width);
    record->mirrorValid = 1;
    return;
  }
  if (y0 < 0) y0 = 0;
  if (x0 >= x1 || y0 >= y1) return;
  int scale = g_scale;
  int counting = ShadowTracingAll();
  for (int32_t y = y0; y < y1; ++y) {
    const uint8_t* row = pixels + static_cast<ptrdiff_t>(y) * pitch;
    uint8_t* mirror = record->mirror + static_cast<size_t>(y) * record->width;
    if (memcmp(row + x0, mirror + x0, static_cast<size_t>(x1 - x0)) == 0) continue;
    for (int32_t x = x0; x < x1; ++x) {
      if (row[x] == mirror[x]) continue;
      mirror[x] = row[x];
      ClearCell(record, scale, x, y);
      if (counting) ++g_reconcileClears;
    }
  }
}

// The clip is turned into the art's row and column ranges once, so the
// inner loops only look at alpha.
void BlendFrame(ShadowSurfaceRecord* record, const uint32_t* art, int32_t artWidth, int32_t artHeight, int32_t x,
                int32_t y, int32_t clipX0, int32_t clipY0, int32_t clipX1, int32_t clipY1, int mirrorX, int mirrorY) {
  if (artHeight <= 0 || artWidth <= 0) return;
  int64_t overlayWidth = static_cast<int64_t>(g_scale) * record->width;
  int64_t overlayHeight = static_cast<int64_t>(g_scale) * record->height;
  int64_t cx0 = std::max<int64_t>(clipX0, 0), cy0 = std::max<int64_t>(clipY0, 0);
  int64_t cx1 = std::min<int64_t>(clipX1, overlayWidth), cy1 = std::min<int64_t>(clipY1, overlayHeight);
  int64_t r0 = std::max<int64_t>(0, cy0 - y), r1 = std::min<int64_t>(artHeight, cy1 - y);
  int64_t c0 = std::max<int64_t>(0, cx0 - x), c1 = std::min<int64_t>(artWidth, cx1 - x);
  for (int64_t r = r0; r < r1 && c0 < c1; ++r) {
    const uint32_t* source = art + (mirrorY ? artHeight - 1 - r : r) * artWidth;
    uint32_t* target = record->overlay + (y + r) * overlayWidth + x;
    if (!mirrorX) {
      if (CopyOpaque(target + c0, source + c0, c1 - c0))
        for (int64_t c = c0; c < c1; ++c)
          if ((source[c] >> 24) - 1u < 254u) target[c] = ShadowBlendPixel(source[c], target[c]);
      continue;
    }
    for (int64_t c = c0; c < c1; ++c) {
      uint32_t pixel = source[mirrorX ? artWidth - 1 - c : c];
      uint32_t alpha = pixel >> 24;
      if (alpha == 255)
        target[c] = pixel;
      else if (alpha != 0)
        target[c] = ShadowBlendPixel(pixel, target[c]);
    }
  }
}
