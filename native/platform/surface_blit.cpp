#include "platform/surface_blit.h"

#include <cstring>

#include "platform/ddraw_lock.h"
#include "platform/shadow_notify.h"
#include "platform/surface.h"

namespace {

constexpr uint32_t kScratchBytes = 4096;

void CopyKeyed(uint8_t* destination, const uint8_t* source, uint32_t w, uint32_t low, uint32_t high) {
  for (uint32_t i = 0; i < w; ++i) {
    uint32_t b = source[i];
    if (b < low || b > high) destination[i] = static_cast<uint8_t>(b);
  }
}

// Right to left: a destination right of its overlapping source is written
// only where the source was already read.
void CopyKeyedBackward(uint8_t* destination, const uint8_t* source, uint32_t w, uint32_t low, uint32_t high) {
  for (uint32_t i = w; i-- > 0;) {
    uint32_t b = source[i];
    if (b < low || b > high) destination[i] = static_cast<uint8_t>(b);
  }
}

int Fits(const RECT& r, const ShimSurface* source, DWORD x, DWORD y, const ShimSurface* destination) {
  if (r.left < 0 || r.left >= r.right || r.right > source->width) return 0;
  if (r.top < 0 || r.top >= r.bottom || r.bottom > source->height) return 0;
  uint64_t w = static_cast<uint64_t>(r.right - r.left);
  uint64_t h = static_cast<uint64_t>(r.bottom - r.top);
  uint64_t dw = static_cast<uint64_t>(destination->width);
  uint64_t dh = static_cast<uint64_t>(destination->height);
  return x <= dw && y <= dh && w <= dw - x && h <= dh - y;
}

}  // namespace

void CopyRow(uint8_t* destination, const uint8_t* source, uint32_t w, int keyed, uint32_t low, uint32_t high) {
  if (!keyed) {
    memmove(destination, source, w);
    return;
  }
  bool overlap = destination < source + w && source < destination + w;
  if (!overlap) {
    CopyKeyed(destination, source, w, low, high);
  } else if (w <= kScratchBytes) {
    uint8_t scratch[kScratchBytes];
    memcpy(scratch, source, w);
    CopyKeyed(destination, scratch, w, low, high);
  } else if (destination > source) {
    // Longer rows read in place left to right would smear the copy.
    CopyKeyedBackward(destination, source, w, low, high);
  } else {
    CopyKeyed(destination, source, w, low, high);
  }
}

HRESULT SurfaceBlt(ShimSurface* s, RECT* rect, ShimSurface*, RECT*, DWORD flags, DDBLTFX* fx) {
  if (s->pixels == nullptr) return DDERR_INVALIDOBJECT;
  if ((flags & DDBLT_COLORFILL) == 0) return E_NOTIMPL;
  if (fx == nullptr || fx->dwSize != kBltFxSize) return E_INVALIDARG;
  DrawLockGuard guard;
  RECT r = {0, 0, s->width, s->height};
  if (rect != nullptr) {
    r = *rect;
    if (r.left < 0) r.left = 0;
    if (r.top < 0) r.top = 0;
    if (r.right > s->width) r.right = s->width;
    if (r.bottom > s->height) r.bottom = s->height;
  }
  if (r.left < r.right) {
    for (LONG y = r.top; y < r.bottom; ++y)
      memset(s->pixels + static_cast<int64_t>(y) * s->pitch + r.left, static_cast<uint8_t>(fx->dwFillColor),
             static_cast<size_t>(r.right - r.left));
    if (r.top < r.bottom) ShadowColorFill(s, r.left, r.top, r.right, r.bottom);
  }
  MarkDirtyIfPrimary(s);
  return S_OK;
}

HRESULT SurfaceBltFast(ShimSurface* s, DWORD x, DWORD y, ShimSurface* source, RECT* sourceRect, DWORD flags) {
  if (AsSurface(source) == nullptr || source->pixels == nullptr || s->pixels == nullptr) return DDERR_INVALIDOBJECT;
  int keyed = (flags & DDBLTFAST_SRCCOLORKEY) != 0;
  ShadowPrefetchBltFast(s, source, sourceRect != nullptr ? sourceRect->left : 0,
                        sourceRect != nullptr ? sourceRect->top : 0);
  DrawLockGuard guard;
  RECT r = sourceRect != nullptr ? *sourceRect : RECT{0, 0, source->width, source->height};
  if (!Fits(r, source, x, y, s)) return DDERR_INVALIDRECT;
  if (keyed && !source->colorKeySet) return E_INVALIDARG;
  uint32_t w = static_cast<uint32_t>(r.right - r.left);
  int32_t h = r.bottom - r.top;
  bool fromLast = source == s && static_cast<int64_t>(y) > r.top;
  for (int32_t i = 0; i < h; ++i) {
    int32_t m = fromLast ? h - 1 - i : i;
    CopyRow(s->pixels + (static_cast<int64_t>(y) + m) * s->pitch + x,
            source->pixels + static_cast<int64_t>(r.top + m) * source->pitch + r.left, w, keyed, source->colorKeyLow,
            source->colorKeyHigh);
  }
  ShadowBltFast(s, x, y, source, r.left, r.top, r.right, r.bottom, keyed, source->colorKeyLow, source->colorKeyHigh);
  MarkDirtyIfPrimary(s);
  return S_OK;
}
