// The sailing screen's test bench: a DirectDraw device bound as the game's
// and the loaders', the surface lock, a scratch tree with "gfx/ss/tiles",
// and 8-bit surfaces read and painted through a lock.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "fixtures/scratch_tree.h"
#include "gfx/display_context.h"
#include "platform/object_pool.h"
#include "platform/shim_create.h"
#include "shell/image_vars.h"

class SailingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformPoolReset();
    InitializeOriginalSurfaceLock();
    void* out = nullptr;
    ASSERT_EQ(ShimDirectDrawCreate(nullptr, &out, nullptr), 0);
    auto* draw1 = static_cast<DrawFace*>(out);
    ASSERT_EQ(draw1->table->QueryInterface(draw1, &IID_IDirectDraw4, &out), 0);
    g_directDrawDevice = static_cast<DrawFace*>(out);
    BindOriginalGraphicsDevice714870(g_directDrawDevice);
  }
  void TearDown() override {
    ClearOriginalGraphicsDevice714870();
    g_directDrawDevice = nullptr;
    PlatformPoolReset();
  }

  ShimSurface* Surface(DWORD width, DWORD height) {
    DDSURFACEDESC2 desc{};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
    desc.dwWidth = width;
    desc.dwHeight = height;
    ShimSurface* s = nullptr;
    EXPECT_EQ(g_directDrawDevice->table->CreateSurface(g_directDrawDevice, &desc, &s, nullptr), 0);
    return s;
  }
  template <typename Painter>
  static void Paint(ShimSurface* s, Painter paint) {
    DDSURFACEDESC2 d{};
    d.dwSize = sizeof d;
    ASSERT_EQ(s->table->Lock(s, nullptr, &d, 0x801, nullptr), 0);
    for (DWORD y = 0; y < d.dwHeight; ++y)
      for (DWORD x = 0; x < d.dwWidth; ++x)
        static_cast<uint8_t*>(d.lpSurface)[y * d.lPitch + x] = paint(static_cast<int32_t>(x), static_cast<int32_t>(y));
    s->table->Unlock(s, nullptr);
  }
  // Row-major pixels, width first.
  static std::vector<uint8_t> Pixels(ShimSurface* s) {
    DDSURFACEDESC2 d{};
    d.dwSize = sizeof d;
    EXPECT_EQ(s->table->Lock(s, nullptr, &d, 0x801, nullptr), 0);
    std::vector<uint8_t> pixels(d.dwWidth * d.dwHeight);
    for (DWORD y = 0; y < d.dwHeight; ++y)
      memcpy(&pixels[y * d.dwWidth], static_cast<uint8_t*>(d.lpSurface) + y * d.lPitch, d.dwWidth);
    s->table->Unlock(s, nullptr);
    return pixels;
  }

  ScratchTree tree_{"gfx", "gfx/ss", "gfx/ss/tiles", "data"};
};
