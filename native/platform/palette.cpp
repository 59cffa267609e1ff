#include "platform/palette.h"

#include <cstring>

#include "platform/ddraw_device.h"
#include "platform/ddraw_lock.h"
#include "platform/object_pool.h"
#include "platform/platform_core.h"
#include "platform/presenter.h"

namespace {

HRESULT PaletteQueryInterface(ShimPalette* p, const GUID* iid, void** out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (!GuidEquals(iid, IID_IUnknown) && !GuidEquals(iid, IID_IDirectDrawPalette)) return E_NOINTERFACE;
  PaletteAddRef(p);
  *out = p;
  return S_OK;
}

HRESULT PaletteGetCaps(ShimPalette*, DWORD* out) {
  if (out == nullptr) return E_INVALIDARG;
  *out = DDPCAPS_8BIT | DDPCAPS_ALLOW256;
  return S_OK;
}

int RangeValid(DWORD start, DWORD count, const PALETTEENTRY* entries) {
  return entries != nullptr && start <= 256 && count <= 256 - start;
}

HRESULT PaletteGetEntries(ShimPalette* p, DWORD, DWORD start, DWORD count, PALETTEENTRY* entries) {
  if (!RangeValid(start, count, entries)) return E_INVALIDARG;
  DrawLockGuard guard;
  memcpy(entries, p->entries + start, count * sizeof(PALETTEENTRY));
  return S_OK;
}

HRESULT PaletteSetEntries(ShimPalette* p, DWORD, DWORD start, DWORD count, PALETTEENTRY* entries) {
  if (!RangeValid(start, count, entries)) return E_INVALIDARG;
  DrawLockGuard guard;
  memcpy(p->entries + start, entries, count * sizeof(PALETTEENTRY));
  ShimSurface* primary = p->device->primary;
  if (primary != nullptr && primary->palette == p) PublishDevicePalette(p->device);
  return S_OK;
}

HRESULT PaletteInitialize(ShimPalette*, void*, DWORD, PALETTEENTRY*) {
  static int32_t once;
  return PlatformNotImplemented("PaletteInitialize", &once);
}

}  // namespace

const PaletteVtable g_paletteVtable = {PaletteQueryInterface, PaletteAddRef,       PaletteRelease,   PaletteGetCaps,
                                       PaletteGetEntries,     PaletteInitialize, PaletteSetEntries};

HRESULT DrawCreatePalette(DrawFace* face, DWORD flags, PALETTEENTRY* entries, ShimPalette** out, void* outer) {
  if (out == nullptr) return E_INVALIDARG;
  *out = nullptr;
  if (outer != nullptr) return CLASS_E_NOAGGREGATION;
  if ((flags & DDPCAPS_8BIT) == 0 || entries == nullptr) return E_INVALIDARG;
  auto* p = static_cast<ShimPalette*>(PlatformAlloc(sizeof(ShimPalette)));
  if (p == nullptr) return E_OUTOFMEMORY;
  p->table = &g_paletteVtable;
  p->count = 1;
  p->magic = kPaletteMagic;
  p->device = DrawOf(face);
  memcpy(p->entries, entries, sizeof p->entries);
  {
    DrawLockGuard guard;
    ++p->device->children;
  }
  *out = p;
  return S_OK;
}

ULONG PaletteAddRef(ShimPalette* p) { return static_cast<ULONG>(__atomic_add_fetch(&p->count, 1, __ATOMIC_ACQ_REL)); }

ULONG PaletteRelease(ShimPalette* p) {
  ShimDrawDevice* device = p->device;
  int32_t count;
  int takeDown = 0;
  {
    DrawLockGuard guard;
    count = __atomic_sub_fetch(&p->count, 1, __ATOMIC_ACQ_REL);
    if (count <= 0) {
      p->magic = 0;
      --device->children;
      takeDown = MarkDrawRetired(device);
    }
  }
  if (count > 0) return static_cast<ULONG>(count);
  PlatformFree(p);
  if (takeDown) RetireDraw(device);
  return 0;
}

void PublishDevicePalette(ShimDrawDevice* device) {
  ShimSurface* primary = device->primary;
  PresentSetPalette(primary != nullptr && primary->palette != nullptr ? primary->palette->entries : nullptr);
}
