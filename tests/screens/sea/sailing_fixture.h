// The sailing screen's test bench: a DirectDraw device bound as the game's
// and the loaders', the surface lock, a scratch tree with "gfx/ss/tiles",
// and 8-bit surfaces read and painted through a lock.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "fixtures/scratch_tree.h"
#include "fixtures/test_surfaces.h"
#include "gfx/display_context.h"
#include "platform/shim_create.h"
#include "platform/surface_live.h"
#include "shell/image_vars.h"
#include "terrain/terrain_registered.h"

class SailingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTerrainForTest();
    LiveResetPool();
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
    LiveResetPool();
    ForgetTerrainForTest();
  }

  ShimSurface* Surface(DWORD width, DWORD height) { return CreateTestSurface(g_directDrawDevice, width, height); }
  template <typename Painter>
  static void Paint(ShimSurface* s, Painter paint) {
    PaintTestSurface(s, paint);
  }
  static std::vector<uint8_t> Pixels(ShimSurface* s) { return TestSurfacePixels(s); }

  ScratchTree tree_{"gfx", "gfx/ss", "gfx/ss/tiles", "data"};
};
