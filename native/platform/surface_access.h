// Reaching a surface's pixels: Lock and Unlock, its description, caps and
// pixel format, and device contexts over the memory DC's view.
#pragma once

#include "platform/ddraw_types.h"

HRESULT SurfaceLock(ShimSurface* s, RECT* rect, DDSURFACEDESC2* desc, DWORD flags, HANDLE event);
HRESULT SurfaceUnlock(ShimSurface* s, RECT* rect);
HRESULT SurfaceGetSurfaceDesc(ShimSurface* s, DDSURFACEDESC2* desc);
HRESULT SurfaceGetCaps(ShimSurface* s, DDSCAPS2* caps);
HRESULT SurfaceGetPixelFormat(ShimSurface* s, DDPIXELFORMAT* format);
HRESULT SurfaceGetDC(ShimSurface* s, HDC* out);
HRESULT SurfaceReleaseDC(ShimSurface* s, HDC dc);

// The caps a description reports.
uint32_t ReportedCaps(const ShimSurface* s);
void FillDesc(const ShimSurface* s, void* pointer, DDSURFACEDESC2* desc);
// Closes the open DC (DirectDraw lock held).
void ReleaseDcObjects(ShimSurface* s);
