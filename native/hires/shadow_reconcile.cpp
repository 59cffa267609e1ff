// Withdrawing the overlay where the game changed pixels behind the
// renderer's back, and blending art into an overlay.
#include <cstring>
#include <initializer_list>

#include "hires/shadow_diagnostics.h"
#include "hires/shadow_surfaces.h"
#include "hires/shadow_switch.h"

namespace {

void ClearCell(ShadowSurfaceRecord* record, int scale, int32_t x, int32_t y) {
  size_t overlayWidth = static_cast<size_t>(scale) * record->width;
  uint32_t* cell = record->overlay + static_cast<size_t>(scale) * y * overlayWidth + static_cast<size_t>(scale) * x;
  for (int row = 0; row < scale; ++row, cell += overlayWidth)
    for (int column = 0; column < scale; ++column) cell[column] = 0;
}

uint32_t Channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xff; }

uint32_t Blend(uint32_t source, uint32_t destination) {
  uint32_t a = source >> 24;
  if (a == 255 || (destination >> 24) == 0) return source;
  uint32_t out = ((destination >> 24) * (255 - a) / 255 + a) << 24;
  for (int shift : {0, 8, 16})
    out |= ((Channel(destination, shift) * (255 - a) + Channel(source, shift) * a) / 255) << shift;
  return out;
}

}  // namespace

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

void BlendFrame(ShadowSurfaceRecord* record, const uint32_t* art, int32_t artWidth, int32_t artHeight, int32_t x,
                int32_t y, int32_t clipX0, int32_t clipY0, int32_t clipX1, int32_t clipY1, int mirrorX, int mirrorY) {
  if (artHeight <= 0) return;
  int64_t overlayWidth = static_cast<int64_t>(g_scale) * record->width;
  int64_t overlayHeight = static_cast<int64_t>(g_scale) * record->height;
  int64_t cx0 = clipX0 < 0 ? 0 : clipX0, cy0 = clipY0 < 0 ? 0 : clipY0;
  int64_t cx1 = clipX1 > overlayWidth ? overlayWidth : clipX1, cy1 = clipY1 > overlayHeight ? overlayHeight : clipY1;
  for (int32_t r = 0; r < artHeight; ++r) {
    int64_t oy = static_cast<int64_t>(y) + r;
    if (oy < cy0 || oy >= cy1) continue;
    const uint32_t* source = art + static_cast<size_t>(mirrorY ? artHeight - 1 - r : r) * artWidth;
    uint32_t* target = record->overlay + oy * overlayWidth;
    for (int32_t c = 0; c < artWidth; ++c) {
      int64_t ox = static_cast<int64_t>(x) + c;
      if (ox < cx0 || ox >= cx1) continue;
      uint32_t pixel = source[mirrorX ? artWidth - 1 - c : c];
      if ((pixel >> 24) != 0) target[ox] = Blend(pixel, target[ox]);
    }
  }
}
