// End to end: a small main loop of this test's own drives the real platform
// (window, device, surfaces, palette, presenter) in a child process, draws
// and flips, and SALTMARROW_FRAME_DUMP must write that picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "display_chain_fixture.h"
#include "fixtures/process_runner.h"
#include "platform/ddraw_types.h"
#include "platform/frame_dump.h"
#include "platform/frame_upload.h"
#include "platform/message_queue.h"
#include "platform/platform_core.h"
#include "platform/sdl_window.h"
#include "platform/window.h"
#include "runtime/log.h"

namespace {

constexpr DWORD kRed = 1, kGreen = 2, kBlue = 3;

void FillRect(ShimSurface* s, LONG left, LONG top, LONG right, LONG bottom, DWORD colour) {
  DDBLTFX fx{};
  fx.dwSize = sizeof fx;
  fx.dwFillColor = colour;
  RECT r = {left, top, right, bottom};
  ASSERT_EQ(s->table->Blt(s, &r, nullptr, nullptr, DDBLT_COLORFILL, &fx), 0);
}

// The child's game: draws four frames and dumps at each boundary.
void RunSmallGame() {
  DisplayChain chain;
  OpenDisplayChain("DrawTest", &chain);
  if (::testing::Test::HasFatalFailure()) return;
  DrawFace* draw = chain.draw;
  ShimSurface* primary = chain.primary;
  ShimSurface* back = chain.back;
  PALETTEENTRY entries[256] = {};
  entries[kRed] = {255, 0, 0, 0};
  entries[kGreen] = {0, 255, 0, 0};
  entries[kBlue] = {0, 0, 255, 0};
  ShimPalette* palette = nullptr;
  ASSERT_EQ(draw->table->CreatePalette(draw, 0x44, entries, &palette, nullptr), 0);
  ASSERT_EQ(primary->table->SetPalette(primary, palette), 0);
  DDSURFACEDESC2 desc{};
  desc.dwSize = sizeof desc;
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
  desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
  desc.dwWidth = desc.dwHeight = 16;
  ShimSurface* sprite = nullptr;
  ASSERT_EQ(draw->table->CreateSurface(draw, &desc, &sprite, nullptr), 0);
  FillRect(sprite, 0, 0, 16, 16, kBlue);
  FillRect(sprite, 6, 6, 10, 10, 0);  // transparent centre
  DDCOLORKEY key = {0, 0};
  ASSERT_EQ(sprite->table->SetColorKey(sprite, DDCKEY_SRCBLT, &key), 0);
  for (uint32_t frame = 1; frame <= 4; ++frame) {
    FillRect(back, 0, 0, 800, 600, kRed);
    FillRect(back, 100, 100, 200, 150, kGreen);
    RECT whole = {0, 0, 16, 16};
    ASSERT_EQ(back->table->BltFast(back, 300 + frame * 10, 200, sprite, &whole, DDBLTFAST_SRCCOLORKEY | 0x10), 0);
    ASSERT_EQ(primary->table->Flip(primary, nullptr, 0), 0);
    PresentDumpFrame(frame);
    for (int i = 0; i < 3; ++i) {
      WindowMessage message{};
      while (WindowPeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
      }
      WindowUploadFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(8));
    }
  }
  sprite->table->Release(sprite);
  palette->table->Release(palette);
  CloseDisplayChain(&chain);
  WindowShutdown();
}


}  // namespace

TEST(DrawEndToEnd, Child) {
  if (getenv("SM_DRAW_CHILD") == nullptr) GTEST_SKIP() << "runs as the child of DumpsTheDrawnPicture";
  snprintf(g_logPath, kLogPathSize, "%s", getenv("SALTMARROW_LOG"));
  RunSmallGame();
}

TEST(DrawEndToEnd, DumpsTheDrawnPicture) {
  std::string directory = MakeTempDirectory();
  ProcessOptions options;
  options.unset = {"DISPLAY", "WAYLAND_DISPLAY", "SALTMARROW_SCALER", "SALTMARROW_FRAME_DUMP_EVERY"};
  options.set = {{"SM_DRAW_CHILD", "1"},
                 {"SALTMARROW_LOG", directory + "/child.log"},
                 {"SALTMARROW_FRAME_DUMP", directory + "/frames"},
                 {"SALTMARROW_FRAME_DUMP_FRAMES", "3"},
                 {"SDL_VIDEODRIVER", "dummy"},
                 {"SDL_AUDIODRIVER", "dummy"}};
  options.arguments = {"--gtest_filter=DrawEndToEnd.Child"};
  ProcessResult result = RunProcess("/proc/self/exe", options);
  ASSERT_TRUE(result.exited) << result.standardError;
  ASSERT_EQ(result.exitCode, 0) << result.standardError;
  std::vector<std::string> log = ReadLines(directory + "/child.log");
  auto has = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) != log.end(); };
  EXPECT_TRUE(has("present: frame dump to " + directory + "/frames (1 listed frame(s), every 0)"));
  EXPECT_TRUE(has("ddraw: device released"));
  std::vector<uint8_t> bmp = ReadDumpBytes(directory + "/frames/frame_000003.bmp");
  ASSERT_EQ(bmp.size(), 54u + 2400u * 600u);
  EXPECT_TRUE(ReadDumpBytes(directory + "/frames/frame_000002.bmp").empty());
  EXPECT_TRUE(ReadDumpBytes(directory + "/frames/frame_000004.bmp").empty());
  struct Probe {
    int x, y;
    uint32_t rgb;
  } probes[] = {{0, 0, 0xFF0000},   {799, 599, 0xFF0000}, {100, 100, 0x00FF00}, {199, 149, 0x00FF00},
                {200, 150, 0xFF0000}, {330, 200, 0x0000FF}, {345, 215, 0x0000FF}, {336, 206, 0xFF0000},
                {339, 209, 0xFF0000}, {346, 200, 0xFF0000}, {320, 200, 0xFF0000}};
  for (const Probe& p : probes) EXPECT_EQ(DumpPixelAt(bmp, p.x, p.y), p.rgb) << p.x << "," << p.y;
}
