// The IDirectDrawSurface4 table, and the methods that answer without work.
#include "platform/platform_core.h"
#include "platform/surface.h"
#include "platform/surface_access.h"
#include "platform/surface_blit.h"
#include "platform/surface_state.h"

// Methods the game never needs answer E_NOTIMPL, each logging its name once.
#define SM_SURFACE_NOT_IMPLEMENTED(name, ...)          \
  HRESULT name(__VA_ARGS__) {                          \
    static int32_t once;                               \
    return PlatformNotImplemented(#name, &once);       \
  }

namespace {

using S = ShimSurface;

HRESULT SurfaceGetBltStatus(S*, DWORD) { return S_OK; }
HRESULT SurfaceGetFlipStatus(S*, DWORD) { return S_OK; }
HRESULT SurfaceIsLost(S*) { return S_OK; }  // a surface is never lost
HRESULT SurfaceRestore(S*) { return S_OK; }

SM_SURFACE_NOT_IMPLEMENTED(SurfaceAddAttachedSurface, S*, S*)
SM_SURFACE_NOT_IMPLEMENTED(SurfaceAddOverlayDirtyRect, S*, RECT*)
SM_SURFACE_NOT_IMPLEMENTED(SurfaceBltBatch, S*, void*, DWORD, DWORD)
SM_SURFACE_NOT_IMPLEMENTED(SurfaceDeleteAttachedSurface, S*, DWORD, S*)
SM_SURFACE_NOT_IMPLEMENTED(SurfaceEnumAttachedSurfaces, S*, void*, void*)
SM_SURFACE_NOT_IMPLEMENTED(SurfaceEnumOverlayZOrders, S*, DWORD, void*, void*)
SM_SURFACE_NOT_IMPLEMENTED(SurfaceGetClipper, S*, void**)
SM_SURFACE_NOT_IMPLEMENTED(SurfaceGetOverlayPosition, S*, LONG*, LONG*)
SM_SURFACE_NOT_IMPLEMENTED(SurfaceInitialize, S*, void*, DDSURFACEDESC2*)
SM_SURFACE_NOT_IMPLEMENTED(SurfaceSetClipper, S*, void*)
SM_SURFACE_NOT_IMPLEMENTED(SurfaceSetOverlayPosition, S*, LONG, LONG)
SM_SURFACE_NOT_IMPLEMENTED(SurfaceUpdateOverlay, S*, RECT*, S*, RECT*, DWORD, void*)
SM_SURFACE_NOT_IMPLEMENTED(SurfaceUpdateOverlayDisplay, S*, DWORD)
SM_SURFACE_NOT_IMPLEMENTED(SurfaceUpdateOverlayZOrder, S*, DWORD, S*)
SM_SURFACE_NOT_IMPLEMENTED(SurfacePageLock, S*, DWORD)
SM_SURFACE_NOT_IMPLEMENTED(SurfacePageUnlock, S*, DWORD)
SM_SURFACE_NOT_IMPLEMENTED(SurfaceSetSurfaceDesc, S*, DDSURFACEDESC2*, DWORD)
SM_SURFACE_NOT_IMPLEMENTED(SurfaceSetPrivateData, S*, const GUID*, void*, DWORD, DWORD)
SM_SURFACE_NOT_IMPLEMENTED(SurfaceGetPrivateData, S*, const GUID*, void*, DWORD*)
SM_SURFACE_NOT_IMPLEMENTED(SurfaceFreePrivateData, S*, const GUID*)
SM_SURFACE_NOT_IMPLEMENTED(SurfaceGetUniquenessValue, S*, DWORD*)
SM_SURFACE_NOT_IMPLEMENTED(SurfaceChangeUniquenessValue, S*)

}  // namespace

const SurfaceVtable g_surfaceVtable = {
    SurfaceQueryInterface,        SurfaceAddRef,
    SurfaceRelease,               SurfaceAddAttachedSurface,
    SurfaceAddOverlayDirtyRect,   SurfaceBlt,
    SurfaceBltBatch,              SurfaceBltFast,
    SurfaceDeleteAttachedSurface, SurfaceEnumAttachedSurfaces,
    SurfaceEnumOverlayZOrders,    SurfaceFlip,
    SurfaceGetAttachedSurface,    SurfaceGetBltStatus,
    SurfaceGetCaps,               SurfaceGetClipper,
    SurfaceGetColorKey,           SurfaceGetDC,
    SurfaceGetFlipStatus,         SurfaceGetOverlayPosition,
    SurfaceGetPalette,            SurfaceGetPixelFormat,
    SurfaceGetSurfaceDesc,        SurfaceInitialize,
    SurfaceIsLost,                SurfaceLock,
    SurfaceReleaseDC,             SurfaceRestore,
    SurfaceSetClipper,            SurfaceSetColorKey,
    SurfaceSetOverlayPosition,    SurfaceSetPalette,
    SurfaceUnlock,                SurfaceUpdateOverlay,
    SurfaceUpdateOverlayDisplay,  SurfaceUpdateOverlayZOrder,
    SurfaceGetDDInterface,        SurfacePageLock,
    SurfacePageUnlock,            SurfaceSetSurfaceDesc,
    SurfaceSetPrivateData,        SurfaceGetPrivateData,
    SurfaceFreePrivateData,       SurfaceGetUniquenessValue,
    SurfaceChangeUniquenessValue};
