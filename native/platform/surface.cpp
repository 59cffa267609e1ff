#include "platform/surface.h"

#include "platform/ddraw_device.h"
#include "platform/ddraw_lock.h"
#include "platform/object_pool.h"
#include "platform/palette.h"
#include "platform/presenter.h"
#include "platform/shadow_notify.h"
#include "platform/surface_access.h"
#include "platform/surface_bits.h"
#include "platform/surface_live.h"

namespace {

constexpr int32_t kLargestSide = 16384;

ShimSurface* NewSurface(ShimDrawDevice* device, int32_t width, int32_t height, uint32_t caps) {
  auto* s = static_cast<ShimSurface*>(PlatformAlloc(sizeof(ShimSurface)));
  if (s == nullptr) return nullptr;
  s->table = &g_surfaceVtable;
  s->count = 1;
  s->magic = kSurfaceMagic;
  s->device = device;
  s->width = width;
  s->height = height;
  s->pitch = PitchFor(width);
  s->caps = caps;
  s->section = -1;
  if (!CreateBits(s)) {
    PlatformFree(s);
    return nullptr;
  }
  LiveAdd(s);
  DrawLockGuard guard;
  ++device->children;
  return s;
}

void DestroySurface(ShimSurface* s) {
  ShadowSurfaceDestroyed(s);
  LiveRemove(s);
  if (s->deviceContext != nullptr) ReleaseDcObjects(s);
  if (s->palette != nullptr) PaletteRelease(s->palette);
  s->palette = nullptr;
  DestroyBits(s);
  s->table = nullptr;
  s->magic = 0;
  --s->device->children;
  PlatformFree(s);
}

// DirectDraw lock held.
HRESULT CreatePrimary(ShimDrawDevice* device, const DDSURFACEDESC2* desc, uint32_t caps, ShimSurface** out) {
  DWORD backBuffers = (desc->dwFlags & DDSD_BACKBUFFERCOUNT) != 0 ? desc->dwBackBufferCount : 0;
  if (device->primary != nullptr) return DDERR_PRIMARYSURFACEALREADYEXISTS;
  if (backBuffers > 1) return DDERR_INVALIDCAPS;
  uint32_t primaryCaps = caps | DDSCAPS_PRIMARYSURFACE | (backBuffers == 1 ? DDSCAPS_FRONTBUFFER : 0);
  ShimSurface* primary = NewSurface(device, device->displayWidth, device->displayHeight, primaryCaps);
  if (primary == nullptr) return E_OUTOFMEMORY;
  if (backBuffers == 1) {
    uint32_t backCaps = (caps & ~(DDSCAPS_PRIMARYSURFACE | DDSCAPS_FRONTBUFFER)) | DDSCAPS_BACKBUFFER;
    ShimSurface* back = NewSurface(device, device->displayWidth, device->displayHeight, backCaps);
    if (back == nullptr) {
      DestroySurface(primary);
      return E_OUTOFMEMORY;
    }
    primary->attached = back;
    back->owner = primary;
  }
  device->primary = primary;
  PresentSetSource(primary, primary->pixels, static_cast<uint32_t>(primary->width),
                   static_cast<uint32_t>(primary->height), primary->pitch);
  PublishDevicePalette(device);
  *out = primary;
  return S_OK;
}

// DirectDraw lock held: the release of a count that reached 0.
void ReleasePrimaryLinks(ShimSurface* s) {
  PresentSetSource(nullptr, nullptr, 0, 0, 0);
  if (s->device->primary == s) s->device->primary = nullptr;
  ShimSurface* back = s->attached;
  if (back == nullptr) return;
  s->attached = nullptr;
  back->owner = nullptr;
  // The device keeps the primary as a child meanwhile, so this never
  // retires it.
  SurfaceRelease(back);
}

}  // namespace

int32_t PitchFor(int32_t width) { return (width + 3) & ~3; }

int IsPrimary(const ShimSurface* surface) { return (surface->caps & DDSCAPS_PRIMARYSURFACE) != 0; }

void MarkDirtyIfPrimary(const ShimSurface* surface) {
  if (IsPrimary(surface)) PresentMarkDirty();
}

ShimPalette* EffectivePalette(const ShimSurface* surface) {
  if (surface->palette != nullptr) return surface->palette;
  ShimSurface* primary = surface->device != nullptr ? surface->device->primary : nullptr;
  return primary != nullptr ? primary->palette : nullptr;
}

ShimSurface* AsSurface(void* object) {
  auto* s = static_cast<ShimSurface*>(object);
  return s != nullptr && s->magic == kSurfaceMagic ? s : nullptr;
}

int ShimSurfaceInfo(void* object, uint8_t** pixels, int32_t* pitch, int32_t* width, int32_t* height) {
  ShimSurface* s = AsSurface(object);
  if (s == nullptr || s->pixels == nullptr) return 0;
  if (pixels != nullptr) *pixels = s->pixels;
  if (pitch != nullptr) *pitch = s->pitch;
  if (width != nullptr) *width = s->width;
  if (height != nullptr) *height = s->height;
  return 1;
}

HRESULT DrawCreateSurface(DrawFace* face, DDSURFACEDESC2* desc, ShimSurface** out, void* outer) {
  if (out == nullptr) return E_INVALIDARG;
  *out = nullptr;
  if (outer != nullptr) return CLASS_E_NOAGGREGATION;
  if (desc == nullptr || desc->dwSize != kSurfaceDescSize) return E_INVALIDARG;
  uint32_t caps = (desc->dwFlags & DDSD_CAPS) != 0 ? desc->ddsCaps.dwCaps : 0;
  if ((desc->dwFlags & DDSD_PIXELFORMAT) != 0 && desc->ddpfPixelFormat.dwRGBBitCount != 8)
    return DDERR_INVALIDPIXELFORMAT;
  ShimDrawDevice* device = DrawOf(face);
  if ((caps & DDSCAPS_PRIMARYSURFACE) != 0) {
    DrawLockGuard guard;
    return CreatePrimary(device, desc, caps, out);
  }
  if ((caps & DDSCAPS_OFFSCREENPLAIN) == 0 || (desc->dwFlags & (DDSD_HEIGHT | DDSD_WIDTH)) != (DDSD_HEIGHT | DDSD_WIDTH))
    return E_INVALIDARG;
  if (desc->dwWidth < 1 || desc->dwWidth > kLargestSide || desc->dwHeight < 1 || desc->dwHeight > kLargestSide)
    return E_INVALIDARG;
  ShimSurface* s = NewSurface(device, static_cast<int32_t>(desc->dwWidth), static_cast<int32_t>(desc->dwHeight), caps);
  if (s == nullptr) return E_OUTOFMEMORY;
  *out = s;
  return S_OK;
}

ULONG SurfaceAddRef(ShimSurface* surface) {
  return static_cast<ULONG>(__atomic_add_fetch(&surface->count, 1, __ATOMIC_ACQ_REL));
}

ULONG SurfaceRelease(ShimSurface* s) {
  ShimDrawDevice* device = s->device;
  int takeDown = 0;
  {
    DrawLockGuard guard;
    int32_t count = __atomic_sub_fetch(&s->count, 1, __ATOMIC_ACQ_REL);
    if (count > 0) return static_cast<ULONG>(count);
    s->count = 0;
    if (s->owner != nullptr) {
      s->count = 1;  // an attached back buffer lives as long as its primary
      return 0;
    }
    if (IsPrimary(s)) ReleasePrimaryLinks(s);
    DestroySurface(s);
    takeDown = MarkDrawRetired(device);
  }
  if (takeDown) RetireDraw(device);
  return 0;
}
