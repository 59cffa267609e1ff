// Overlay records: beside every 8-bit surface the renderer paints over, an
// RGBA overlay at the HD scale (0xAARRGGBB, rows top-down; alpha 0 lets
// the scaled 8-bit pixel show) and a mirror of the 8-bit pixels the overlay
// accounts for. Records exist for the platform's surfaces and for virtual
// surfaces, buffers of the game's own. Planes come from the process heap,
// never the game arena. Callers hold the renderer lock, except for
// ShadowSurfaceForPixels.
#pragma once

#include <cstddef>
#include <cstdint>

struct ShimSurface;

constexpr int32_t kShadowSurfaceSlots = 512;
constexpr int32_t kShadowVirtualPitchMin = 64;
constexpr int32_t kShadowVirtualPitchMax = 4096;
constexpr uint32_t kShadowVirtualHeightMax = 1200;

struct ShadowSurfaceRecord {
  void* surface;  // key: the surface object, or the game buffer of a virtual record
  uint32_t width, height;
  uint32_t* overlay;  // (scale x width) x (scale x height)
  uint8_t* mirror;    // width x height
  uint32_t mirrorValid;
  uint32_t inUse;
  uint32_t isVirtual;
  int32_t pitch;
  int32_t matchX, matchY;
  uint32_t matchValid;
  void* matchSurface;
  uint32_t dirty;
  uint32_t plateState;  // 0 not tried, 1 tried, 2 seeded
  uint32_t keyedOverlay;
};

extern ShadowSurfaceRecord g_surfaces[kShadowSurfaceSlots];
extern int32_t g_surfaceCount;
extern uint32_t g_reconcileClears;

// Bytes of scale x scale x width x height pixels of four bytes (or of one
// byte with pixelBytes 1); 0 when the product does not fit.
size_t ShadowPlaneBytes(int scale, uint32_t width, uint32_t height, size_t pixelBytes);

ShadowSurfaceRecord* SurfaceFor(void* surface);
ShadowSurfaceRecord* VirtualFor(void* buffer, int32_t pitch, int32_t width, int32_t height);
// The live surface whose pixel memory holds the address; takes no HD lock.
ShimSurface* ShadowSurfaceForPixels(const void* address);
// Frees the record's planes and clears it (its slot becomes free).
void ShadowReleaseRecord(ShadowSurfaceRecord* record);

// One art pixel over an overlay pixel: alpha 0 leaves it, alpha 255 or a
// transparent destination takes the art, otherwise the channels mix.
uint32_t ShadowBlendPixel(uint32_t source, uint32_t destination);

void Reconcile(ShadowSurfaceRecord* record, const uint8_t* pixels, int32_t pitch, int32_t x0, int32_t y0, int32_t x1,
               int32_t y1);
void BlendFrame(ShadowSurfaceRecord* record, const uint32_t* art, int32_t artWidth, int32_t artHeight, int32_t x,
                int32_t y, int32_t clipX0, int32_t clipY0, int32_t clipX1, int32_t clipY1, int mirrorX, int mirrorY);

// Grows a virtual record to at least width x height (width at most its
// pitch, height at most 1200); 1, or 0 with the old planes kept.
int VirtualGrow(ShadowSurfaceRecord* record, uint32_t width, uint32_t height);
// Whether the virtual buffer's top-left width x height pixels appear in
// the destination's pixels at (x, y), by five sampled rows.
int VirtualMatchesAt(const ShadowSurfaceRecord* record, const ShadowSurfaceRecord* destination,
                     const uint8_t* pixels, int32_t pitch, int32_t x, int32_t y, int32_t width, int32_t height);
