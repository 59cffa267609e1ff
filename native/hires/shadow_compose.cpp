#include "hires/shadow_compose.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "hires/shadow_blit.h"
#include "hires/shadow_diagnostics.h"
#include "hires/shadow_surfaces.h"
#include "hires/shadow_switch.h"
#include "os/clock.h"
#include "platform/surface.h"
#include "runtime/log.h"

uint32_t g_basePalette[256];
uint8_t g_baseValid = 0;
uint8_t g_paletteAnimatedIndex[256];
uint32_t g_composeCount = 0;
uint32_t g_composeTraces = 0;

namespace {

constexpr int kSnapshotCopies = 4;
constexpr uint32_t kComposeTraceEvery = 200;

int64_t Now() {
  if (!g_profile) return 0;
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return counter.QuadPart;
}

unsigned long long Micros(int64_t from, int64_t to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  int64_t d = to - from, f = frequency.QuadPart;
  return f > 0 && d > 0 ? static_cast<unsigned long long>(d / f * 1000000 + d % f * 1000000 / f) : 0;
}

uint64_t PaintedPixels(const ShadowSurfaceRecord* record, size_t count) {
  uint64_t n = 0;
  for (size_t i = 0; i < count; ++i) n += (record->overlay[i] >> 24) != 0;
  return n;
}

uint32_t Channel(uint32_t colour, int shift) { return (colour >> shift) & 0xFF; }
uint32_t Brightness(uint32_t colour) { return Channel(colour, 0) + Channel(colour, 8) + Channel(colour, 16); }
uint32_t Distance(uint32_t a, uint32_t b) { return a > b ? a - b : b - a; }

struct Fade {
  int mode;  // 0 art as painted, 1 darkened, 2 lightened
  uint32_t dark, light;
};

uint32_t Clamp256(int64_t v) { return v < 0 ? 0 : v > 256 ? 256 : static_cast<uint32_t>(v); }

// Takes a palette change as a fade of the base palette when one fits,
// else marks the entries that changed and makes the palette the base.
Fade AnalysePalette(const uint32_t* palette) {
  if (g_baseValid != 1) {
    memcpy(g_basePalette, palette, sizeof g_basePalette);
    g_baseValid = 1;
    memset(g_paletteAnimatedIndex, 0, sizeof g_paletteAnimatedIndex);
    return {0, 256, 0};
  }
  if (memcmp(palette, g_basePalette, sizeof g_basePalette) == 0) {
    memset(g_paletteAnimatedIndex, 0, sizeof g_paletteAnimatedIndex);
    return {0, 256, 0};
  }
  uint64_t s = 0, b = 0, sInverse = 0, bInverse = 0;
  for (int i = 0; i < 256; ++i) {
    s += Brightness(palette[i]);
    b += Brightness(g_basePalette[i]);
    sInverse += 765 - Brightness(palette[i]);
    bInverse += 765 - Brightness(g_basePalette[i]);
  }
  uint32_t dark = b == 0 ? 256 : Clamp256(static_cast<int64_t>((b / 2 + 256 * s) / b));
  uint32_t light = bInverse == 0 ? 0 : Clamp256(256 - static_cast<int64_t>((bInverse / 2 + 256 * sInverse) / bInverse));
  uint32_t darkError = 0, lightError = 0;
  for (int i = 0; i < 256 && (darkError < kShadowFadeErrorLimit || lightError < kShadowFadeErrorLimit); ++i)
    for (int shift : {0, 8, 16}) {
      uint32_t base = Channel(g_basePalette[i], shift), now = Channel(palette[i], shift);
      darkError += Distance(now, base * dark / 256);
      lightError += Distance(now, base + (255 - base) * light / 256);
    }
  if (darkError < kShadowFadeErrorLimit && darkError <= lightError) return {1, dark, light};
  if (lightError < kShadowFadeErrorLimit) return {2, dark, light};
  for (int i = 0; i < 256; ++i) g_paletteAnimatedIndex[i] = palette[i] != g_basePalette[i];
  memcpy(g_basePalette, palette, sizeof g_basePalette);
  return {0, dark, light};
}

uint32_t Faded(uint32_t colour, const Fade& fade) {
  if (fade.mode == 0) return colour;
  uint32_t out = 0;
  for (int shift : {0, 8, 16}) {
    uint32_t c = Channel(colour, shift);
    c = fade.mode == 1 ? c * fade.dark / 256 : c + (255 - c) * fade.light / 256;
    out |= c << shift;
  }
  return out;
}

uint32_t Mixed(uint32_t overlay, uint32_t paletteColour, const uint8_t* animated, uint8_t index, const Fade& fade) {
  uint32_t a = overlay >> 24;
  if (a == 0 || animated[index]) return 0xFF000000u | paletteColour;
  uint32_t colour = Faded(overlay, fade);
  if (a == 255) return 0xFF000000u | colour;
  uint32_t out = 0xFF000000u;
  for (int shift : {0, 8, 16})
    out |= ((Channel(paletteColour, shift) * (255 - a) + Channel(colour, shift) * a) / 255) << shift;
  return out;
}

// Copies the surface's rows, again when a flip exchanged its pixels meanwhile.
bool TakeSnapshot(void* surface, uint32_t width, uint32_t height, uint8_t* pixels, int32_t pitch, uint8_t* snapshot) {
  for (int copy = 1;; ++copy) {
    for (uint32_t y = 0; y < height; ++y)
      memcpy(snapshot + size_t{y} * width, pixels + static_cast<ptrdiff_t>(y) * pitch, width);
    uint8_t* now = nullptr;
    int32_t w = 0, h = 0;
    if (copy == kSnapshotCopies) return true;
    if (!ShimSurfaceInfo(surface, &now, &pitch, &w, &h)) return false;
    if (now == pixels) return true;
    if (static_cast<uint32_t>(w) != width || static_cast<uint32_t>(h) != height) return false;
    pixels = now;
  }
}

}  // namespace

