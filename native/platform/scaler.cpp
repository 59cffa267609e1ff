#include "platform/scaler.h"

#include <emmintrin.h>
#include <strings.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "os/process_info.h"
#include "platform/platform_core.h"
#include "platform/shadow.h"
#include "platform/shadow_notify.h"

namespace {

int32_t g_scaler = -1;

int ReadScaler() {
  char value[64];
  DWORD length = GetEnvironmentVariableA("SALTMARROW_SCALER", value, sizeof value);
  if (length == 0 || length >= sizeof value || strcasecmp(value, "none") == 0) return 1;
  if (strcasecmp(value, "scale2x") == 0) return 2;
  if (strcasecmp(value, "scale3x") == 0) return 3;
  PlatformLog("present: SALTMARROW_SCALER=%s is not none, scale2x or scale3x; ignored", value);
  return 1;
}

// One source row's neighbours, with the picture's edges repeated: row, up
// and down are padded copies, so x - 1 and x + 1 are always inside.
struct Rows {
  const uint8_t* up;
  const uint8_t* row;
  const uint8_t* down;
};

constexpr uint32_t kPad = 1;

// Where the rule keeps the pixel, mask selects p; elsewhere the neighbour.
__m128i Pick(__m128i mask, __m128i neighbour, __m128i p) {
  return _mm_or_si128(_mm_and_si128(mask, neighbour), _mm_andnot_si128(mask, p));
}

void Scale2xRow(const Rows& r, uint32_t width, uint8_t* top, uint8_t* bottom) {
  int64_t x = 0;
  // Sixteen pixels at a time: the rule is the same compare-and-select for
  // every pixel, and edge-heavy pictures defeat a branch per pixel.
  for (; x + 16 <= static_cast<int64_t>(width); x += 16) {
    __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r.row + x));
    __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r.up + x));
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r.down + x));
    __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r.row + x - 1));
    __m128i rt = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r.row + x + 1));
    __m128i change = _mm_andnot_si128(_mm_or_si128(_mm_cmpeq_epi8(u, d), _mm_cmpeq_epi8(l, rt)), _mm_set1_epi8(-1));
    __m128i e0 = Pick(_mm_and_si128(change, _mm_cmpeq_epi8(l, u)), l, p);
    __m128i e1 = Pick(_mm_and_si128(change, _mm_cmpeq_epi8(u, rt)), rt, p);
    __m128i e2 = Pick(_mm_and_si128(change, _mm_cmpeq_epi8(l, d)), l, p);
    __m128i e3 = Pick(_mm_and_si128(change, _mm_cmpeq_epi8(d, rt)), rt, p);
    auto* t = reinterpret_cast<__m128i*>(top + 2 * x);
    auto* b = reinterpret_cast<__m128i*>(bottom + 2 * x);
    _mm_storeu_si128(t, _mm_unpacklo_epi8(e0, e1));
    _mm_storeu_si128(t + 1, _mm_unpackhi_epi8(e0, e1));
    _mm_storeu_si128(b, _mm_unpacklo_epi8(e2, e3));
    _mm_storeu_si128(b + 1, _mm_unpackhi_epi8(e2, e3));
  }
  for (; x < static_cast<int64_t>(width); ++x) {
    uint8_t p = r.row[x], u = r.up[x], d = r.down[x], l = r.row[x - 1], rt = r.row[x + 1];
    uint8_t* o0 = top + 2 * x;
    uint8_t* o2 = bottom + 2 * x;
    if (u == d || l == rt) {
      o0[0] = o0[1] = o2[0] = o2[1] = p;
      continue;
    }
    o0[0] = l == u ? l : p;
    o0[1] = u == rt ? rt : p;
    o2[0] = l == d ? l : p;
    o2[1] = d == rt ? rt : p;
  }
}

void Scale3xRow(const Rows& r, uint32_t width, uint8_t* o0, uint8_t* o1, uint8_t* o2) {
  for (int64_t x = 0; x < static_cast<int64_t>(width); ++x) {
    uint8_t p = r.row[x], u = r.up[x], d = r.down[x], l = r.row[x - 1], rt = r.row[x + 1];
    uint8_t* a = o0 + 3 * x;
    uint8_t* b = o1 + 3 * x;
    uint8_t* c = o2 + 3 * x;
    if (u == d || l == rt) {
      a[0] = a[1] = a[2] = b[0] = b[1] = b[2] = c[0] = c[1] = c[2] = p;
      continue;
    }
    uint8_t ul = r.up[x - 1], ur = r.up[x + 1], dl = r.down[x - 1], dr = r.down[x + 1];
    a[0] = l == u ? l : p;
    a[1] = (l == u && p != ur) || (u == rt && p != ul) ? u : p;
    a[2] = u == rt ? rt : p;
    b[0] = (l == u && p != dl) || (l == d && p != ul) ? l : p;
    b[1] = p;
    b[2] = (u == rt && p != dr) || (d == rt && p != ur) ? rt : p;
    c[0] = l == d ? l : p;
    c[1] = (l == d && p != dr) || (d == rt && p != dl) ? d : p;
    c[2] = d == rt ? rt : p;
  }
}

