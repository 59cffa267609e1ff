// The shell's state put back to its start-up values, the injectable clock
// at a settable tick, and a DirectDraw device with a device palette bound
// as the shell's display objects.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>

#include "gfx/gfx_fixture.h"
#include "gfx/image_vars.h"
#include "os/clock.h"
#include "os/thread.h"
#include "shell/image_vars.h"

// Atomic: the presenter thread reads the clock while a test moves it.
inline std::atomic<uint32_t>& FakeTick() {
  static std::atomic<uint32_t> tick;
  return tick;
}
inline uint64_t FakeClock() { return uint64_t{FakeTick().load()} * 1000000u; }
// A clock that moves on 5 ms at every read, for code that waits on the
// clock itself (the start-up load measures the processor clock over one
// second of it). Atomic: the sound device's sink thread reads it too.
inline uint64_t RunningClock() {
  static std::atomic<uint64_t> now;
  return now += 5000000;
}

inline void ResetShellState() {
  g_presentationFlags = 0;
  g_pendingViewCallback = g_updateViewCallback = g_teardownViewCallback = nullptr;
  g_restoreViewCallback = nullptr;
  g_activeViewId = g_activeSimState = 0;
  g_targetFrameRate = kDefaultFrameRate;
  g_gameSpeedLevel = 1;
  memset(g_gamePaletteEntries, 0, sizeof g_gamePaletteEntries);
  memset(g_targetPalette, 0, sizeof g_targetPalette);
  memset(g_currentPalette, 0, sizeof g_currentPalette);
  memset(g_paletteSteps, 0, sizeof g_paletteSteps);
  g_primarySurface = g_backBufferSurface = nullptr;
  g_devicePalette = nullptr;
  g_directDrawDevice = nullptr;
  g_movieWorkerHandle = nullptr;
}

// The palette worker on a thread of its own, once it has published its handle.
inline HANDLE StartPaletteWorkerThread() {
  HANDLE thread = CreateThread(
      nullptr, 0,
      [](void*) -> DWORD {
        RunPaletteWorker(nullptr);
        return 0;
      },
      nullptr, 0, nullptr);
  if (thread != nullptr)
    while (__atomic_load_n(&g_movieWorkerHandle, __ATOMIC_ACQUIRE) == nullptr) OsSleep(1);
  return thread;
}

class ShellTest : public GfxTest {
 protected:
  void SetUp() override {
    GfxTest::SetUp();
    ResetShellState();
    FakeTick() = 10000;
    OsSetClockSource(FakeClock);
  }
  void TearDown() override {
    OsSetClockSource(nullptr);
    if (palette_ != nullptr) palette_->table->Release(palette_);
    ResetShellState();
    GfxTest::TearDown();
  }
  // A device palette of the given colour (0x00BBGGRR entries), bound with
  // the device as the shell's display objects.
  void BindDevicePalette(uint32_t entry) {
    uint32_t entries[256];
    for (uint32_t& e : entries) e = entry;
    ASSERT_EQ(draw_->table->CreatePalette(draw_, 0x44, reinterpret_cast<PALETTEENTRY*>(entries), &palette_, nullptr),
              0);
    g_directDrawDevice = draw_;
    g_devicePalette = palette_;
  }
  ShimPalette* palette_ = nullptr;
};
