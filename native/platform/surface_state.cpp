#include "platform/surface_state.h"

#include <utility>

#include "platform/ddraw_lock.h"
#include "platform/palette.h"
#include "platform/presenter.h"
#include "platform/shadow_notify.h"
#include "platform/surface.h"

HRESULT SurfaceQueryInterface(ShimSurface* s, const GUID* iid, void** out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (!GuidEquals(iid, IID_IUnknown) && !GuidEquals(iid, IID_IDirectDrawSurface4)) return E_NOINTERFACE;
  __atomic_add_fetch(&s->count, 1, __ATOMIC_ACQ_REL);
  *out = s;
  return S_OK;
}

// Swaps the memory only: size, caps, palette, key, lock count and an open
// DC stay with each object, and nothing is copied.
HRESULT SurfaceFlip(ShimSurface* s, ShimSurface* target, DWORD) {
  DrawLockGuard guard;
  ShimSurface* back = s->attached;
  if (back == nullptr) return DDERR_NOTFLIPPABLE;
  if (target != nullptr && AsSurface(target) != back) return E_INVALIDARG;
  std::swap(s->dibSection, back->dibSection);
  std::swap(s->pixels, back->pixels);
  std::swap(s->section, back->section);
  ShadowFlip(s, back);
  PresentSetSource(s, s->pixels, static_cast<uint32_t>(s->width), static_cast<uint32_t>(s->height), s->pitch);
  return S_OK;
}

HRESULT SurfaceGetAttachedSurface(ShimSurface* s, DDSCAPS2* caps, ShimSurface** out) {
  if (caps == nullptr || out == nullptr) return E_INVALIDARG;
  *out = nullptr;
  DrawLockGuard guard;
  if ((caps->dwCaps & DDSCAPS_BACKBUFFER) == 0 || s->attached == nullptr) return DDERR_NOTFOUND;
  __atomic_add_fetch(&s->attached->count, 1, __ATOMIC_ACQ_REL);
  *out = s->attached;
  return S_OK;
}

HRESULT SurfaceSetColorKey(ShimSurface* s, DWORD flags, DDCOLORKEY* key) {
  if ((flags & DDCKEY_SRCBLT) == 0) return E_NOTIMPL;
  DrawLockGuard guard;
  if (key == nullptr) {
    s->colorKeySet = 0;
    s->colorKeyLow = s->colorKeyHigh = 0;
    return S_OK;
  }
  s->colorKeySet = 1;
  s->colorKeyLow = key->dwColorSpaceLowValue & 0xFF;
  s->colorKeyHigh = key->dwColorSpaceHighValue & 0xFF;
  if (s->colorKeyHigh < s->colorKeyLow) s->colorKeyHigh = s->colorKeyLow;
  return S_OK;
}

HRESULT SurfaceGetColorKey(ShimSurface* s, DWORD flags, DDCOLORKEY* out) {
  if ((flags & DDCKEY_SRCBLT) == 0 || out == nullptr) return E_INVALIDARG;
  DrawLockGuard guard;
  if (!s->colorKeySet) return DDERR_NOCOLORKEY;
  *out = {s->colorKeyLow, s->colorKeyHigh};
  return S_OK;
}

HRESULT SurfaceSetPalette(ShimSurface* s, ShimPalette* palette) {
  if (palette != nullptr && palette->magic != kPaletteMagic) return DDERR_INVALIDOBJECT;
  DrawLockGuard guard;
  if (palette != nullptr) PaletteAddRef(palette);
  ShimPalette* old = s->palette;
  s->palette = palette;
  if (old != nullptr) PaletteRelease(old);
  if (IsPrimary(s)) PublishDevicePalette(s->device);
  return S_OK;
}

HRESULT SurfaceGetPalette(ShimSurface* s, ShimPalette** out) {
  if (out == nullptr) return E_INVALIDARG;
  DrawLockGuard guard;
  *out = s->palette;
  if (s->palette == nullptr) return DDERR_NOPALETTEATTACHED;
  PaletteAddRef(s->palette);
  return S_OK;
}

HRESULT SurfaceGetDDInterface(ShimSurface* s, void** out) {
  if (out == nullptr) return E_INVALIDARG;
  __atomic_add_fetch(&s->device->draw4.count, 1, __ATOMIC_ACQ_REL);
  *out = &s->device->draw4;
  return S_OK;
}