// Copies a source row with its first and last pixel repeated once outside.
void PadRow(const uint8_t* source, uint32_t width, uint8_t* padded) {
  padded[0] = source[0];
  memcpy(padded + kPad, source, width);
  padded[width + kPad] = source[width - 1];
}

// Scales source row y into its factor output rows.
void ScaleRow(const uint8_t* indices, int32_t pitch, uint32_t width, uint32_t height, uint32_t y, int factor,
              uint8_t* out, uint8_t* padding) {
  uint8_t* up = padding;
  uint8_t* row = padding + width + 2;
  uint8_t* down = padding + 2 * (width + 2);
  PadRow(indices + static_cast<int64_t>(y == 0 ? 0 : y - 1) * pitch, width, up);
  PadRow(indices + static_cast<int64_t>(y) * pitch, width, row);
  PadRow(indices + static_cast<int64_t>(y + 1 == height ? y : y + 1) * pitch, width, down);
  Rows r{up + kPad, row + kPad, down + kPad};
  uint64_t outPitch = static_cast<uint64_t>(width) * factor;
  if (factor == 2)
    Scale2xRow(r, width, out, out + outPitch);
  else
    Scale3xRow(r, width, out, out + outPitch, out + 2 * outPitch);
}

// Two pixels per table read: entry (b << 8) | a holds the colours of the
// index pair a, b. Built per thread (the frame dump composes on another
// thread than the presenter) and only when the colours change.
struct PairTable {
  uint32_t colours[256];
  uint64_t* pairs;  // 65536 entries
  ~PairTable() { free(pairs); }
};

const uint64_t* Pairs(const uint32_t* table) {
  static thread_local PairTable cache{};
  if (cache.pairs != nullptr && memcmp(cache.colours, table, sizeof cache.colours) == 0) return cache.pairs;
  if (cache.pairs == nullptr) cache.pairs = static_cast<uint64_t*>(AllocFrameBuffer(65536 * sizeof(uint64_t)));
  if (cache.pairs == nullptr) return nullptr;
  memcpy(cache.colours, table, sizeof cache.colours);
  for (uint32_t high = 0; high < 256; ++high)
    for (uint32_t low = 0; low < 256; ++low)
      cache.pairs[high << 8 | low] = static_cast<uint64_t>(table[high]) << 32 | table[low];
  return cache.pairs;
}

// Sixteen pixels a round: two 8-byte loads of indices, eight pair reads and
// four 16-byte stores. (An eight-wide gather of single colours was slower.)
// pairs: Pairs(table), fetched once a frame (its check compares the 1 KB
// table), or null when it could not be had.
void LookUp(const uint8_t* indices, uint64_t count, const uint32_t* table, const uint64_t* pairs, uint32_t* pixels) {
  uint64_t i = 0;
  if (pairs != nullptr) {
    for (; i + 16 <= count; i += 16) {
      uint64_t lo, hi;
      memcpy(&lo, indices + i, 8);
      memcpy(&hi, indices + i + 8, 8);
      __m128i q0 = _mm_set_epi64x(static_cast<int64_t>(pairs[(lo >> 16) & 0xFFFF]), static_cast<int64_t>(pairs[lo & 0xFFFF]));
      __m128i q1 = _mm_set_epi64x(static_cast<int64_t>(pairs[lo >> 48]), static_cast<int64_t>(pairs[(lo >> 32) & 0xFFFF]));
      __m128i q2 = _mm_set_epi64x(static_cast<int64_t>(pairs[(hi >> 16) & 0xFFFF]), static_cast<int64_t>(pairs[hi & 0xFFFF]));
      __m128i q3 = _mm_set_epi64x(static_cast<int64_t>(pairs[hi >> 48]), static_cast<int64_t>(pairs[(hi >> 32) & 0xFFFF]));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), q0);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i + 4), q1);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i + 8), q2);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i + 12), q3);
    }
  }
  for (; i < count; ++i) pixels[i] = table[indices[i]];
}

// 0xFFRRGGBB for each of the 256 (blue, green, red, 0) colours.
void ColourTable(const uint8_t* colours, uint32_t* table) {
  for (int i = 0; i < 256; ++i) {
    const uint8_t* c = colours + 4 * i;
    table[i] = 0xFF000000u | static_cast<uint32_t>(c[2]) << 16 | static_cast<uint32_t>(c[1]) << 8 | c[0];
  }
}

}  // namespace

void* AllocFrameBuffer(uint64_t bytes) {
  uint64_t rounded = (bytes + kFramePage - 1) / kFramePage * kFramePage;
  return aligned_alloc(kFramePage, rounded > 0 ? rounded : kFramePage);
}

