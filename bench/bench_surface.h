// An off-screen 8-bit surface of a fresh DirectDraw device, for the
// benchmarks that draw or copy into a surface as the game does.
#pragma once

#include "gfx/display_context.h"
#include "platform/object_pool.h"
#include "platform/shim_create.h"

inline ShimSurface* BenchScreenSurface(DWORD width, DWORD height) {
  PlatformPoolReset();
  InitializeOriginalSurfaceLock();
  void* out = nullptr;
  if (ShimDirectDrawCreate(nullptr, &out, nullptr) != 0) return nullptr;
  auto* draw1 = static_cast<DrawFace*>(out);
  if (draw1->table->QueryInterface(draw1, &IID_IDirectDraw4, &out) != 0) return nullptr;
  auto* draw = static_cast<DrawFace*>(out);
  DDSURFACEDESC2 desc{};
  desc.dwSize = sizeof desc;
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
  desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
  desc.dwWidth = width;
  desc.dwHeight = height;
  ShimSurface* s = nullptr;
  draw->table->CreateSurface(draw, &desc, &s, nullptr);
  return s;
}
