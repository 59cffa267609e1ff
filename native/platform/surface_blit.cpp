#include "platform/surface_blit.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/ddraw_lock.h"
#include "platform/shadow_notify.h"
#include "platform/surface.h"

namespace {

constexpr uint32_t kScratchBytes = 4096;

// Bytes in [low, high] are transparent: they leave the destination's.
void CopyKeyedBytes(uint8_t* destination, const uint8_t* source, uint32_t w, uint32_t low, uint32_t high) {
  for (uint32_t i = 0; i < w; ++i) {
    uint32_t b = source[i];
    if (b < low || b > high) destination[i] = static_cast<uint8_t>(b);
  }
}

#if defined(__SSE2__)
// Set in the transparent bytes: b - low, wrapping, is at most high - low.
__m128i KeyMask(__m128i bytes, __m128i low, __m128i range) {
  return _mm_cmpeq_epi8(_mm_subs_epu8(_mm_sub_epi8(bytes, low), range), _mm_setzero_si128());
}

__m128i Blend(__m128i bytes, __m128i transparent, __m128i old) {
  return _mm_or_si128(_mm_and_si128(transparent, old), _mm_andnot_si128(transparent, bytes));
}

// An opaque block is stored without reading the destination, a transparent
// one is not stored; a mixed one rewrites its transparent bytes with the
// values they held.
void CopyKeyedBlock(uint8_t* destination, const uint8_t* source, __m128i low, __m128i range) {
  __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
  __m128i transparent = KeyMask(bytes, low, range);
  int mask = _mm_movemask_epi8(transparent);
  auto* to = reinterpret_cast<__m128i*>(destination);
  if (mask == 0)
    _mm_storeu_si128(to, bytes);
  else if (mask != 0xFFFF)
    _mm_storeu_si128(to, Blend(bytes, transparent, _mm_loadu_si128(to)));
}

void CopyKeyedHalfBlock(uint8_t* destination, const uint8_t* source, __m128i low, __m128i range) {
  __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(source));
  __m128i transparent = KeyMask(bytes, low, range);
  int mask = _mm_movemask_epi8(transparent) & 0xFF;
  auto* to = reinterpret_cast<__m128i*>(destination);
  if (mask == 0)
    _mm_storel_epi64(to, bytes);
  else if (mask != 0xFF)
    _mm_storel_epi64(to, Blend(bytes, transparent, _mm_loadl_epi64(to)));
}

// Rows of w bytes that do not overlap. A row's last block may overlap the
// block before it and is merged again: a byte merged twice from the same
// source byte comes out the same.
void CopyKeyed(uint8_t* destination, int64_t destinationPitch, const uint8_t* source, int64_t sourcePitch, uint32_t w,
               int32_t h, uint32_t low, uint32_t high) {
  // A range no byte can fall in (only a caller other than the surfaces can
  // pass one) is left to the byte loop, as are rows narrower than a half block.
  if (w < 8 || high < low || low > 0xFF) {
    for (int32_t m = 0; m < h; ++m)
      CopyKeyedBytes(destination + m * destinationPitch, source + m * sourcePitch, w, low, high);
    return;
  }
  const __m128i lowBytes = _mm_set1_epi8(static_cast<char>(low));
  const __m128i range = _mm_set1_epi8(static_cast<char>((high > 0xFF ? 0xFF : high) - low));
  for (int32_t m = 0; m < h; ++m, destination += destinationPitch, source += sourcePitch) {
    if (w < 16) {
      CopyKeyedHalfBlock(destination, source, lowBytes, range);
      CopyKeyedHalfBlock(destination + w - 8, source + w - 8, lowBytes, range);
      continue;
    }
    for (uint32_t i = 0; i + 16 < w; i += 16) CopyKeyedBlock(destination + i, source + i, lowBytes, range);
    CopyKeyedBlock(destination + w - 16, source + w - 16, lowBytes, range);
  }
}
#else
void CopyKeyed(uint8_t* destination, int64_t destinationPitch, const uint8_t* source, int64_t sourcePitch, uint32_t w,
               int32_t h, uint32_t low, uint32_t high) {
  for (int32_t m = 0; m < h; ++m)
    CopyKeyedBytes(destination + m * destinationPitch, source + m * sourcePitch, w, low, high);
}
#endif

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
    CopyKeyed(destination, 0, source, 0, w, 1, low, high);
  } else if (w <= kScratchBytes) {
    uint8_t scratch[kScratchBytes];
    memcpy(scratch, source, w);
    CopyKeyed(destination, 0, scratch, 0, w, 1, low, high);
  } else if (destination > source) {
    // Longer rows read in place left to right would smear the copy.
    CopyKeyedBackward(destination, source, w, low, high);
  } else {
    // Byte by byte: a block read in place could see bytes the block before
    // it wrote.
    CopyKeyedBytes(destination, source, w, low, high);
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
  uint8_t* to = s->pixels + static_cast<int64_t>(y) * s->pitch + x;
  const uint8_t* from = source->pixels + static_cast<int64_t>(r.top) * source->pitch + r.left;
  if (source == s) {
    bool fromLast = static_cast<int64_t>(y) > r.top;
    for (int32_t i = 0; i < h; ++i) {
      int64_t m = fromLast ? h - 1 - i : i;
      CopyRow(to + m * s->pitch, from + m * source->pitch, w, keyed, source->colorKeyLow, source->colorKeyHigh);
    }
  } else if (keyed) {
    // Two surfaces never share pixels, so no row overlaps another.
    CopyKeyed(to, s->pitch, from, source->pitch, w, h, source->colorKeyLow, source->colorKeyHigh);
  } else {
    for (int64_t m = 0; m < h; ++m) memcpy(to + m * s->pitch, from + m * source->pitch, w);
  }
  ShadowBltFast(s, x, y, source, r.left, r.top, r.right, r.bottom, keyed, source->colorKeyLow, source->colorKeyHigh);
  MarkDirtyIfPrimary(s);
  return S_OK;
}
