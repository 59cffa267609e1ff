// End to end: a child process plays a movie written by the Smacker writer
// through the Smack interface into the back buffer of the real platform
// (FFmpeg decoding, window, surfaces, palette, presenter), and the frame
// dump must show the movie's last picture where it was drawn.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "display_chain_fixture.h"
#include "fixtures/process_runner.h"
#include "fixtures/smacker_writer.h"
#include "platform/ddraw_types.h"
#include "platform/frame_dump.h"
#include "platform/frame_upload.h"
#include "platform/message_queue.h"
#include "platform/platform_core.h"
#include "platform/sdl_window.h"
#include "platform/smack.h"
#include "platform/window.h"
#include "runtime/log.h"

namespace {

constexpr uint32_t kWidth = 64, kHeight = 48;
constexpr int kLeft = 100, kTop = 50;

// Frames 0 and 1: red left, green right; the last frame: blue top, red bottom.
SmackerMovie ThreeFrameMovie() {
  SmackerMovie movie;
  movie.width = kWidth;
  movie.height = kHeight;
  movie.frameRate = 10;
  for (int f = 0; f < 3; ++f) {
    SmackerFrame frame;
    frame.pixels.resize(kWidth * kHeight);
    for (uint32_t y = 0; y < kHeight; ++y)
      for (uint32_t x = 0; x < kWidth; ++x)
        frame.pixels[y * kWidth + x] = f < 2 ? (x < kWidth / 2 ? 1 : 2) : (y < kHeight / 2 ? 3 : 1);
    if (f == 0) {
      frame.palette.assign(768, 0);
      frame.palette[3] = 255;  // 1 red
      frame.palette[7] = 255;  // 2 green
      frame.palette[11] = 255;  // 3 blue
    }
    movie.frames.push_back(frame);
  }
  return movie;
}

void Clear(ShimSurface* s) {
  DDBLTFX fx{};
  fx.dwSize = sizeof fx;
  RECT r = {0, 0, 800, 600};
  ASSERT_EQ(s->table->Blt(s, &r, nullptr, nullptr, DDBLT_COLORFILL, &fx), 0);
}

void Pump() {
  for (int i = 0; i < 3; ++i) {
    WindowMessage message{};
    while (WindowPeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
    WindowUploadFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(8));
  }
}

// The game's movie loop: wait, draw into the locked back buffer, take the
// palette, show, and next frame until the last.
void PlayMovie(const char* path, ShimSurface* primary, ShimSurface* back, ShimPalette* palette) {
  SmackHandle* movie = SmackOpen(path, 0, 0);
  ASSERT_NE(movie, nullptr);
  const auto* view = reinterpret_cast<const SmackGameView*>(movie);
  for (uint32_t shown = 1;; ++shown) {
    while (SmackWait(movie) != 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    DDSURFACEDESC2 desc{};
    desc.dwSize = sizeof desc;
    ASSERT_EQ(back->table->Lock(back, nullptr, &desc, 1, nullptr), 0);
    SmackToBuffer(movie, kLeft, kTop, static_cast<uint32_t>(desc.lPitch), desc.dwHeight, desc.lpSurface, 0);
    SmackDoFrame(movie);
    ASSERT_EQ(back->table->Unlock(back, nullptr), 0);
    if (view->newPalette) {
      PALETTEENTRY entries[256];
      for (int i = 0; i < 256; ++i)
        entries[i] = {view->palette[3 * i], view->palette[3 * i + 1], view->palette[3 * i + 2], 0};
      ASSERT_EQ(palette->table->SetEntries(palette, 0, 0, 256, entries), 0);
    }
    ASSERT_EQ(primary->table->Flip(primary, nullptr, 0), 0);
    PresentDumpFrame(shown);
    Pump();
    if (view->header[3] == view->frameNumber + 1) break;
    SmackNextFrame(movie);
  }
  SmackClose(movie);
}

void RunMovieGame(const char* path) {
  DisplayChain chain;
  OpenDisplayChain("MovieTest", &chain);
  if (::testing::Test::HasFatalFailure()) return;
  DrawFace* draw = chain.draw;
  ShimSurface* primary = chain.primary;
  ShimSurface* back = chain.back;
  PALETTEENTRY entries[256] = {};
  ShimPalette* palette = nullptr;
  ASSERT_EQ(draw->table->CreatePalette(draw, 0x44, entries, &palette, nullptr), 0);
  ASSERT_EQ(primary->table->SetPalette(primary, palette), 0);
  Clear(back);
  Clear(primary);
  PlayMovie(path, primary, back, palette);
  palette->table->Release(palette);
  CloseDisplayChain(&chain);
  WindowShutdown();
}


}  // namespace

TEST(MovieEndToEnd, Child) {
  if (getenv("SM_MOVIE_CHILD") == nullptr) GTEST_SKIP() << "runs as the child of DumpsTheMoviesLastPicture";
  snprintf(g_logPath, kLogPathSize, "%s", getenv("SALTMARROW_LOG"));
  RunMovieGame(getenv("SM_MOVIE_CHILD"));
}

TEST(MovieEndToEnd, DumpsTheMoviesLastPicture) {
  std::string directory = MakeTempDirectory();
  std::string movie = directory + "/movie.smk";
  {
    std::vector<uint8_t> bytes = WriteSmacker(ThreeFrameMovie()).bytes;
    std::ofstream(movie, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  ProcessOptions options;
  options.unset = {"DISPLAY", "WAYLAND_DISPLAY", "SALTMARROW_SCALER", "SALTMARROW_FRAME_DUMP_EVERY",
                   "SALTMARROW_SMACK"};
  options.set = {{"SM_MOVIE_CHILD", movie},
                 {"SALTMARROW_LOG", directory + "/child.log"},
                 {"SALTMARROW_FRAME_DUMP", directory + "/frames"},
                 {"SALTMARROW_FRAME_DUMP_FRAMES", "3"},
                 {"SDL_VIDEODRIVER", "dummy"},
                 {"SDL_AUDIODRIVER", "dummy"}};
  options.arguments = {"--gtest_filter=MovieEndToEnd.Child"};
  ProcessResult result = RunProcess("/proc/self/exe", options);
  ASSERT_TRUE(result.exited) << result.standardError;
  ASSERT_EQ(result.exitCode, 0) << result.standardError;
  std::string log = ReadTextFile(directory + "/child.log");
  EXPECT_NE(log.find("smack: builtin decoder: the smk adapter over ffmpeg libavcodec "), std::string::npos) << log;
  // The start line is the log's alone.
  EXPECT_EQ(result.standardError.find("smack: builtin decoder"), std::string::npos) << result.standardError;
  std::vector<uint8_t> bmp = ReadDumpBytes(directory + "/frames/frame_000003.bmp");
  ASSERT_EQ(bmp.size(), 54u + 2400u * 600u);
  uint32_t full = SmackerStoredColour(255);
  uint32_t red = full << 16, blue = full;
  struct Probe {
    int x, y;
    uint32_t rgb;
  } probes[] = {
      {kLeft, kTop, blue},           {kLeft + 63, kTop + 23, blue}, {kLeft, kTop + 24, red},
      {kLeft + 63, kTop + 47, red},  {kLeft - 1, kTop, 0},          {kLeft + 64, kTop + 30, 0},
      {kLeft, kTop + 48, 0},         {kLeft + 10, kTop - 1, 0},     {0, 0, 0},
  };
  for (const Probe& p : probes) EXPECT_EQ(DumpPixelAt(bmp, p.x, p.y), p.rgb) << p.x << "," << p.y;
}
