// The real binary on the demo tree, recording so that frames are dumped:
// once the start-up menu is up, the last frame shows the demo arrow with
// its tip at the pointer's start (the screen's centre), and closing exits
// with 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/cursor_writer.h"
#include "fixtures/process_runner.h"
#include "platform/display_chain_fixture.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000;

std::string LastDump(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) names.push_back(entry.path().string());
  std::sort(names.begin(), names.end());
  return names.empty() ? "" : names.back();
}

}  // namespace

TEST(CursorProcess, TheMenuFrameShowsTheDemoArrowAtThePointer) {
  std::string tree = MakeTempDirectory();
  ProcessResult made = MakeDemoTree(SM_BINARY_PATH, tree);
  ASSERT_TRUE(made.exited && made.exitCode == 0) << made.standardError;
  ProcessOptions options;
  options.directory = tree;
  options.unset = {"DISPLAY", "WAYLAND_DISPLAY", "SALTMARROW_WINDOW_SCALE", "SALTMARROW_HANG_AFTER_MS",
                   "SALTMARROW_QOL", "SALTMARROW_REPLAY", "SALTMARROW_FRAME_DUMP_FRAMES"};
  options.set = {{"SALTMARROW_LOG", tree + "/game.log"},
                 {"SDL_VIDEODRIVER", "dummy"},
                 {"SDL_AUDIODRIVER", "dummy"},
                 {"SALTMARROW_AUDIO_DEVICE", "dummy"},
                 {"SALTMARROW_RECORD", tree + "/run.rec"},
                 {"SALTMARROW_FRAME_DUMP", tree + "/frames"},
                 {"SALTMARROW_FRAME_DUMP_EVERY", "1"},
                 {"SALTMARROW_EXIT_AFTER_MS", "1500"}};
  ProcessResult run = RunProcess(SM_BINARY_PATH, options);
  ASSERT_TRUE(run.exited) << run.standardError;
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  std::string last = LastDump(tree + "/frames");
  ASSERT_FALSE(last.empty()) << "no frame dumped";
  std::vector<uint8_t> bmp = ReadDumpBytes(last);
  ASSERT_EQ(bmp.size(), 54u + 2400u * 600u) << last;
  RlePixels arrow = CursorArrowPixels();
  const int x = 400 + kCursorArrowOffset.x, y = 300 + kCursorArrowOffset.y;
  int checked = 0;
  for (size_t r = 0; r < arrow.size(); ++r)
    for (size_t c = 0; c < arrow[r].size(); ++c) {
      if (arrow[r][c] < 0) continue;
      uint32_t expected = arrow[r][c] == kCursorPaper ? kWhite : kBlack;
      EXPECT_EQ(DumpPixelAt(bmp, x + static_cast<int>(c), y + static_cast<int>(r)), expected)
          << last << " at arrow pixel (" << c << ", " << r << ")";
      ++checked;
    }
  EXPECT_GT(checked, 50);
}
