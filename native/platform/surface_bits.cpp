#include "platform/surface_bits.h"

#include <cstring>

#include "platform/platform_core.h"
#include "runtime/low_place.h"

namespace {

int32_t g_firstBitsLogged;

void DescribeDib(BITMAPINFO256* info, const ShimSurface* surface) {
  memset(info, 0, sizeof *info);
  info->bmiHeader = {40, surface->width, -surface->height, 1, 8, BI_RGB, 0, 0, 0, 256, 0};
  for (int i = 0; i < 256; ++i)
    info->bmiColors[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i), 0};
}

}  // namespace

int CreateBits(ShimSurface* surface) {
  BITMAPINFO256 info;
  DescribeDib(&info, surface);
  uint64_t size = static_cast<uint64_t>(surface->pitch) * static_cast<uint64_t>(surface->height);
  if (size == 0 || size > 0xFFFFFFFFull) return 0;
  int section = OsCreateSection(size);
  if (section < 0) return 0;
  void* gdiView = nullptr;
  HBITMAP dib = OsCreateDibSection(&info, section, &gdiView);
  void* gameView = dib != nullptr ? RuntimeLowMapView(section, size, "DirectDraw surface bits") : nullptr;
  OsCloseSection(section);
  if (gameView == nullptr) {
    if (dib != nullptr) DeleteObject(dib);
    return 0;
  }
  RuntimeLowCheck(gameView, size, "DirectDraw surface bits");
  if (__atomic_exchange_n(&g_firstBitsLogged, 1, __ATOMIC_ACQ_REL) == 0) {
    uint64_t gdi = reinterpret_cast<uintptr_t>(gdiView);
    PlatformLog("ddraw: surface bits on a section: GDI's view at 0x%016llx%s, the game's at 0x%08llx", gdi,
                gdi >= 0x100000000ull ? " (above 4 GB)" : "", static_cast<uint64_t>(reinterpret_cast<uintptr_t>(gameView)));
  }
  surface->dibSection = dib;
  surface->pixels = static_cast<uint8_t*>(gameView);
  surface->section = -1;  // a new section reads as zeros: nothing to clear
  return 1;
}

void DestroyBits(ShimSurface* surface) {
  if (surface->dibSection != nullptr) DeleteObject(surface->dibSection);
  if (surface->pixels != nullptr) RuntimeLowUnmapView(surface->pixels);
  surface->dibSection = nullptr;
  surface->pixels = nullptr;
  surface->section = -1;
}
