// An 800 x 600 off-screen surface of a fresh DirectDraw device, the surface
// lock ready, for benchmarks that draw through the surface front ends.
#pragma once

#include "gfx/display_context.h"
#include "platform/object_pool.h"
#include "platform/shim_create.h"

// Null when the device or the surface cannot be made; the device is also
// bound as the sprite loaders' device and handed out when asked for.
inline ShimSurface* BenchScreenSurface(DrawFace** device = nullptr) {
  PlatformPoolReset();
  InitializeOriginalSurfaceLock();
  void* out = nullptr;
  if (ShimDirectDrawCreate(nullptr, &out, nullptr) != 0) return nullptr;
  auto* draw1 = static_cast<DrawFace*>(out);
  if (draw1->table->QueryInterface(draw1, &IID_IDirectDraw4, &out) != 0) return nullptr;
  auto* draw = static_cast<DrawFace*>(out);
  BindOriginalSpriteDevice(draw);
  if (device != nullptr) *device = draw;
  DDSURFACEDESC2 desc{};
  desc.dwSize = sizeof desc;
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
  desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
  desc.dwWidth = kDisplayWidth;
  desc.dwHeight = kDisplayHeight;
  ShimSurface* s = nullptr;
  draw->table->CreateSurface(draw, &desc, &s, nullptr);
  return s;
}