int ShadowComposeNow(void* surface, uint32_t width, uint32_t height, const uint32_t* palette, ShadowIndexScaler scaler,
                     uint8_t* scaled, uint8_t* snapshot, uint32_t* output) {
  if (g_scale < 2 || palette == nullptr || snapshot == nullptr || output == nullptr) return 0;
  int s = g_scale, k = s == 4 ? 2 : 1;
  int64_t start = Now();
  ShadowLock();
  int64_t locked = Now();
  ShadowSurfaceRecord* record = SurfaceFor(surface);
  uint8_t* pixels = nullptr;
  int32_t pitch = 0, w = 0, h = 0;
  size_t count = ShadowPlaneBytes(s, width, height, 1);
  if (record == nullptr || record->width != width || record->height != height || count == 0 ||
      !ShimSurfaceInfo(surface, &pixels, &pitch, &w, &h) || static_cast<uint32_t>(w) != width ||
      static_cast<uint32_t>(h) != height || !TakeSnapshot(surface, width, height, pixels, pitch, snapshot)) {
    ShadowUnlock();
    return 0;
  }
  int64_t snapshotAt = Now();
  bool traced = false;
  if (g_trace >= 2) {
    traced = ShadowTracingAll() || g_composeCount % kComposeTraceEvery == 0;
    if (!ShadowTracingAll()) ++g_composeCount;
  }
  uint64_t before = traced ? PaintedPixels(record, count) : 0;
  Reconcile(record, snapshot, static_cast<int32_t>(width), 0, 0, static_cast<int32_t>(width),
            static_cast<int32_t>(height));
  int64_t reconcileAt = Now();
  TransferVirtuals(record, snapshot, static_cast<int32_t>(width));
  int64_t transferAt = Now();
  if (traced) {
    ++g_composeTraces;
    g_reconcileClears = 0;
    ReferenceLog("shadow: compose surface %p: overlay pixels %lu before reconcile, %lu after", surface, before,
                 PaintedPixels(record, count));
  }
  Fade fade = AnalysePalette(palette);
  memcpy(output, record->overlay, count * 4);
  uint8_t animated[256];
  memcpy(animated, g_paletteAnimatedIndex, sizeof animated);
  ShadowUnlock();
  int64_t unlocked = Now();
  bool indexed = scaler != nullptr && scaled != nullptr;
  if (indexed) scaler(snapshot, static_cast<int32_t>(width), width, height, s, scaled);
  // Unpainted and plainly opaque pixels, the most of a frame, take no mix.
  uint32_t opaque[256];
  for (int i = 0; i < 256; ++i) opaque[i] = 0xFF000000u | (palette[i] & 0xFFFFFF);
  size_t outWidth = size_t{width} * s, outHeight = size_t{height} * s;
  for (size_t y = 0; y < outHeight; ++y) {
    uint32_t* row = output + y * outWidth;
    const uint8_t* source = indexed ? scaled + y * outWidth : snapshot + (y >> k) * width;
    for (size_t x = 0; x < outWidth; ++x) {
      uint8_t v = indexed ? source[x] : source[x >> k];
      uint32_t a = row[x] >> 24;
      if (a == 0 || animated[v])
        row[x] = opaque[v];
      else if (a != 255 || fade.mode != 0)
        row[x] = Mixed(row[x], palette[v] & 0xFFFFFF, animated, v, fade);
    }
  }
  if (g_profile) {
    int64_t end = Now();
    ReferenceLog("shadow profile us: wait=%llu snapshot=%llu reconcile=%llu transfer=%llu color=%llu locked=%llu "
                 "freeze=%llu",
                 Micros(start, locked), Micros(locked, snapshotAt), Micros(snapshotAt, reconcileAt),
                 Micros(reconcileAt, transferAt), Micros(unlocked, end), Micros(locked, unlocked),
                 Micros(transferAt, unlocked));
  }
  return 1;
}

int ShadowComposeFrame(void* surface, uint32_t width, uint32_t height, const uint32_t* palette,
                       ShadowIndexScaler scaler, uint8_t* scaled, const uint8_t*, uint32_t* output) {
  // Each calling thread (the presenter, the frame dump) keeps its own snapshot.
  thread_local struct Snapshot {
    uint8_t* bytes = nullptr;
    size_t size = 0;
    ~Snapshot() { free(bytes); }
  } buffer;
  size_t need = ShadowPlaneBytes(1, width, height, 1);
  if (g_scale < 2 || need == 0) return 0;
  if (buffer.size < need) {
    auto* grown = static_cast<uint8_t*>(realloc(buffer.bytes, need));
    if (grown == nullptr) return 0;
    buffer.bytes = grown;
    buffer.size = need;
  }
  return ShadowComposeNow(surface, width, height, palette, scaler, scaled, buffer.bytes, output);
}

uint8_t ShadowBasePalette(uint32_t* destination) {
  if (g_scale < 2) return 0;
  ShadowLockGuard guard;
  if (g_baseValid == 1 && destination != nullptr) memcpy(destination, g_basePalette, sizeof g_basePalette);
  return g_baseValid;
}

uint8_t ShadowBasePaletteUnlocked(uint32_t** out) {
  *out = g_basePalette;
  return g_baseValid;
}
