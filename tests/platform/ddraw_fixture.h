// A DirectDraw device for one test, with the presenter's frames caught by
// a sink instead of the window.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/ddraw_types.h"
#include "platform/platform_core.h"
#include "platform/presenter.h"
#include "platform/scaler.h"
#include "platform/shim_create.h"
#include "platform/surface_live.h"
#include "test_log.h"

struct CaughtFrame {
  uint32_t width;
  uint32_t height;
  std::vector<uint32_t> pixels;
};

// The presenter thread adds frames while a test may wait for them: the
// list is read directly only once the presenter has stopped, and counted
// under the lock while it runs.
inline std::vector<CaughtFrame>& CaughtFrames() {
  static std::vector<CaughtFrame> frames;
  return frames;
}

inline std::mutex& CaughtFramesLock() {
  static std::mutex lock;
  return lock;
}

inline size_t CaughtFrameCount() {
  std::lock_guard<std::mutex> guard(CaughtFramesLock());
  return CaughtFrames().size();
}

inline void CatchFrame(const void* pixels, uint32_t width, uint32_t height) {
  const auto* p = static_cast<const uint32_t*>(pixels);
  CaughtFrame frame{width, height, std::vector<uint32_t>(p, p + static_cast<size_t>(width) * height)};
  std::lock_guard<std::mutex> guard(CaughtFramesLock());
  CaughtFrames().push_back(std::move(frame));
}

inline const DrawVtable* Table(DrawFace* face) { return face->table; }

inline DDSURFACEDESC2 OffscreenDesc(DWORD width, DWORD height) {
  DDSURFACEDESC2 desc{};
  desc.dwSize = sizeof desc;
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
  desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
  desc.dwWidth = width;
  desc.dwHeight = height;
  return desc;
}

inline DDSURFACEDESC2 PrimaryDesc(DWORD backBuffers) {
  DDSURFACEDESC2 desc{};
  desc.dwSize = sizeof desc;
  desc.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
  desc.ddsCaps.dwCaps = 0x218;
  desc.dwBackBufferCount = backBuffers;
  return desc;
}

class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LiveResetPool();
    CaughtFrames().clear();
    PresentSetSink(CatchFrame);
    unsetenv("SALTMARROW_SCALER");
    ComposeResetScaler();
    void* out = nullptr;
    ASSERT_EQ(ShimDirectDrawCreate(nullptr, &out, nullptr), 0);
    draw1_ = static_cast<DrawFace*>(out);
    ASSERT_EQ(Table(draw1_)->QueryInterface(draw1_, &IID_IDirectDraw4, &out), 0);
    draw_ = static_cast<DrawFace*>(out);
  }
  void TearDown() override {
    PresentStop();
    PresentSetSource(nullptr, nullptr, 0, 0, 0);
    PresentRestoreDisplayMode();
    PresenterPass();
    PresenterFreeBuffers();
    PresentSetSink(nullptr);
    LiveResetPool();
  }
  // Releases both faces; the device goes once its children are gone too.
  void ReleaseFaces() {
    if (draw_ != nullptr) Table(draw_)->Release(draw_);
    if (draw1_ != nullptr) Table(draw1_)->Release(draw1_);
    draw_ = draw1_ = nullptr;
  }
  ShimSurface* Offscreen(DWORD width, DWORD height) {
    DDSURFACEDESC2 desc = OffscreenDesc(width, height);
    ShimSurface* s = nullptr;
    EXPECT_EQ(Table(draw_)->CreateSurface(draw_, &desc, &s, nullptr), 0);
    return s;
  }
  ShimSurface* Primary() {
    DDSURFACEDESC2 desc = PrimaryDesc(1);
    ShimSurface* s = nullptr;
    EXPECT_EQ(Table(draw_)->CreateSurface(draw_, &desc, &s, nullptr), 0);
    return s;
  }
  ShimPalette* Palette(uint8_t shift) {
    PALETTEENTRY entries[256];
    for (int i = 0; i < 256; ++i)
      entries[i] = {static_cast<uint8_t>(i + shift), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(shift), 0};
    ShimPalette* p = nullptr;
    EXPECT_EQ(Table(draw_)->CreatePalette(draw_, 0x44, entries, &p, nullptr), 0);
    return p;
  }
  static uint8_t* Row(ShimSurface* s, int y) { return s->pixels + static_cast<ptrdiff_t>(y) * s->pitch; }

  TestLog log_;
  DrawFace* draw1_ = nullptr;
  DrawFace* draw_ = nullptr;
};
