#include "platform/ddraw_device.h"

#include <cstring>

#include "platform/ddraw_lock.h"
#include "platform/object_pool.h"
#include "platform/palette.h"
#include "platform/platform_core.h"
#include "platform/presenter.h"
#include "platform/surface.h"

// Methods the game never needs answer E_NOTIMPL, each logging its name once.
#define SM_DRAW_NOT_IMPLEMENTED(name, ...)             \
  HRESULT name(__VA_ARGS__) {                          \
    static int32_t once;                               \
    return PlatformNotImplemented(#name, &once);       \
  }

namespace {

constexpr DWORD kLargestMode = 4096;

HRESULT DrawQueryInterface(DrawFace* face, const GUID* iid, void** out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  ShimDrawDevice* device = DrawOf(face);
  DrawFace* chosen = nullptr;
  if (GuidEquals(iid, IID_IDirectDraw4))
    chosen = &device->draw4;
  else if (GuidEquals(iid, IID_IDirectDraw) || GuidEquals(iid, IID_IUnknown))
    chosen = &device->draw1;
  if (chosen == nullptr) return E_NOINTERFACE;
  __atomic_add_fetch(&chosen->count, 1, __ATOMIC_ACQ_REL);
  *out = chosen;
  return S_OK;
}

ULONG DrawAddRef(DrawFace* face) { return static_cast<ULONG>(__atomic_add_fetch(&face->count, 1, __ATOMIC_ACQ_REL)); }

// The Release of both faces.
ULONG ReleaseHead(DrawFace* face) {
  ShimDrawDevice* device = DrawOf(face);
  int32_t count;
  int takeDown;
  {
    DrawLockGuard guard;
    count = __atomic_sub_fetch(&face->count, 1, __ATOMIC_ACQ_REL);
    if (count < 0) face->count = count = 0;
    takeDown = MarkDrawRetired(device);
  }
  if (takeDown) RetireDraw(device);
  return static_cast<ULONG>(count);
}

HRESULT DrawReturnsZero(DrawFace*) { return S_OK; }

HRESULT DrawGetDisplayMode(DrawFace* face, DDSURFACEDESC2* desc) {
  if (desc == nullptr || desc->dwSize != kSurfaceDescSize) return E_INVALIDARG;
  ShimDrawDevice* device = DrawOf(face);
  memset(desc, 0, sizeof *desc);
  desc->dwSize = kSurfaceDescSize;
  desc->dwFlags = DDSD_HEIGHT | DDSD_WIDTH | DDSD_PITCH | DDSD_PIXELFORMAT;
  DrawLockGuard guard;
  desc->dwHeight = static_cast<DWORD>(device->displayHeight);
  desc->dwWidth = static_cast<DWORD>(device->displayWidth);
  desc->lPitch = PitchFor(device->displayWidth);
  desc->ddpfPixelFormat.dwSize = kPixelFormatSize;
  desc->ddpfPixelFormat.dwFlags = DDPF_RGB | DDPF_PALETTEINDEXED8;
  desc->ddpfPixelFormat.dwRGBBitCount = 8;
  return S_OK;
}

HRESULT DrawGetMonitorFrequency(DrawFace*, DWORD* out) {
  if (out == nullptr) return E_INVALIDARG;
  *out = 60;
  return S_OK;
}

HRESULT DrawGetVerticalBlankStatus(DrawFace*, BOOL* out) {
  if (out == nullptr) return E_INVALIDARG;
  *out = PresentVerticalBlankStatus();
  return S_OK;
}

HRESULT DrawRestoreDisplayMode(DrawFace*) {
  PresentRestoreDisplayMode();
  return S_OK;
}

HRESULT DrawSetCooperativeLevel(DrawFace* face, HWND window, DWORD flags) {
  ShimDrawDevice* device = DrawOf(face);
  {
    DrawLockGuard guard;
    device->window = window;
  }
  PlatformLog("ddraw: SetCooperativeLevel(hwnd=%p, flags=0x%lx)", static_cast<void*>(window), flags);
  if (window != nullptr) PresentStart(window);
  return S_OK;
}

HRESULT DrawSetDisplayMode(DrawFace* face, DWORD width, DWORD height, DWORD bits, DWORD, DWORD) {
  if (bits != 8 || width == 0 || height == 0 || width > kLargestMode || height > kLargestMode) return DDERR_INVALIDMODE;
  ShimDrawDevice* device = DrawOf(face);
  HWND window;
  {
    DrawLockGuard guard;
    device->displayWidth = static_cast<int32_t>(width);
    device->displayHeight = static_cast<int32_t>(height);
    window = device->window;
  }
  PlatformLog("ddraw: SetDisplayMode(%lu, %lu, %lu)", width, height, bits);
  PresentSetDisplayMode(window, width, height);
  return S_OK;
}

HRESULT DrawWaitForVerticalBlank(DrawFace*, DWORD, HANDLE) {
  PresentWaitForVerticalBlank();
  return S_OK;
}

SM_DRAW_NOT_IMPLEMENTED(DrawCreateClipper, DrawFace*, DWORD, void**, void*)
SM_DRAW_NOT_IMPLEMENTED(DrawDuplicateSurface, DrawFace*, ShimSurface*, ShimSurface**)
SM_DRAW_NOT_IMPLEMENTED(DrawEnumDisplayModes, DrawFace*, DWORD, DDSURFACEDESC2*, void*, void*)
SM_DRAW_NOT_IMPLEMENTED(DrawEnumSurfaces, DrawFace*, DWORD, DDSURFACEDESC2*, void*, void*)
SM_DRAW_NOT_IMPLEMENTED(DrawGetCaps, DrawFace*, void*, void*)
SM_DRAW_NOT_IMPLEMENTED(DrawGetFourCCCodes, DrawFace*, DWORD*, DWORD*)
SM_DRAW_NOT_IMPLEMENTED(DrawGetGDISurface, DrawFace*, ShimSurface**)
SM_DRAW_NOT_IMPLEMENTED(DrawGetScanLine, DrawFace*, DWORD*)
SM_DRAW_NOT_IMPLEMENTED(DrawInitialize, DrawFace*, GUID*)
SM_DRAW_NOT_IMPLEMENTED(Draw1SetDisplayMode, DrawFace*, DWORD, DWORD, DWORD, DWORD, DWORD)
SM_DRAW_NOT_IMPLEMENTED(DrawGetAvailableVidMem, DrawFace*, DDSCAPS2*, DWORD*, DWORD*)
SM_DRAW_NOT_IMPLEMENTED(DrawGetSurfaceFromDC, DrawFace*, HDC, ShimSurface**)
SM_DRAW_NOT_IMPLEMENTED(DrawGetDeviceIdentifier, DrawFace*, void*, DWORD)

}  // namespace

const DrawVtable g_draw1Vtable = {
    DrawQueryInterface,   DrawAddRef,         ReleaseHead,           DrawReturnsZero,
    DrawCreateClipper,    DrawCreatePalette,  DrawCreateSurface,     DrawDuplicateSurface,
    DrawEnumDisplayModes, DrawEnumSurfaces,   DrawReturnsZero,       DrawGetCaps,
    DrawGetDisplayMode,   DrawGetFourCCCodes, DrawGetGDISurface,     DrawGetMonitorFrequency,
    DrawGetScanLine,      DrawGetVerticalBlankStatus, DrawInitialize, DrawRestoreDisplayMode,
    DrawSetCooperativeLevel, Draw1SetDisplayMode, DrawWaitForVerticalBlank,
    nullptr, nullptr, nullptr, nullptr, nullptr};

const DrawVtable g_draw4Vtable = {
    DrawQueryInterface,     DrawAddRef,         ReleaseHead,           DrawReturnsZero,
    DrawCreateClipper,      DrawCreatePalette,  DrawCreateSurface,     DrawDuplicateSurface,
    DrawEnumDisplayModes,   DrawEnumSurfaces,   DrawReturnsZero,       DrawGetCaps,
    DrawGetDisplayMode,     DrawGetFourCCCodes, DrawGetGDISurface,     DrawGetMonitorFrequency,
    DrawGetScanLine,        DrawGetVerticalBlankStatus, DrawInitialize, DrawRestoreDisplayMode,
    DrawSetCooperativeLevel, DrawSetDisplayMode, DrawWaitForVerticalBlank, DrawGetAvailableVidMem,
    DrawGetSurfaceFromDC,   DrawReturnsZero,    DrawReturnsZero,       DrawGetDeviceIdentifier};

int GuidEquals(const GUID* a, const GUID& b) { return a != nullptr && memcmp(a, &b, sizeof b) == 0; }

ShimDrawDevice* DrawOf(DrawFace* face) { return face->owner; }

HRESULT DrawCreateDevice(void** out) {
  DrawLockInitialize();
  auto* device = static_cast<ShimDrawDevice*>(PlatformAlloc(sizeof(ShimDrawDevice)));
  if (device == nullptr) return E_OUTOFMEMORY;
  device->draw1 = {&g_draw1Vtable, 1, device};
  device->draw4 = {&g_draw4Vtable, 0, device};
  device->displayWidth = kDisplayWidth;
  device->displayHeight = kDisplayHeight;
  *out = &device->draw1;
  PlatformLog("ddraw: shim device created");
  return S_OK;
}

int MarkDrawRetired(ShimDrawDevice* device) {
  if (device->retired || device->draw1.count != 0 || device->draw4.count != 0 || device->children != 0) return 0;
  device->retired = 1;
  return 1;
}

void RetireDraw(ShimDrawDevice* device) {
  PresentStop();
  PlatformLog("ddraw: device released");
  PlatformFree(device);
}
