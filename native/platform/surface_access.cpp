#include "platform/surface_access.h"

#include <cstring>

#include "platform/ddraw_lock.h"
#include "platform/surface.h"
#include "runtime/low_place.h"

namespace {

void FillPixelFormat(DDPIXELFORMAT* format) {
  memset(format, 0, sizeof *format);
  format->dwSize = kPixelFormatSize;
  format->dwFlags = DDPF_RGB | DDPF_PALETTEINDEXED8;
  format->dwRGBBitCount = 8;
}

void ColourTableFor(const ShimSurface* s, RGBQUAD* table) {
  const ShimPalette* palette = EffectivePalette(s);
  for (int i = 0; i < 256; ++i) {
    if (palette == nullptr)
      table[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i), 0};
    else
      table[i] = {palette->entries[i].peBlue, palette->entries[i].peGreen, palette->entries[i].peRed, 0};
  }
}

}  // namespace

uint32_t ReportedCaps(const ShimSurface* s) {
  if (IsPrimary(s)) return s->caps;
  constexpr uint32_t kChainCaps = DDSCAPS_BACKBUFFER | DDSCAPS_COMPLEX | DDSCAPS_FLIP | DDSCAPS_FRONTBUFFER;
  return (s->caps & ~kChainCaps) | DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
}

void FillDesc(const ShimSurface* s, void* pointer, DDSURFACEDESC2* desc) {
  memset(desc, 0, sizeof *desc);
  desc->dwSize = kSurfaceDescSize;
  desc->dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PITCH | DDSD_PIXELFORMAT;
  if (s->attached != nullptr) {
    desc->dwFlags |= DDSD_BACKBUFFERCOUNT;
    desc->dwBackBufferCount = 1;
  }
  desc->dwHeight = static_cast<DWORD>(s->height);
  desc->dwWidth = static_cast<DWORD>(s->width);
  desc->lPitch = s->pitch;
  desc->lpSurface = pointer;
  FillPixelFormat(&desc->ddpfPixelFormat);
  desc->ddsCaps.dwCaps = ReportedCaps(s);
}

HRESULT SurfaceLock(ShimSurface* s, RECT* rect, DDSURFACEDESC2* desc, DWORD, HANDLE) {
  if (desc == nullptr || desc->dwSize != kSurfaceDescSize) return E_INVALIDARG;
  if (s->pixels == nullptr) return DDERR_INVALIDOBJECT;
  uint8_t* pointer = nullptr;
  {
    DrawLockGuard guard;
    pointer = s->pixels;
    if (rect != nullptr) {
      if (rect->left < 0 || rect->left >= rect->right || rect->right > s->width || rect->top < 0 ||
          rect->top >= rect->bottom || rect->bottom > s->height)
        return DDERR_INVALIDRECT;
      pointer += static_cast<int64_t>(rect->top) * s->pitch + rect->left;
    }
    ++s->lockCount;
    FillDesc(s, pointer, desc);
  }
  RuntimeLowCheck(pointer, 1, "DirectDraw Lock pointer");
  return S_OK;
}

HRESULT SurfaceUnlock(ShimSurface* s, RECT*) {
  DrawLockGuard guard;
  if (s->lockCount <= 0) return DDERR_NOTLOCKED;
  --s->lockCount;
  MarkDirtyIfPrimary(s);
  return S_OK;
}

HRESULT SurfaceGetSurfaceDesc(ShimSurface* s, DDSURFACEDESC2* desc) {
  if (desc == nullptr || desc->dwSize != kSurfaceDescSize) return E_INVALIDARG;
  DrawLockGuard guard;
  FillDesc(s, s->lockCount > 0 ? s->pixels : nullptr, desc);
  return S_OK;
}

HRESULT SurfaceGetCaps(ShimSurface* s, DDSCAPS2* caps) {
  if (caps == nullptr) return E_INVALIDARG;
  *caps = {s->caps, 0, 0, 0};
  return S_OK;
}

HRESULT SurfaceGetPixelFormat(ShimSurface*, DDPIXELFORMAT* format) {
  if (format == nullptr || format->dwSize != kPixelFormatSize) return E_INVALIDARG;
  FillPixelFormat(format);
  return S_OK;
}

HRESULT SurfaceGetDC(ShimSurface* s, HDC* out) {
  if (out == nullptr) return E_INVALIDARG;
  *out = nullptr;
  DrawLockGuard guard;
  if (s->deviceContext != nullptr) return DDERR_DCALREADYCREATED;
  HDC dc = CreateCompatibleDC(nullptr);
  if (dc == nullptr) return DDERR_CANTCREATEDC;
  s->previousBitmap = SelectObject(dc, s->dibSection);
  RGBQUAD table[256];
  ColourTableFor(s, table);
  SetDIBColorTable(dc, 0, 256, table);
  s->deviceContext = dc;
  *out = dc;
  return S_OK;
}

void ReleaseDcObjects(ShimSurface* s) {
  SelectObject(s->deviceContext, s->previousBitmap);
  DeleteDC(s->deviceContext);
  s->deviceContext = nullptr;
  s->previousBitmap = nullptr;
}

HRESULT SurfaceReleaseDC(ShimSurface* s, HDC dc) {
  DrawLockGuard guard;
  if (dc == nullptr || dc != s->deviceContext) return E_INVALIDARG;
  GdiFlush();
  ReleaseDcObjects(s);
  MarkDirtyIfPrimary(s);
  return S_OK;
}