int GrowBuffers(PresentBuffers* buffers, uint64_t pixels, uint64_t indexBytes) {
  if (buffers->pixelCapacity < pixels) {
    auto* grown = static_cast<uint32_t*>(AllocFrameBuffer(pixels * 4));
    if (grown == nullptr) return 0;
    free(buffers->pixels);
    buffers->pixels = grown;
    buffers->pixelCapacity = pixels;
  }
  if (buffers->indexCapacity < indexBytes) {
    auto* grown = static_cast<uint8_t*>(AllocFrameBuffer(indexBytes));
    if (grown == nullptr) return 0;
    free(buffers->indices);
    buffers->indices = grown;
    buffers->indexCapacity = indexBytes;
  }
  return 1;
}

void FreeBuffers(PresentBuffers* buffers) {
  free(buffers->pixels);
  free(buffers->indices);
  *buffers = PresentBuffers{};
}

void ScaleIndices(const uint8_t* indices, int32_t pitch, uint32_t width, uint32_t height, int factor,
                  uint8_t* output) {
  if (width == 0 || height == 0) return;
  std::vector<uint8_t> padding(3 * (static_cast<size_t>(width) + 2));
  uint64_t rowBytes = static_cast<uint64_t>(width) * factor * factor;
  for (uint32_t y = 0; y < height; ++y)
    ScaleRow(indices, pitch, width, height, y, factor, output + y * rowBytes, padding.data());
}

int ComposeScaler() {
  int32_t scaler = __atomic_load_n(&g_scaler, __ATOMIC_ACQUIRE);
  if (scaler > 0) return scaler;
  int32_t chosen = ReadScaler();
  int32_t expected = -1;
  if (__atomic_compare_exchange_n(&g_scaler, &expected, chosen, false, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE)) {
    if (chosen > 1) PlatformLog("present: index-domain scaler scale%dx on: frames are composed at %dx", chosen, chosen);
    return chosen;
  }
  return expected;
}

void ComposeResetScaler() { __atomic_store_n(&g_scaler, -1, __ATOMIC_RELEASE); }

int ComposeIndices(PresentBuffers* scratch, const uint8_t* indices, int32_t pitch, uint32_t width, uint32_t height,
                   int factor, const uint8_t* colours, uint32_t* pixels, uint64_t outPitch) {
  uint32_t table[256];
  ColourTable(colours, table);
  const uint64_t* pairs = Pairs(table);
  uint64_t w = static_cast<uint64_t>(width) * factor;
  if (factor < 2) {
    for (uint32_t y = 0; y < height; ++y)
      LookUp(indices + static_cast<int64_t>(y) * pitch, width, table, pairs, pixels + y * outPitch);
    return 1;
  }
  // The scaled rows, then the three padded source rows: no allocation a frame.
  uint64_t rows = w * factor;
  if (!GrowBuffers(scratch, 0, rows + 3 * (static_cast<uint64_t>(width) + 2))) return 0;
  uint8_t* padding = scratch->indices + rows;
  // Each source row is looked up while its scaled rows are still in cache.
  for (uint32_t y = 0; y < height; ++y) {
    ScaleRow(indices, pitch, width, height, y, factor, scratch->indices, padding);
    for (int k = 0; k < factor; ++k)
      LookUp(scratch->indices + k * w, w, table, pairs, pixels + (static_cast<uint64_t>(y) * factor + k) * outPitch);
  }
  return 1;
}

int ComposeFrame(PresentBuffers* buffers, ShimSurface* source, const uint8_t* indices, int32_t pitch, uint32_t width,
                 uint32_t height, const uint8_t* colours, uint32_t* outWidth, uint32_t* outHeight) {
  int factor = ComposeScaler();
  if (source != nullptr && ShadowEnabled()) {
    uint32_t plain[256];
    ColourTable(colours, plain);
    for (uint32_t& colour : plain) colour &= 0xFFFFFF;
    int scale = ShadowScale();
    uint64_t count = static_cast<uint64_t>(width) * scale * height * scale;
    int own = scale == factor && factor >= 2;
    if (GrowBuffers(buffers, count, own ? count : 0) &&
        ShadowCompose(source, width, height, plain, own ? ScaleIndices : nullptr, own ? buffers->indices : nullptr,
                      indices, buffers->pixels)) {
      *outWidth = width * scale;
      *outHeight = height * scale;
      return 1;
    }
  }
  uint64_t w = static_cast<uint64_t>(width) * factor;
  uint64_t h = static_cast<uint64_t>(height) * factor;
  if (!GrowBuffers(buffers, w * h, 0) ||
      !ComposeIndices(buffers, indices, pitch, width, height, factor, colours, buffers->pixels, w))
    return 0;
  *outWidth = static_cast<uint32_t>(w);
  *outHeight = static_cast<uint32_t>(h);
  return 1;
}
